// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "errors.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QTime>
#include <optional>

// An iCalendar file (RFC 5545) of all-day events, for the calendar program
// the user already keeps. Written by hand, since Debian has no calendar
// library for Qt 6: UTF-8, CRLF line ends, lines folded at 75 octets between
// characters, TEXT values escaped.
namespace ICalendar {

// A reminder on the event's own day at a local time of day.
struct Alarm
{
    QTime timeOfDay;
    QString description;   // what the reminder shows
};

// An all-day event. It keeps no time busy (TRANSP:TRANSPARENT): it marks a
// day, it is not an appointment.
struct Event
{
    QString uid;           // the same for the same event whenever written, so an import updates it
    QDate date;
    QString summary;
    QString description;   // left out when empty
    std::optional<Alarm> alarm;
};

struct Calendar
{
    QString productId;     // PRODID, "-//Owner//Product//Language"
    QString name;          // the calendar's name for programs that show one (X-WR-CALNAME); left out when empty
    QDateTime stamp;       // DTSTAMP of every event: when the file was written
    QList<Event> events;
};

// Something no iCalendar file can say: an event whose day or the next one
// has no four-digit year, an event without a UID, no stamp, an invalid time
// of a reminder.
class ECalendarError : public Exception
{
public:
    using Exception::Exception;
};

// The whole file. Throws ECalendarError.
QByteArray write(const Calendar &calendar);

// One content line, without its line end, folded: no line of the result
// longer than 75 octets, each continuation starting with one space, no
// UTF-8 character split; the lines joined by CRLF, none after the last.
QByteArray fold(const QByteArray &line);

// A TEXT value with backslash, semicolon, comma and line breaks escaped
// (\\ \; \, \n); other control characters, which TEXT cannot hold, dropped.
QString escapeText(const QString &text);

// The trigger of a reminder at a time of day on an all-day event: the time
// after the start of the day, "PT9H" for 09:00, "PT9H30M", "PT0S" for
// midnight.
QString triggerAt(QTime timeOfDay);

} // namespace ICalendar
