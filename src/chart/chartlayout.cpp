// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chartlayout.h"
#include "rounding.h"

#include <algorithm>

namespace {

int dayWidthFor(int width, int daysShown)
{
    return int(Round(width / (2.0 * daysShown)));
}

} // namespace

ChartLayout chartLayout(int width, int height, int daysShown)
{
    ChartLayout l;
    // Round(W / 2n) >= 1 exactly when n < W, so W - 1 is the most days that
    // still give every day a pixel. A chart narrower than two pixels has no
    // such count: draw one day a pixel wide.
    l.daysShown = std::max(1, daysShown);
    if (l.daysShown >= width)
        l.daysShown = std::max(1, width - 1);
    l.dayWidth = std::max(1, dayWidthFor(width, l.daysShown));
    l.amplitude = int(Round(height / 2.0 - 4.0));
    l.axisRow = l.amplitude + 4;
    l.centreColumn = l.daysShown * l.dayWidth;
    l.tickSpacing = int(Round(height / 10.0));
    l.dayNumberRow = int(Round(height / 2.0)) - 25;
    return l;
}

int curveRow(double v, int amplitude)
{
    return int(Round((1.0 - v) * amplitude + 3.0));
}
