// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's actions and the pop-up menu over the chart and the panel.
#include "mainwindow.h"

#include "chartsurface.h"
#include "ellipsebutton.h"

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

void MainWindow::createMenuAndActions()
{
    aboutAction = new QAction(MainWindow::tr("О программе"), this);
    aboutAction->setObjectName(QStringLiteral("Menu_about"));
    previewAction = new QAction(MainWindow::tr("Печать"), this);
    previewAction->setObjectName(QStringLiteral("Menu_print"));
    personsAction = new QAction(MainWindow::tr("+ Добавить личность"), this);
    personsAction->setObjectName(QStringLiteral("Add_Name"));
    personsAction->setToolTip(MainWindow::tr("Добавить личность"));

    chartMenu = new QMenu(this);
    chartMenu->setObjectName(QStringLiteral("PopupMenu1"));
    auto item = [this](const char *name, const QString &caption) {
        QAction *a = chartMenu->addAction(caption);
        a->setObjectName(QLatin1String(name));
        return a;
    };
    aboutItem = item("N1", aboutAction->text());
    systemInfoItem = item("N2", MainWindow::tr("Сведения о системе"));
    systemInfoItem->setVisible(false);
    personsItem = item("N3", personsAction->text());
    showBirthDateItem = item("N4", MainWindow::tr("Показывать дату рождения"));
    showBirthDateItem->setCheckable(true);
    showBirthDateItem->setChecked(true);
    previewItem = item("N5", previewAction->text());
    standardAlgorithmItem = item("N6", MainWindow::tr("Стандартный алгоритм"));
    standardAlgorithmItem->setCheckable(true);
    standardAlgorithmItem->setChecked(true);
    preciseAlgorithmItem = item("N7", MainWindow::tr("Более точный алгоритм"));
    preciseAlgorithmItem->setCheckable(true);
    // The two algorithms are one choice, drawn as radio items. The group may
    // be left empty for a moment: the handlers, not Qt, set the marks.
    auto *algorithms = new QActionGroup(chartMenu);
    algorithms->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    algorithms->addAction(standardAlgorithmItem);
    algorithms->addAction(preciseAlgorithmItem);
    // Off unless the settings file says otherwise: the chart as it always was.
    criticalDaysItem = item("N8", MainWindow::tr("Критические дни"));
    criticalDaysItem->setCheckable(true);
    calendarExportItem = item("N9", MainWindow::tr("Экспорт в календарь…"));

    // The pop-up menu opens on the three strips and the panel.
    for (QWidget *w : {static_cast<QWidget *>(chartSurface), chartHeader, chartView, weekdayStrip, controlPanel}) {
        w->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(w, &QWidget::customContextMenuRequested, this,
                [this, w](const QPoint &pos) { chartMenu->popup(w->mapToGlobal(pos)); });
    }

    createShortcuts();
    printButton->setAction(previewAction);
    aboutButton->setAction(aboutAction);
    personsButton->setAccessibleName(personsAction->toolTip());   // not "+"
    personsButton->setToolTip(withKeys(personsAction->toolTip(), personsAction));

    iconTimer = new QTimer(this);
    iconTimer->setObjectName(QStringLiteral("Timer1"));
    iconTimer->setInterval(700);
}

// Every button of the window has its keys, the day buttons and "Сегодня"
// included, since none of them takes the focus but "Сегодня". A hint names
// the keys, and through it so does a screen reader's description.
void MainWindow::createShortcuts()
{
    previewAction->setShortcut(QKeySequence::Print);
    aboutAction->setShortcut(QKeySequence::HelpContents);
    personsAction->setShortcut(QKeySequence::New);
    addActions({previewAction, aboutAction, personsAction});
    // The menu's items show the keys of the actions they stand for. The keys
    // act through those actions only: a pop-up menu's own items, added to no
    // window, take no shortcuts.
    for (auto [item, action] : {std::pair{aboutItem, aboutAction}, std::pair{personsItem, personsAction},
                                std::pair{previewItem, previewAction}}) {
        item->setShortcuts(action->shortcuts());
        item->setShortcutVisibleInContextMenu(true);
    }
    // Set after the shortcuts, so the buttons bound to them show the keys.
    previewAction->setToolTip(withKeys(MainWindow::tr("Предпросмотр и печать"), previewAction));
    aboutAction->setToolTip(withKeys(aboutAction->text(), aboutAction));

    nextDayKeys = keysAction(this, "nextDayKeys", nextDayButton->toolTip(), {QKeySequence(Qt::ALT | Qt::Key_Right)});
    previousDayKeys = keysAction(this, "previousDayKeys", previousDayButton->toolTip(), {QKeySequence(Qt::ALT | Qt::Key_Left)});
    todayKeys = keysAction(this, "todayKeys", todayButton->text(), {QKeySequence(Qt::ALT | Qt::Key_Home)});
    // The buttons run their own handlers, as a click would.
    connect(nextDayKeys, &QAction::triggered, nextDayButton, &QToolButton::click);
    connect(previousDayKeys, &QAction::triggered, previousDayButton, &QToolButton::click);
    connect(todayKeys, &QAction::triggered, todayButton, &QPushButton::click);
    nextDayButton->setToolTip(withKeys(nextDayButton->toolTip(), nextDayKeys));
    previousDayButton->setToolTip(withKeys(previousDayButton->toolTip(), previousDayKeys));
    todayButton->setToolTip(withKeys(todayButton->text(), todayKeys));

    // The menu from the keyboard wherever the focus is: the fields' own
    // editing menus stay on the right mouse button.
    menuKeys = keysAction(this, "menuKeys", chartMenu->objectName(),
                          {QKeySequence(Qt::SHIFT | Qt::Key_F10), QKeySequence(Qt::Key_Menu)});
    connect(menuKeys, &QAction::triggered, this, &MainWindow::popupMenuFromKeyboard);
}

// Opens over the control that has the focus, as a keyboard context menu does.
void MainWindow::popupMenuFromKeyboard()
{
    QWidget *at = focusWidget();
    if (!at || !isAncestorOf(at) || !at->isVisible())
        at = chartSurface;
    chartMenu->popup(at->mapToGlobal(at->rect().center()));
}
