// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QFont>

// The one typeface that stands in for the classic "MS Sans Serif" everywhere:
// Liberation Sans (metric-compatible with Arial, close to the old UI face),
// hinted, never antialiased, so that text pixels are the same on every run.
namespace UiFont {

inline constexpr int ScreenDpi = 96;

QString family();
// Pixel height of a font of the given point size on our 96-dpi screen:
// Round(points * 96 / 72), i.e. 11, 16, 19 and 8 for 8, 12, 14 and 6 points.
int pixelsForPoints(int points);
QFont font(int points, bool bold = false);

} // namespace UiFont
