// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>

// What the program tells the window system outside of its windows' painting.
namespace WindowSystem {

// Sends what Qt has queued for the X server now. Qt sends its requests when
// input arrives; a change made from a timer (the animated icon) would wait
// in the queue while nobody touches the program. Without an X server it does
// nothing.
void flush();

// Gives every top-level window the program shows from now on the window
// class name (WM_CLASS, as instance and class), before the window manager
// sees the window. Qt would take the class from the application's name,
// which is Russian text in a Latin-1 property; task bars match a window to
// its desktop entry by this name. Without an X server it does nothing.
void setWindowClass(const QByteArray &name);

// Whether a top-level window's mask cuts what the screen shows of it, as on
// X11. A Wayland compositor takes the mask only as the area that receives
// input: a shaped window there must itself be transparent outside its shape.
bool masksShapeWindows();

} // namespace WindowSystem
