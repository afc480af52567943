// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "commandline.h"
#include "sheetcomposer.h"

// The program run with arguments: help, version, the month sheet as a file,
// the rating of a day, the critical days as a list or a calendar file, two
// persons compared. Picks the application object only once it knows the
// command: a GUI one without widgets on the off-screen platform for the
// sheet, a core one (for the translation of its texts) for the others.
class Commands
{
public:
    // The exit status: 0 done, 1 the command failed, 2 a usage error.
    static int run(int argc, char **argv);

    // The commands themselves; they throw ECommandError (or another
    // Exception). The rating needs no application object; the sheet is
    // checked (month, person, file name) and written once run() has made one.
    static QString rating(const CommandLine::Request &request);
    struct SheetJob
    {
        int year = 0;
        int month = 0;        // 1 .. 12; 0: the whole year, a sheet a month
        int person = 0;       // index in the list
        QString path;         // "-": standard output, as a PDF; a year of PNGs: the
                              // name the twelve files are numbered from
        bool pdf = true;
        int scale = 1;        // a PNG this many times the sheet's size
        SheetRequest request;   // its colours and faces are the application's
    };
    static SheetJob sheetJob(const CommandLine::Request &request);
    // The files a job writes, in order: one, or twelve numbered PNGs.
    static QStringList sheetPaths(const SheetJob &job);
    static void writeSheet(const SheetJob &job);
};
