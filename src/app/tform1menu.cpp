// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's actions and the pop-up menu over the chart and the panel.
#include "tform1.h"

#include "chartsurface.h"
#include "tqexellipsebutton.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QTimer>
#include <QToolButton>

void TForm1::createMenuAndActions()
{
    Menu_about = new QAction(QStringLiteral("О программе"), this);
    Menu_about->setObjectName(QStringLiteral("Menu_about"));
    Menu_print = new QAction(QStringLiteral("Печать"), this);
    Menu_print->setObjectName(QStringLiteral("Menu_print"));
    Add_Name = new QAction(QStringLiteral("+ Добавить личность"), this);
    Add_Name->setObjectName(QStringLiteral("Add_Name"));
    Add_Name->setToolTip(QStringLiteral("Добавить личность"));

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    auto item = [this](const char *name, const QString &caption) {
        QAction *a = PopupMenu1->addAction(caption);
        a->setObjectName(QLatin1String(name));
        return a;
    };
    N1 = item("N1", Menu_about->text());
    N2 = item("N2", QStringLiteral("Сведения о системе"));
    N2->setVisible(false);
    N3 = item("N3", Add_Name->text());
    N4 = item("N4", QStringLiteral("Показывать дату рождения"));
    N4->setCheckable(true);
    N4->setChecked(true);
    N5 = item("N5", Menu_print->text());
    N6 = item("N6", QStringLiteral("Стандартный алгоритм"));
    N6->setCheckable(true);
    N6->setChecked(true);
    N7 = item("N7", QStringLiteral("Более точный алгоритм"));
    N7->setCheckable(true);
    // The two algorithms are one choice, drawn as radio items. The group may
    // be left empty for a moment: the handlers, not Qt, set the marks.
    auto *algorithms = new QActionGroup(PopupMenu1);
    algorithms->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    algorithms->addAction(N6);
    algorithms->addAction(N7);
    // Off unless the settings file says otherwise: the chart as it always was.
    N8 = item("N8", QStringLiteral("Критические дни"));
    N8->setCheckable(true);
    N9 = item("N9", QStringLiteral("Экспорт в календарь…"));

    // The pop-up menu opens on the three strips and the panel.
    for (QWidget *w : {static_cast<QWidget *>(Surface), PB1, Image11, PB2, Panel1}) {
        w->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(w, &QWidget::customContextMenuRequested, this,
                [this, w](const QPoint &pos) { PopupMenu1->popup(w->mapToGlobal(pos)); });
    }

    qexEllipseButton1->setAction(Menu_print);
    qexEllipseButton2->setAction(Menu_about);
    SpeedButton2->setToolTip(Add_Name->toolTip());
    SpeedButton2->setAccessibleName(SpeedButton2->toolTip());   // not "+"

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(700);
}
