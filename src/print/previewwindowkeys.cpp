// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The preview's keys: Tab reaches both elliptic buttons, Ctrl+P prints and
// Enter on the month builds its sheet.
#include "previewwindow.h"
#include "ellipsebutton.h"

#include <QAction>
#include <QComboBox>
#include <QKeyEvent>

void PreviewWindow::createKeys()
{
    for (EllipseButton *button : {previewButton, printButton})
        button->setTabStop(true);
    // Left to right along the panel. The window opens with the focus on the
    // month, as it always has, not on a button.
    setTabOrder(previewButton, printButton);
    setTabOrder(printButton, monthBox);
    setTabOrder(monthBox, viewBox);
    setTabOrder(viewBox, printerBox);
    monthBox->setFocus(Qt::OtherFocusReason);

    printKeys = new QAction(printButton->caption(), this);
    printKeys->setObjectName(QStringLiteral("printKeys"));
    printKeys->setShortcut(QKeySequence::Print);
    addAction(printKeys);
    // The button's own path, error box included.
    connect(printKeys, &QAction::triggered, printButton, &EllipseButton::click);

    const QString keys = printKeys->shortcut().toString(QKeySequence::NativeText);
    printButton->setToolTip(PreviewWindow::tr("Печать листа (%1)").arg(keys));
    previewButton->setToolTip(PreviewWindow::tr("Построить лист месяца (Enter в поле месяца)"));
    monthBox->installEventFilter(this);
}

bool PreviewWindow::eventFilter(QObject *watched, QEvent *event)
{
    // A closed month list leaves Enter to the window, which has no default
    // button; here it builds the month shown.
    if (watched == monthBox && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            previewButton->click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
