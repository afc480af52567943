// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "critical.h"
#include "icalendar.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QTime>
#include <optional>

// A person's critical days by date, and as an iCalendar file for the
// calendar the user already keeps: one all-day event a critical day, a
// double or triple day one event naming its cycles. Qt Core and the model
// only, so that the command line and the main window both call it without a
// widget.
namespace CriticalCalendar {

enum class Algorithm { Standard, Precise };

Cycles::Periods periodsOf(Algorithm algorithm);

// A critical day by its date.
struct DatedDay
{
    QDate date;
    Critical::CycleSet cycles;
    bool operator==(const DatedDay &) const = default;
};

// The critical days of a person born on `birth` from `from` to `to`, both
// included, in order; none before the birth date. Throws ECalendarError for
// an invalid date.
QList<DatedDay> criticalDates(const QDate &birth, const QDate &from, const QDate &to, Algorithm algorithm);

// From today to the day before the same date twelve months on.
struct Range
{
    QDate from;
    QDate to;
};
Range nextTwelveMonths(const QDate &today);

struct Request
{
    QString name;                    // the person as the list names them; may be empty
    QDate birth;
    Algorithm algorithm = Algorithm::Standard;
    QDate from;                      // first day, included
    QDate to;                        // last day, included
    std::optional<QTime> remindAt;   // a reminder at this time of each critical day
    QDateTime stamp;                 // when the file is written (the caller's clock)
};

// "Физический критический день — Иван Петров", "Физический и эмоциональный
// критический день — …", "Физический, эмоциональный и интеллектуальный
// критический день — …"; without a name, no dash.
QString summary(Critical::CycleSet cycles, const QString &name);

// Which cycles cross their zero line, who, born when, how many days lived,
// under which algorithm: three lines.
QString description(const DatedDay &day, const Request &request);

// "20010105-19760615-standard-3f0c9a1b2c4d@biorhythms.example.org": the day,
// the birth date, the algorithm and a digest of the name, so that the file
// written again for the same person, day and algorithm, whatever the range
// and whenever, updates the events it imported before. The name is in it
// because two persons born on the same day (twins) would otherwise share
// their UIDs, and importing the second one's file would silently replace
// the first one's events; renaming a person gives new UIDs, so a new import
// then adds events beside the old ones. The name is normalised (NFC, runs of
// white space as one space, trimmed) so that a difference the user cannot
// see changes nothing, and hashed so that the UID stays short and ASCII.
QString uid(const QDate &birth, const QDate &day, Algorithm algorithm, const QString &name);

// The events of the request, in date order.
QList<ICalendar::Event> events(const Request &request);

// The whole iCalendar file. Throws ECalendarError (an invalid date, a range
// beyond the years a calendar file can say, an invalid reminder time).
QByteArray calendar(const Request &request);

} // namespace CriticalCalendar
