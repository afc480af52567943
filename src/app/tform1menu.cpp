// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's actions and the pop-up menu over the chart and the panel.
#include "tform1.h"

#include "chartsurface.h"
#include "tqexellipsebutton.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

namespace {

// A hint that names its keys the way Qt's own menus name them.
QString withKeys(const QString &hint, const QAction *action)
{
    return QStringLiteral("%1 (%2)").arg(hint, action->shortcut().toString(QKeySequence::NativeText));
}

QAction *keysAction(QWidget *window, const char *name, const QString &text, const QList<QKeySequence> &keys)
{
    auto *a = new QAction(text, window);
    a->setObjectName(QLatin1String(name));
    a->setShortcuts(keys);
    window->addAction(a);
    return a;
}

} // namespace

void TForm1::createMenuAndActions()
{
    Menu_about = new QAction(TForm1::tr("О программе"), this);
    Menu_about->setObjectName(QStringLiteral("Menu_about"));
    Menu_print = new QAction(TForm1::tr("Печать"), this);
    Menu_print->setObjectName(QStringLiteral("Menu_print"));
    Add_Name = new QAction(TForm1::tr("+ Добавить личность"), this);
    Add_Name->setObjectName(QStringLiteral("Add_Name"));
    Add_Name->setToolTip(TForm1::tr("Добавить личность"));

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    auto item = [this](const char *name, const QString &caption) {
        QAction *a = PopupMenu1->addAction(caption);
        a->setObjectName(QLatin1String(name));
        return a;
    };
    N1 = item("N1", Menu_about->text());
    N2 = item("N2", TForm1::tr("Сведения о системе"));
    N2->setVisible(false);
    N3 = item("N3", Add_Name->text());
    N4 = item("N4", TForm1::tr("Показывать дату рождения"));
    N4->setCheckable(true);
    N4->setChecked(true);
    N5 = item("N5", Menu_print->text());
    N6 = item("N6", TForm1::tr("Стандартный алгоритм"));
    N6->setCheckable(true);
    N6->setChecked(true);
    N7 = item("N7", TForm1::tr("Более точный алгоритм"));
    N7->setCheckable(true);
    // The two algorithms are one choice, drawn as radio items. The group may
    // be left empty for a moment: the handlers, not Qt, set the marks.
    auto *algorithms = new QActionGroup(PopupMenu1);
    algorithms->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    algorithms->addAction(N6);
    algorithms->addAction(N7);
    // Off unless the settings file says otherwise: the chart as it always was.
    N8 = item("N8", TForm1::tr("Критические дни"));
    N8->setCheckable(true);
    N9 = item("N9", TForm1::tr("Экспорт в календарь…"));

    // The pop-up menu opens on the three strips and the panel.
    for (QWidget *w : {static_cast<QWidget *>(Surface), PB1, Image11, PB2, Panel1}) {
        w->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(w, &QWidget::customContextMenuRequested, this,
                [this, w](const QPoint &pos) { PopupMenu1->popup(w->mapToGlobal(pos)); });
    }

    createShortcuts();
    qexEllipseButton1->setAction(Menu_print);
    qexEllipseButton2->setAction(Menu_about);
    SpeedButton2->setAccessibleName(Add_Name->toolTip());   // not "+"
    SpeedButton2->setToolTip(withKeys(Add_Name->toolTip(), Add_Name));

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(700);
}

// Every button of the window has its keys, the day buttons and "Сегодня"
// included, since none of them takes the focus but "Сегодня". A hint names
// the keys, and through it so does a screen reader's description.
void TForm1::createShortcuts()
{
    Menu_print->setShortcut(QKeySequence::Print);
    Menu_about->setShortcut(QKeySequence::HelpContents);
    Add_Name->setShortcut(QKeySequence::New);
    addActions({Menu_print, Menu_about, Add_Name});
    // Set after the shortcuts, so the buttons bound to them show the keys.
    Menu_print->setToolTip(withKeys(TForm1::tr("Предпросмотр и печать"), Menu_print));
    Menu_about->setToolTip(withKeys(Menu_about->text(), Menu_about));

    nextDayKeys = keysAction(this, "nextDayKeys", SB1->toolTip(), {QKeySequence(Qt::ALT | Qt::Key_Right)});
    previousDayKeys = keysAction(this, "previousDayKeys", SB2->toolTip(), {QKeySequence(Qt::ALT | Qt::Key_Left)});
    todayKeys = keysAction(this, "todayKeys", Button1->text(), {QKeySequence(Qt::ALT | Qt::Key_Home)});
    // The buttons run their own handlers, as a click would.
    connect(nextDayKeys, &QAction::triggered, SB1, &QToolButton::click);
    connect(previousDayKeys, &QAction::triggered, SB2, &QToolButton::click);
    connect(todayKeys, &QAction::triggered, Button1, &QPushButton::click);
    SB1->setToolTip(withKeys(SB1->toolTip(), nextDayKeys));
    SB2->setToolTip(withKeys(SB2->toolTip(), previousDayKeys));
    Button1->setToolTip(withKeys(Button1->text(), todayKeys));

    // The menu from the keyboard wherever the focus is: the fields' own
    // editing menus stay on the right mouse button.
    menuKeys = keysAction(this, "menuKeys", PopupMenu1->objectName(),
                          {QKeySequence(Qt::SHIFT | Qt::Key_F10), QKeySequence(Qt::Key_Menu)});
    connect(menuKeys, &QAction::triggered, this, &TForm1::popupMenuFromKeyboard);
}

// Opens over the control that has the focus, as a keyboard context menu does.
void TForm1::popupMenuFromKeyboard()
{
    QWidget *at = focusWidget();
    if (!at || !isAncestorOf(at) || !at->isVisible())
        at = Surface;
    PopupMenu1->popup(at->mapToGlobal(at->rect().center()));
}
