// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cyclecommands.h"
#include "clock.h"
#include "commanddates.h"
#include "commanderror.h"
#include "comparisonreport.h"
#include "criticalreport.h"
#include "datetime.h"
#include "personchoice.h"
#include "reportformats.h"
#include "safefile.h"
#include "sheetfile.h"

#include <QDateTime>
#include <QTime>

#include <algorithm>
#include <QCoreApplication>

namespace CycleCommands {

namespace {

// As the rating: --precise, or the algorithm the settings choose.
CriticalCalendar::Algorithm algorithmOf(const CommandLine::Request &request, const PersonChoice &choice)
{
    // The || binds tighter than the ?:, so --precise wins whatever the settings say, and without
    // it the standard algorithm needs the settings to choose it.
    return request.precise || !Settings::standardAlgorithm(choice.state()) ? CriticalCalendar::Algorithm::Precise
                                                                           : CriticalCalendar::Algorithm::Standard;
}

// The format of a script's output, none for the text.
std::optional<ReportFormats::Format> scriptFormat(CommandLine::Format format)
{
    // Text leaves the switch without a value, so callers test the optional to choose between
    // script output and the plain report.
    switch (format) {
    case CommandLine::Format::Json: return ReportFormats::Format::Json;
    case CommandLine::Format::Csv:  return ReportFormats::Format::Csv;
    case CommandLine::Format::Text: break;
    }
    return std::nullopt;
}

} // namespace

// An empty `from` means today. The end is settled second because its default is counted from the
// first day, and both checks run on the finished range, whether its days were typed or defaulted.
Range criticalRange(const QString &from, const QString &to, const QDate &last)
{
    Range range;
    range.from = from.isEmpty() ? Clock::today() : CommandDates::day(from);
    // Only the default end is cut to `last`; a typed one beyond it is refused below. From
    // 05.01.2001 the default end is 04.01.2002, while from 01.06.9999 it would fall in the year
    // 10000 and becomes `last`.
    if (to.isEmpty())
        range.to = std::min(CriticalCalendar::nextTwelveMonths(range.from).to, last);
    else
        range.to = CommandDates::day(to);
    if (range.to > last)
        throw ECommandError(QCoreApplication::translate("CycleCommands", "последний день %1 позже %2").arg(DateTime::displayDate(range.to),
                                                                           DateTime::displayDate(last)));
    // A defaulted end can fail here too: with `last` at 30.12.9999, a first day of 31.12.9999 gets
    // the end 30.12.9999. Equal days pass and give a range of one day.
    if (range.from > range.to)
        throw ECommandError(QCoreApplication::translate("CycleCommands", "первый день %1 позже последнего %2")
                                .arg(DateTime::displayDate(range.from), DateTime::displayDate(range.to)));
    return range;
}

std::optional<QString> critical(const CommandLine::Request &request, const Output &output)
{
    // The range and the person are settled before the first call of `output`, so a bad date is
    // reported with nothing yet written.
    const Range range = criticalRange(request.from, request.to);
    const PersonChoice choice(request.person);
    const CriticalCalendar::Algorithm algorithm = algorithmOf(request, choice);
    // About 60 lines a stretch: small enough that each piece's memory is
    // taken again for the next, not fresh pages from the system.
    constexpr qint64 StretchDays = 1000;
    // One list object lives through all the stretches: begin() and end() frame the whole output,
    // not each piece.
    const auto format = scriptFormat(request.format);
    std::optional<ReportFormats::CriticalList> list;
    if (format) {
        list.emplace(*format);
        if (auto reason = output(list->begin()))
            return reason;
    }
    // Both ends of a stretch are included, hence StretchDays - 1. A range of 2500 days goes out as
    // 1000, 1000 and 500; the next stretch starts the day after the last, so no day is listed
    // twice or skipped.
    for (QDate first = range.from; first <= range.to;) {
        const QDate last = std::min(first.addDays(StretchDays - 1), range.to);
        const auto days = CriticalCalendar::criticalDates(choice.person().birth, first, last, algorithm);
        const QString text = list ? list->days(days) : CriticalReport::text(days);
        // A stretch without critical days gives the plain report no text, and `output` is not
        // called for it.
        if (!text.isEmpty()) {
            if (auto reason = output(text))
                return reason;
        }
        if (last == range.to)
            break;
        first = last.addDays(1);
    }
    // Reached only when each piece before it was written; a failed one has already returned its
    // reason, leaving the list without its end.
    if (list && !list->end().isEmpty())
        return output(list->end());
    return std::nullopt;
}

QString compare(const CommandLine::Request &request)
{
    // value() gives an empty name where an entry is lacking, instead of reading past the end of
    // the list.
    const PersonChoice first(request.compared.value(0));
    const PersonChoice second(request.compared.value(1));
    const ComparisonReport::Person a{first.person().name, first.person().birth};
    const ComparisonReport::Person b{second.person().name, second.person().birth};
    // One algorithm serves both persons, so that their figures are comparable; it is taken with
    // the first person's settings state.
    const bool precise = algorithmOf(request, first) == CriticalCalendar::Algorithm::Precise;
    if (const auto format = scriptFormat(request.format))
        return ReportFormats::comparison(*format, a, b, precise);
    return ComparisonReport::text(a, b, precise);
}

QByteArray calendar(const CommandLine::Request &request)
{
    // An all-day event ends the next day, and a calendar file has no year 10000.
    const Range range = criticalRange(request.from, request.to, QDate(CommandDates::LastYear, 12, 30));
    const PersonChoice choice(request.person);
    CriticalCalendar::Request calendar;
    calendar.name = choice.person().name;
    calendar.birth = choice.person().birth;
    calendar.algorithm = algorithmOf(request, choice);
    calendar.from = range.from;
    calendar.to = range.to;
    // The command line has checked it: ЧЧ:ММ, 00:00 to 23:59.
    if (!request.remind.isEmpty())
        calendar.remindAt = QTime::fromString(request.remind, QStringLiteral("HH:mm"));
    calendar.stamp = QDateTime::currentDateTimeUtc();
    return CriticalCalendar::calendar(calendar);
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    // Builds the exception without throwing it, so each caller writes the throw. Both values go
    // into one arg() call: chained calls would replace a "%2" that happens to stand in the path.
    const auto failed = [&path](const QString &reason) {
        return ECommandError(QCoreApplication::translate("CycleCommands", "не удалось записать файл «%1»: %2").arg(path, reason));
    };
    const QString settings = Settings::filePath();
    // Must come before the write, which would otherwise put the calendar in place of the user's
    // settings.
    if (SheetFile::wouldReplace(path, settings))
        throw failed(QCoreApplication::translate("CycleCommands", "это файл настроек «%1»").arg(settings));
    // A returned value is the reason for a failure; an empty optional means the file was written.
    if (const auto reason = SafeFile::write(path, bytes))
        throw failed(*reason);
}

} // namespace CycleCommands
