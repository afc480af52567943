// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QStringList>

// The program's command line: which command the options ask for, with their
// values as given, and the texts of --help and --version. Parsing needs no
// application object, so that these work without a display.
class CommandLine
{
public:
    enum class Command { Window, Help, Version, Sheet, Rating, Critical, Calendar, Compare };
    enum class Format { Text, Json, Csv };

    struct Request
    {
        Command command = Command::Window;
        QString month;        // --sheet ГГГГ-ММ, or ГГГГ for the whole year
        QString person;       // --person N|ИМЯ, empty: the person selected in the settings
        QString output;       // --output ФАЙЛ, empty: the proposed name in the current folder
        int scale = 1;        // --scale N, 1 .. 8: a PNG sheet N times as large
        QString date;         // --date ДАТА, empty: today
        bool precise = false; // --precise
        QString from;         // --from ДАТА, empty: today
        QString to;           // --to ДАТА, empty: twelve months on
        QStringList compared; // --compare A B: the two persons as --person takes them
        QString calendar;     // --calendar ФАЙЛ, "-": standard output
        QString remind;       // --remind ЧЧ:ММ (checked), empty: no reminder
        Format format = Format::Text; // --format text|json|csv
    };

    // The arguments after the program's name. Throws EUsageError.
    static Request parse(const QStringList &arguments);

    static QString helpText();
    static QString versionText();
    // The short usage that follows a usage error.
    static QString usageText();
};
