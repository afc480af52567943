// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the program tells the window system outside of its windows' painting.
namespace WindowSystem {

// Sends what Qt has queued for the X server now. Qt sends its requests when
// input arrives; a change made from a timer (the animated icon) would wait
// in the queue while nobody touches the program. Without an X server it does
// nothing.
void flush();

} // namespace WindowSystem
