// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QImage>
#include <QString>

class QObject;

// What the month sheet needs of the main window. The sheet has no biorhythm
// arithmetic of its own: it moves the main window's current date, lets the
// main window redraw and rate, and copies what it shows. The main window
// implements this; tests may drive a real main window or a fake.
class SheetHost
{
public:
    enum class Cycle { Physical, Emotional, Intellectual };

    virtual ~SheetHost() = default;

    // The current-date control (DateTimePicker2), time of day included.
    virtual double currentDate() const = 0;
    virtual void setCurrentDate(double value) = 0;          // from code: runs no handler

    virtual void DateTimePicker1Change(QObject *sender) = 0;
    virtual void Image11Paint() = 0;
    // ShowPotential for one cycle: (23, Image6, Label3), (28, Image7, Label6)
    // or (33, Image8, Label7).
    virtual void showPotential(Cycle cycle) = 0;
    // The face the cycle's rating image holds now (null when empty).
    virtual QImage ratingFace(Cycle cycle) const = 0;
    // The caption of the cycle's name label ("Физический" ...).
    virtual QString cycleCaption(Cycle cycle) const = 0;

    virtual void setDaysShownSpin(int days) = 0;            // SpinEdit2: runs SpinEdit1Change when it changes
    virtual void SpinEdit1Change(QObject *sender) = 0;

    // Outer window size as the old platform counted it: the client area plus
    // a frame of 8 x 27 pixels.
    virtual int outerWidth() const = 0;
    virtual int outerHeight() const = 0;
    virtual void setOuterWidth(int width) = 0;
    virtual void setOuterHeight(int height) = 0;
    virtual QString windowCaption() const = 0;
    // The selected person's name, for the name of a sheet saved as a file.
    virtual QString personName() const = 0;

    // ChartTarget 3: every chart redraw also copies the chart onto the sheet.
    virtual void setChartTarget(int target) = 0;
    virtual void setPrintSheet(QImage *sheet) = 0;           // nullptr when the preview goes
    // While a sheet is being composed, the main window's repaint must not move
    // its current date to today.
    virtual void setSheetBuildRunning(bool running) = 0;
};
