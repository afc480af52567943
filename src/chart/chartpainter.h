// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "cycles.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <cstdint>

class Canvas;

// The captions of one day of the chart.
struct DayCaption
{
    QString DayText;        // "1" ... "31"
    QString MonthName;      // "Январь" ..., at most 10 characters
    QString WeekdayName;    // "Пн" ..., at most 10 characters
    int WeekdayNo = 0;      // 1 = Sunday ... 7 = Saturday
};

// The day `offset` days after the current date (time of day ignored).
DayCaption MakeDayCaption(double currentDate, int offset);

// Everything one chart redraw needs.
struct ChartInput
{
    double birthDate = 0.0;      // DateTimePicker1, time of day included
    double currentDate = 0.0;    // DateTimePicker2, time of day included
    int daysShown = 7;           // as typed; the painter keeps it drawable
    Cycles::Periods periods;
    QColor infoBk;               // strip and chart background
    QColor windowText;           // chart and header text and lines: infoBk's partner
    bool criticalDays = false;   // a mark on the axis at each critical day
    bool operator==(const ChartInput &) const = default;
};

// What a redraw computes and the main window keeps or shows.
struct ChartOutput
{
    std::int64_t daysLived = 0;          // Label2
    std::int32_t phases[3] = {0, 0, 0};  // Label3, Label6, Label7: physical, emotional, intellectual
    std::int32_t shifts[3] = {0, 0, 0};  // PhysPhase, EmoPhase, IntelPhase after the redraw
    int dayWidth = 0;                    // DayWidth
    int daysShown = 0;                   // the value actually drawn with
};

// The chart redraw's drawing, in its fixed order:
//  - chart: the W x H chart bitmap (drawn from scratch: border, centre line,
//    ticks, axis, day numbers, curves);
//  - strip: the W x (HB + 2) weekday strip bitmap (drawn from scratch);
//  - header: the header strip PB1 as it is on screen, W x HT; only rows 3 .. HT
//    and columns 0 .. W - 2 are painted, the rest keeps what it had.
// The sizes of the three images are the geometry (W, H, HB, HT).
ChartOutput paintChart(const ChartInput &in, QImage &chart, QImage &strip, QImage &header);
// The same for a screen of `ratio` device pixels a pixel: the images have
// that many times the pixels and are given that device pixel ratio; the
// geometry is that of their device-independent sizes, lines are `ratio`
// device pixels wide, the text is drawn at its device size and the curves
// follow the sine at the device pixels. At 1 exactly the call above.
ChartOutput paintChart(const ChartInput &in, QImage &chart, QImage &strip, QImage &header, qreal ratio);
// The same onto canvases of those sizes (on a painter: shapes and text at
// its resolution).
ChartOutput paintChart(const ChartInput &in, Canvas &chart, Canvas &strip, Canvas &header);
