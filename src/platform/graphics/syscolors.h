// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QColor>

// The desktop colours the program names by role. Taken from the application
// palette, so they follow the user's theme; under the off-screen platform they
// are the same on every run.
namespace SysColor {

QColor infoBk();      // tooltip background: chart strips, selector, about box
QColor btnFace();     // button face: window background, elliptical buttons
QColor btnShadow();   // the shadow arc of the elliptical buttons
QColor windowText();  // default text colour

} // namespace SysColor
