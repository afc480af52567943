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
// Full hinting on screens of one device pixel a pixel, where it gives the
// classic pixels; vertical only on any other, where full hinting spaces the
// letters unevenly. Pictures drawn at their device size hint fully anyway.
QFont::HintingPreference hintingForScreens();
// For any text, a person's name included, which may be in any script.
QFont font(int points, bool bold = false);
// For the program's own words (Russian, Latin, digits, signs): laid out
// without shaping, which they do not need and which would load the shaping
// engine at start. The pixels are the same as with font().
QFont ownTextFont(int points, bool bold = false);
// Whether text needs shaping to look right: anything but Latin, Cyrillic and
// Greek letters and common signs, or with combining marks, joiners or
// characters beyond the basic plane (emoji sequences). Text that does not
// may take ownTextFont().
bool needsShaping(QStringView text);

} // namespace UiFont
