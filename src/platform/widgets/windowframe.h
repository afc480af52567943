// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// A top-level window's frame as the window system has it now. Qt caches where
// it last asked a window to go; right after the first showing that can differ
// from where the window manager put the frame, so placing one window relative
// to another asks the X server itself.
namespace WindowFrame {

// The window's outer bounds (frame included) in screen coordinates: its
// client's real position on the screen widened by the frame extents that the
// window manager publishes. Without an X server (or before the window is
// shown) Qt's own frame geometry.
QRect outerBounds(const QWidget *window);

// The top-left corner of the window's client area on the screen, as the X
// server has it; without one (or before the window is shown) as Qt has it.
QPoint clientOrigin(const QWidget *window);

// The frame extents the window manager published for the window (left, top,
// right, bottom), or fallback when it published none.
QMargins extents(const QWidget *window, const QMargins &fallback);

// Top-left corner of a window of the given outer size centred on desktop,
// then moved right and down as far as needed to keep the corner, and with it
// the title bar, inside the available area: a window larger than the screen
// hangs off its right and bottom edges, never off the left and top.
QPoint centredTopLeft(const QSize &outer, const QRect &desktop, const QRect &available);

} // namespace WindowFrame
