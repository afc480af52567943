// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QColor>

// The desktop colours the program names by role. Taken from the application
// palette, so they follow the user's theme; under the off-screen platform they
// are the same on every run. Each background has the text colour of the same
// role beside it: a text is always drawn in its background's partner.
namespace SysColor {

QColor infoBk();      // tooltip background: chart strips, selector, about box
QColor infoText();    // text on infoBk
QColor btnFace();     // button face: window background, elliptical buttons
QColor btnText();     // text on btnFace
QColor btnShadow();   // the shadow arc of the elliptical buttons
QColor windowText();  // default text colour

// The contrast of two colours as WCAG measures it, from 1 to 21.
double contrast(const QColor &a, const QColor &b);

// A colour the program fixes for a text (a cycle's name, a navy label) on a
// background the desktop gives: kept when it reads at 4.5 : 1, or on a light
// background as well as the design's own colours do (3.4 : 1); otherwise its
// lightness moves away from the background, hue kept, until it reads at 4.5.
QColor readableOn(const QColor &ink, const QColor &background);

} // namespace SysColor
