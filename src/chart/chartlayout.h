// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where the chart puts things, for a chart of width x height pixels: shared by
// the painter and its tests.
struct ChartLayout
{
    int daysShown = 1;     // the count actually drawn with (>= 1)
    int dayWidth = 1;      // DayWidth: pixels per day (>= 1)
    int amplitude = 0;     // M: the curves' half-amplitude
    int axisRow = 0;       // A = M + 4
    int centreColumn = 0;  // X0 = DaysShown * DayWidth, the current date
    int tickSpacing = 0;   // S: rows between the centre line's red ticks (0: only row 0)
    int dayNumberRow = 0;  // top of the day numbers' text cells
};

// A typed day count that leaves no day or no pixel per day (0, negative, or
// the chart's width or more) is replaced by the nearest one that does.
ChartLayout chartLayout(int width, int height, int daysShown);

// The captions a day column gets at a given day width.
inline bool showsDayNumbers(int dayWidth) { return dayWidth > 11; }
inline bool showsWeekdays(int dayWidth) { return dayWidth > 16; }
// Wide days draw each curve two pixels thick.
inline bool thickCurves(int dayWidth) { return dayWidth > 55; }

// The row of a curve value v (1 at the top, -1 at the bottom).
int curveRow(double v, int amplitude);
