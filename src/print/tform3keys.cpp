// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The preview's keys: Tab reaches both elliptic buttons, Ctrl+P prints and
// Enter on the month builds its sheet.
#include "tform3.h"
#include "tqexellipsebutton.h"

#include <QAction>
#include <QComboBox>
#include <QKeyEvent>

void TForm3::createKeys()
{
    for (TqexEllipseButton *button : {qexEllipseButton1, qexEllipseButton2})
        button->setTabStop(true);
    // Left to right along the panel. The window opens with the focus on the
    // month, as it always has, not on a button.
    setTabOrder(qexEllipseButton1, qexEllipseButton2);
    setTabOrder(qexEllipseButton2, CB_Manz);
    setTabOrder(CB_Manz, ComboBox1);
    setTabOrder(ComboBox1, ComboBox2);
    CB_Manz->setFocus(Qt::OtherFocusReason);

    printKeys = new QAction(qexEllipseButton2->caption(), this);
    printKeys->setObjectName(QStringLiteral("printKeys"));
    printKeys->setShortcut(QKeySequence::Print);
    addAction(printKeys);
    // The button's own path, error box included.
    connect(printKeys, &QAction::triggered, qexEllipseButton2, &TqexEllipseButton::Click);

    const QString keys = printKeys->shortcut().toString(QKeySequence::NativeText);
    qexEllipseButton2->setToolTip(TForm3::tr("Печать листа (%1)").arg(keys));
    qexEllipseButton1->setToolTip(TForm3::tr("Построить лист месяца (Enter в поле месяца)"));
    CB_Manz->installEventFilter(this);
}

bool TForm3::eventFilter(QObject *watched, QEvent *event)
{
    // A closed month list leaves Enter to the window, which has no default
    // button; here it builds the month shown.
    if (watched == CB_Manz && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            qexEllipseButton1->Click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
