// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QRegion>

class QWidget;

// Top-level windows cut to a shape (the about box's ellipse, the preview's
// opening ellipse). On X11 the window's mask cuts the window. A Wayland
// compositor takes the mask only as the area that receives input, so there
// the window is translucent and paints nothing outside its shape: its
// background fills the shape alone and each of its children is masked to its
// part of the shape.
namespace WindowShape {

// Readies a window for its shapes; before the window is first shown.
void prepare(QWidget &window);

// Cuts the window to the shape; a rectangle as large as the window makes it
// whole again.
void set(QWidget &window, const QRegion &shape);

} // namespace WindowShape
