// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "criticalcalendar.h"
#include "datetime.h"

#include <QCryptographicHash>
#include <QStringList>
#include <QCoreApplication>

namespace CriticalCalendar {

namespace {

// Finds a person's critical days in a range of dates and turns them into a calendar file. The path
// runs from calendar, which checks the range, through events and criticalDates to
// ICalendar::write; each dated day becomes one event with its uid, summary and description. The
// cycles are reckoned in days lived, and dates are converted on the way in and out. Nothing is
// kept between calls, and a missing date or a range beyond the limits ends in ECalendarError.
const QString Domain = QStringLiteral("biorhythms.example.org");

// Each cycle as an adjective of "день" and of "цикл".
QString adjective(Cycles::Cycle cycle)
{
    switch (cycle) {
    case Cycles::Cycle::Physical:     return QCoreApplication::translate("CriticalCalendar", "физический");
    case Cycles::Cycle::Emotional:    return QCoreApplication::translate("CriticalCalendar", "эмоциональный");
    case Cycles::Cycle::Intellectual: return QCoreApplication::translate("CriticalCalendar", "интеллектуальный");
    }
    return {};
}

// "физический", "физический и эмоциональный", "физический, эмоциональный и
// интеллектуальный".
QString cycleList(Critical::CycleSet cycles)
{
    QStringList words;
    // Walking Cycles::All rather than the set fixes the order of the words, so equal sets read the
    // same.
    for (Cycles::Cycle cycle : Cycles::All) {
        if (cycles.contains(cycle))
            words << adjective(cycle);
    }
    // Returns the single word, or an empty text for no cycles, and keeps takeLast below from an
    // empty list.
    if (words.size() < 2)
        return words.join(QString());
    const QString lastWord = words.takeLast();
    return words.join(QStringLiteral(", ")) + QCoreApplication::translate("CriticalCalendar", " и ") + lastWord;
}

QString capitalised(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

void requireDate(const QDate &date, const char *what)
{
    if (!date.isValid())
        throw ICalendar::ECalendarError(QStringLiteral("No %1 date").arg(QLatin1String(what)));
}

} // namespace

Cycles::Periods periodsOf(Algorithm algorithm)
{
    return algorithm == Algorithm::Precise ? Cycles::precisePeriods() : Cycles::standardPeriods();
}

// Both ends become days since birth, and each day found is added back to the birth date: born
// 15.06.1976, the date 27.08.2001 is day 9204 and returns as the same date.
QList<DatedDay> criticalDates(const QDate &birth, const QDate &from, const QDate &to, Algorithm algorithm)
{
    requireDate(birth, "birth");
    requireDate(from, "first");
    requireDate(to, "last");
    QList<DatedDay> days;
    for (const Critical::CriticalDay &day : Critical::criticalDays(birth.daysTo(from), birth.daysTo(to), periodsOf(algorithm)))
        days.append({birth.addDays(day.daysLived), day.cycles});
    return days;
}

// The last day is the one before the same date a year on: 2026-03-10 gives 2027-03-09. addMonths
// shortens to the end of the month first, so 2028-02-29 gives 2029-02-27.
Range nextTwelveMonths(const QDate &today)
{
    return {today, today.addMonths(12).addDays(-1)};
}

QString summary(Critical::CycleSet cycles, const QString &name)
{
    QString text = capitalised(cycleList(cycles)) + QCoreApplication::translate("CriticalCalendar", " критический день");
    // A name of nothing but blanks becomes empty here and gets no dash.
    const QString who = name.simplified();
    if (!who.isEmpty())
        text += QStringLiteral(" — ") + who;
    return text;
}

// Three lines: what happens, whose day it is, which algorithm. The number of cycles picks the
// wording, since one cycle takes a singular verb and several a plural.
QString description(const DatedDay &day, const Request &request)
{
    QString what;
    switch (Critical::kind(day.cycles)) {
    case Critical::Kind::Single:
        what = capitalised(cycleList(day.cycles)) + QCoreApplication::translate("CriticalCalendar", " цикл пересекает нулевую линию.");
        break;
    case Critical::Kind::Double:
        what = QCoreApplication::translate("CriticalCalendar", "Двойной критический день: ") + cycleList(day.cycles)
               + QCoreApplication::translate("CriticalCalendar", " циклы пересекают нулевую линию.");
        break;
    case Critical::Kind::Triple:
        what = QCoreApplication::translate("CriticalCalendar", "Тройной критический день: ") + cycleList(day.cycles)
               + QCoreApplication::translate("CriticalCalendar", " циклы пересекают нулевую линию.");
        break;
    case Critical::Kind::None:
        break;
    }
    const QString who = request.name.simplified();
    QString person = QCoreApplication::translate("CriticalCalendar", "дата рождения %1, прожито дней: %2.")
                         .arg(DateTime::displayDate(request.birth))
                         .arg(request.birth.daysTo(day.date));
    // Without a name this part opens its line and needs the capital; after "name, " it stays in
    // lower case.
    person = who.isEmpty() ? capitalised(person) : who + QStringLiteral(", ") + person;
    const QString algorithm = request.algorithm == Algorithm::Precise ? QCoreApplication::translate("CriticalCalendar", "более точный")
                                                                      : QCoreApplication::translate("CriticalCalendar", "стандартный");
    return what + u'\n' + person + u'\n' + QCoreApplication::translate("CriticalCalendar", "Алгоритм: ") + algorithm + u'.';
}

// The same birth date, day, algorithm and name give the same uid whatever the range, stamp or
// reminder, so a repeated export names the same events. Changing any part, Domain included, makes
// them new events to a calendar program.
QString uid(const QDate &birth, const QDate &day, Algorithm algorithm, const QString &name)
{
    // Composed and decomposed spellings of a letter, such as "й", and stray blanks must not alter
    // the digest.
    const QByteArray normalised = name.normalized(QString::NormalizationForm_C).simplified().toUtf8();
    const QByteArray digest = QCryptographicHash::hash(normalised, QCryptographicHash::Sha256).toHex().left(12);
    return QStringLiteral("%1-%2-%3-%4@%5")
        .arg(day.toString(QStringLiteral("yyyyMMdd")), birth.toString(QStringLiteral("yyyyMMdd")),
             algorithm == Algorithm::Precise ? QStringLiteral("precise") : QStringLiteral("standard"),
             QString::fromLatin1(digest), Domain);
}

QList<ICalendar::Event> events(const Request &request)
{
    QList<ICalendar::Event> list;
    for (const DatedDay &day : criticalDates(request.birth, request.from, request.to, request.algorithm)) {
        ICalendar::Event event;
        event.uid = uid(request.birth, day.date, request.algorithm, request.name);
        event.date = day.date;
        event.summary = summary(day.cycles, request.name);
        event.description = description(day, request);
        // The reminder is optional; without a time the event carries no alarm.
        if (request.remindAt)
            event.alarm = ICalendar::Alarm{*request.remindAt, event.summary};
        list.append(event);
    }
    return list;
}

QByteArray calendar(const Request &request)
{
    // The whole range, not only the days that happen to be critical: a
    // range a calendar file cannot hold fails whatever days it holds.
    requireDate(request.from, "first");
    requireDate(request.to, "last");
    // A range that runs backwards is not refused here. The dates are checked for validity first,
    // because an invalid first date sorts before all others with year 0 and would be reported as
    // out of range.
    if (request.from <= request.to && (request.from.year() < 1 || request.to > QDate(9999, 12, 30)))
        throw ICalendar::ECalendarError(QStringLiteral("A calendar file holds the days from 0001-01-01 to 9999-12-30"));
    ICalendar::Calendar file;
    file.productId = QStringLiteral("-//Biorhythms developers//Biorhythms//RU");
    const QString who = request.name.simplified();
    file.name = who.isEmpty() ? QCoreApplication::translate("CriticalCalendar", "Критические дни") : QCoreApplication::translate("CriticalCalendar", "Критические дни — ") + who;
    // Taken from the request, not from a clock read here, so the caller decides the time the file
    // bears.
    file.stamp = request.stamp;
    file.events = events(request);
    return ICalendar::write(file);
}

} // namespace CriticalCalendar
