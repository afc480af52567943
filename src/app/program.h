// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The program: sets the title, creates the main window, runs the event loop.
namespace Program {
int run(int argc, char **argv);
}
