// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "commandline.h"

// The program run with arguments: help, version, the month sheet as a file,
// the rating of a day. Picks the application object only once it knows the
// command: none for help and version, a core one for the rating, widgets on
// the off-screen platform (when there is no display) for the sheet, which no
// window is shown for.
class Commands
{
public:
    // The exit status: 0 done, 1 the command failed, 2 a usage error.
    static int run(int argc, char **argv);

    // The commands themselves; they throw ECommandError (or another
    // Exception) and need the application object run() makes.
    static QString rating(const CommandLine::Request &request);
    static QString sheet(const CommandLine::Request &request);   // the file written
};
