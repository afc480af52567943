// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// What the main window gives the preview: the request a sheet is composed
// from, and the window as a build leaves it.
#include "tform1.h"

#include "cycles.h"
#include "dateedit.h"
#include "imagebox.h"
#include "monthsheet.h"
#include "sheetcomposer.h"
#include "spinedit.h"

#include <QAction>
#include <QSignalBlocker>

double TForm1::currentDate() const
{
    return DateTimePicker2->value();
}

void TForm1::setCurrentDate(double value)
{
    DateTimePicker2->setValue(value);
}

void TForm1::rate(Cycle cycle)
{
    ShowPotential(Cycles::wholeLength(cycle), view(cycle).rating, view(cycle).phase);
}

// Setting the spin edit from code runs its change handler when the value changes.
void TForm1::setDaysShown(int days)
{
    SpinEdit2->setValue(days);
}

SheetRequest TForm1::sheetRequest() const
{
    // With no person selected this fails as picking a date would.
    m_persons.selectedPerson();
    SheetRequest r;
    r.name = m_persons.selectedText();
    r.birthDate = DateTimePicker1->value();
    r.currentDate = DateTimePicker2->value();
    r.periods = {PhysPeriod, EmoPeriod, IntelPeriod};
    r.infoBk = SheetComposer::paperBackground();
    r.windowText = SheetComposer::paperText();
    r.criticalDays = N8->isChecked();
    const ImageBox *faces[5] = {Image1, Image2, Image3, Image4, Image5};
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
void TForm1::showSheetAftermath(const SheetAftermath &aftermath)
{
    setWindowTitle(aftermath.caption);
    DateTimePicker2->setValue(aftermath.currentDate);
    {
        const QSignalBlocker quiet(SpinEdit2);
        SpinEdit2->setValue(MonthSheet::DaysShownAfter);
    }
    SpinEdit1Change();
    for (const Cycle cycle : Cycles::All)
        if (const auto level = aftermath.levels[int(cycle)])
            showFace(view(cycle).rating, *level);
}

QString TForm1::personName() const
{
    return m_persons.selectedText();
}
