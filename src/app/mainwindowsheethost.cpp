// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// What the main window gives the preview: the request a sheet is composed
// from, and the window as a build leaves it.
#include "mainwindow.h"

#include "cycles.h"
#include "dateedit.h"
#include "imagebox.h"
#include "monthsheet.h"
#include "sheetcomposer.h"
#include "spinedit.h"

#include <QAction>
#include <QSignalBlocker>

double MainWindow::currentDate() const
{
    return currentDateEdit->value();
}

void MainWindow::setCurrentDate(double value)
{
    currentDateEdit->setValue(value);
}

void MainWindow::rate(Cycle cycle)
{
    showRating(Cycles::wholeLength(cycle), view(cycle).rating, view(cycle).phase);
}

// Setting the spin edit from code runs its change handler when the value changes.
void MainWindow::setDaysShown(int days)
{
    daysShownSpin->setValue(days);
}

SheetRequest MainWindow::sheetRequest() const
{
    // With no person selected this fails as picking a date would.
    m_persons.selectedPerson();
    SheetRequest r;
    r.name = m_persons.selectedText();
    r.birthDate = birthDateEdit->value();
    r.currentDate = currentDateEdit->value();
    r.periods = {PhysPeriod, EmoPeriod, IntelPeriod};
    r.infoBk = SheetComposer::paperBackground();
    r.windowText = SheetComposer::paperText();
    r.criticalDays = criticalDaysItem->isChecked();
    const ImageBox *faces[5] = {laughingFace, smilingFace, neutralFace, sadFace, angryFace};
    for (int level = 1; level <= 5; ++level)
        r.faces[level - 1] = faces[level - 1]->picture();
    for (const Cycle cycle : Cycles::All)
        for (int level = 1; level <= 5; ++level)
            if (!view(cycle).rating->picture().isNull() && view(cycle).rating->picture() == r.faces[level - 1])
                r.levelsBefore[int(cycle)] = level;
    return r;
}

// As the build left the window when it drove it day by day: the caption, the
// 16th, 7 days drawn, the ratings of the last day it rated.
void MainWindow::showSheetAftermath(const SheetAftermath &aftermath)
{
    setWindowTitle(aftermath.caption);
    currentDateEdit->setValue(aftermath.currentDate);
    {
        const QSignalBlocker quiet(daysShownSpin);
        daysShownSpin->setValue(MonthSheet::DaysShownAfter);
    }
    scaleChanged();
    for (const Cycle cycle : Cycles::All)
        if (const auto level = aftermath.levels[int(cycle)])
            showFace(view(cycle).rating, *level);
}

QString MainWindow::personName() const
{
    return m_persons.selectedText();
}
