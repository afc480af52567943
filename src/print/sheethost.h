// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "cycles.h"

#include <QImage>
#include <QString>

// What the month sheet needs of the main window. The sheet has no biorhythm
// arithmetic of its own: it moves the main window's current date, lets the
// main window redraw and rate, and copies what it shows. The main window
// implements this; tests may drive a real main window or a fake.
class SheetHost
{
public:
    using Cycle = Cycles::Cycle;

    virtual ~SheetHost() = default;

    // The current date, time of day included.
    virtual double currentDate() const = 0;
    // Moves the current date and does nothing else.
    virtual void setCurrentDate(double value) = 0;
    // Moves the current date as the user's change of a date does: the caption
    // names the person and the birth date, the chart is redrawn and the three
    // cycles are rated.
    virtual void changeCurrentDate(double value) = 0;
    // Redraws the chart for the current date, which sets the phases that
    // rate() reads; rates nothing.
    virtual void redraw() = 0;
    // Rates the cycle by its phase at the last redraw.
    virtual void rate(Cycle cycle) = 0;
    // The face the cycle's rating shows now (null when none yet).
    virtual QImage ratingFace(Cycle cycle) const = 0;
    // The cycle's name under the chart ("Физический" ...).
    virtual QString cycleCaption(Cycle cycle) const = 0;

    // The days shown either side of the chart's centre; a change redraws.
    virtual void setDaysShown(int days) = 0;
    // Redraws the chart for the current date and copies it onto the sheet,
    // into (15, 50)-(W - 10, 178), and its weekday strip into
    // (15, 179)-(W - 10, 195).
    virtual void copyChart(QImage &sheet) = 0;

    // Outer window size as the old platform counted it: the client area plus
    // a frame of 8 x 27 pixels.
    virtual int outerWidth() const = 0;
    virtual int outerHeight() const = 0;
    virtual void setOuterWidth(int width) = 0;
    virtual void setOuterHeight(int height) = 0;
    virtual QString windowCaption() const = 0;
    // The selected person's name, for the name of a sheet saved as a file.
    virtual QString personName() const = 0;

    // While a sheet is being composed, the main window's repaint must not move
    // its current date to today.
    virtual void setSheetBuildRunning(bool running) = 0;
};
