// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QColor>
#include <QPalette>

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
// background the desktop gives: kept when it reads at 4.5 : 1, or when it is
// the design's red or green on a light background, which read at 3.5 and
// 4.47 : 1 on the faces they were chosen for; otherwise its lightness moves
// away from the background, hue kept, until it reads at 4.5.
QColor readableOn(const QColor &ink, const QColor &background);
// The same on a background of several shades (a style's gradient): the ink
// reads on each of them.
QColor readableOn(const QColor &ink, const QList<QColor> &backgrounds);

// The desktop's palette with each text role reading at 4.5 : 1 on the
// background role it is drawn on (the window's, a field's, a button's, a
// tooltip's, a selection's), in active and inactive windows alike. A text too
// close to its background moves away from it, hue kept, just enough; where
// even white or black would not do (white on a light blue selection), the
// background moves the other way. Pairs that read stay as they are.
QPalette readablePalette(QPalette palette);
// Gives the application the desktop's palette made readable, before any
// window is made: the windows, their menus and Qt's own dialogs take it.
void installReadablePalette();

} // namespace SysColor
