// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The program: sets the title, creates the main window, runs the event loop.
int Project1(int argc, char **argv);
