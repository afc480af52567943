// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "chartlayout.h"
#include "critical.h"

#include <QColor>
#include <QList>
#include <QRect>

class Canvas;
struct ChartInput;

// A critical day's mark on the chart's axis: a square centred on the axis
// in the middle of the day's cell, where the day's number stands. A single
// day's square is 3 pixels wide in its cycle's colour; a double day's 5 and
// a triple day's 7, in the chart's text colour, so that they stand out.
struct CriticalMark
{
    int dayOffset = 0;              // days from the current date
    Critical::CycleSet cycles;
    QRect box;                      // the pixels it covers
    QColor colour;
};

// The marks of the days a chart of this layout and width shows, left to
// right, from the model's critical days of the person and periods.
QList<CriticalMark> criticalMarks(const ChartInput &in, const ChartLayout &layout, int width);

// Paints the marks over the finished chart.
void paintCriticalMarks(Canvas &canvas, const QList<CriticalMark> &marks);
