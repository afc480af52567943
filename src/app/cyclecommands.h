// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "commanddates.h"
#include "commandline.h"

#include <QByteArray>

#include <QDate>
#include <QString>
#include <functional>
#include <optional>

// The commands that follow the cycles over time rather than on one day: a
// person's critical days, and two persons compared. Each reads the settings
// as the rating does (never writing them) and needs no application object; a
// failure throws ECommandError.
namespace CycleCommands {

// Where a command's text goes, a piece at a time (standard output); the
// reason when a piece could not be written.
using Output = std::function<std::optional<QString>(const QString &text)>;

// --critical: from --from (today) to --to (the day before the same date
// twelve months on, at most 31.12.9999), both included. The list goes out
// a stretch of days at a time, so that centuries take no more memory than
// a few years (and a hundred years no longer to list than the program takes
// to start); it stops at the first piece that cannot be written and returns
// the reason. Throws before writing anything.
std::optional<QString> critical(const CommandLine::Request &request, const Output &output);

// --compare A B.
QString compare(const CommandLine::Request &request);

// --calendar: the iCalendar file of the days --critical lists for the same
// options (the default range ends at 30.12.9999, the last day a calendar's
// all-day event can end after), a reminder at --remind. Throws before
// anything is written.
QByteArray calendar(const CommandLine::Request &request);
// Writes the calendar over path, whole or not at all; never over the
// settings file, through a link or another name either. Throws ECommandError.
void writeFile(const QString &path, const QByteArray &bytes);

struct Range
{
    QDate from;
    QDate to;
};
// The days --critical lists; throws ECommandError for a date that is none or
// a first day after the last.
// last: the latest day the range may end on.
Range criticalRange(const QString &from, const QString &to, const QDate &last = QDate(CommandDates::LastYear, 12, 31));

} // namespace CycleCommands
