// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "commandline.h"

#include <QDate>

// The commands that follow the cycles over time rather than on one day: a
// person's critical days, and two persons compared. Each reads the settings
// as the rating does (never writing them), needs no application object and
// returns the text for standard output; a failure throws ECommandError.
namespace CycleCommands {

// --critical: from --from (today) to --to (the day before the same date
// twelve months on, at most 31.12.9999), both included.
QString critical(const CommandLine::Request &request);

// --compare A B.
QString compare(const CommandLine::Request &request);

struct Range
{
    QDate from;
    QDate to;
};
// The days --critical lists; throws ECommandError for a date that is none or
// a first day after the last.
Range criticalRange(const QString &from, const QString &to);

} // namespace CycleCommands
