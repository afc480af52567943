// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QRect>
#include <QSize>

// The preview window's arithmetic, shared by the window and its tests.
// Rectangles are QRects: right and bottom exclusive at x + width, y + height.
namespace PreviewGeometry {

// The window manager's frame as the window's own arithmetic counts it: the
// outer size is the client size plus 8 x 27, the client area starting 4 pixels
// right of and 23 below the outer corner.
inline constexpr int FrameWidth = 8;
inline constexpr int FrameHeight = 27;
inline constexpr int FrameLeft = 4;
inline constexpr int FrameTop = 23;

QSize outerSize(QSize client);
QSize clientSize(QSize outer);

// The growing elliptic shape's box (cx - hw, cy - hh)-(cx + hw, cy + hh) around
// the outer centre (Round(width / 2), Round(height / 2)), in outer coordinates.
QRect shapeEllipse(QSize outer, int halfWidth, int halfHeight);
// A box of outer coordinates moved into the client area's coordinates.
QRect toClient(const QRect &outerRect);
// The opening animation is over once both half-axes exceed the outer size.
bool animationDone(QSize outer, int halfWidth, int halfHeight);

// Whole screen pixels per millimetre: Round(dpi / 2.54 / 10).
int pixelsPerMm(int dpi);
// The size of the scaled copy: the printable area at the screen's resolution,
// divided by the view's divisor.
QSize scaledCopySize(QSize printableMm, int dpi, int divisor);

// Where the sheet goes on the printable page: an eighth of the page off the
// left, right and top, a sixth off the bottom.
QRect pageRect(QSize page);

} // namespace PreviewGeometry
