// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reportformats.h"
#include "comparison.h"
#include "critical.h"
#include "datetime.h"
#include "formdates.h"
#include "potential.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QStringList>
#include <cmath>
#include <numbers>

namespace ReportFormats {

namespace {

// Indexed by int(cycle), so the order here must follow the values of Cycles::Cycle. Both formats
// use these keys, and scripts may depend on them.
const QString CycleKeys[3] = {QStringLiteral("physical"), QStringLiteral("emotional"),
                              QStringLiteral("intellectual")};

QString iso(const QDate &date)
{
    return date.toString(Qt::ISODate);
}

QString algorithmKey(bool precise)
{
    return precise ? QStringLiteral("precise") : QStringLiteral("standard");
}

// The switch has no default, so that a compiler can warn when a level is added without a key here.
QString faceKey(Potential::Level level)
{
    switch (level) {
    case Potential::Laughing: return QStringLiteral("laughing");
    case Potential::Smiling:  return QStringLiteral("smiling");
    case Potential::Neutral:  return QStringLiteral("neutral");
    case Potential::Sad:      return QStringLiteral("sad");
    case Potential::Angry:    return QStringLiteral("angry");
    }
    return {};
}

// RFC 4180: a field with a comma, a quote or a line break goes in quotes,
// its quotes doubled.
QString field(const QString &text)
{
    // A name such as A "B" becomes "A ""B""" in the file; text with none of these characters is
    // passed through as it is.
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n') && !text.contains(u'\r'))
        return text;
    return u'"' + QString(text).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

QString number(double value)
{
    // The shortest text that reads back as the same double, as JSON writes it.
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QString json(const QJsonValue &value)
{
    // Only arrays and objects can be the top of a document; any other value would come out as an
    // empty object.
    const QJsonDocument document = value.isArray() ? QJsonDocument(value.toArray()) : QJsonDocument(value.toObject());
    return QString::fromUtf8(document.toJson(QJsonDocument::Indented));
}

} // namespace

// One pass over the cycles fills both the JSON array and the CSV rows, and the format only decides
// which is returned. Each CSV row repeats the person's columns. Born 15.06.1976 and rated for
// 06.07.2001, D is slightly over 9152; with period 23 that is phase 21 and a value of about -0.52.
QString rating(Format format, const QString &name, const QDate &birth, const QDate &date, bool precise)
{
    const Cycles::Periods periods = precise ? Cycles::precisePeriods() : Cycles::standardPeriods();
    // The main window's date controls, with their times of day, as the text has it.
    const double D = DateTime::withDate(FormDates::CurrentValue, date)
                     - DateTime::withDate(FormDates::BirthValue, birth);
    const std::int64_t lived = Cycles::daysLived(D);

    QJsonArray cycles;
    QString csv = QStringLiteral("name,birth,date,algorithm,days_lived,cycle,phase,period,value,face,critical\n");
    for (Cycles::Cycle cycle : Cycles::All) {
        const double period = Cycles::period(periods, cycle);
        const int phase = Cycles::phase(D, period);
        // The face is looked up by the cycle's whole length even when the period is the precise
        // one, so a phase can lie past the table and level is then empty.
        const auto level = Potential::level(Cycles::wholeLength(cycle), phase);
        const double value = std::sin(2.0 * std::numbers::pi * D / period);
        // Days before the birth are not tested and count as not critical.
        const bool critical = lived >= 0 && Critical::isCritical(lived, period);
        const QString face = level ? faceKey(Potential::Level(*level)) : QString();
        // A missing face is null in JSON and an empty field in CSV, so the number of columns stays
        // the same.
        cycles.append(QJsonObject{{"name", CycleKeys[int(cycle)]}, {"phase", phase}, {"period", period},
                                  {"value", value}, {"face", level ? QJsonValue(face) : QJsonValue()},
                                  {"critical", critical}});
        csv += QStringList{field(name), iso(birth), iso(date), algorithmKey(precise), QString::number(lived),
                           CycleKeys[int(cycle)], QString::number(phase), number(period), number(value), face,
                           critical ? QStringLiteral("true") : QStringLiteral("false")}
                   .join(u',')
               + u'\n';
    }
    if (format == Format::Csv)
        return csv;
    // The cast picks one QJsonValue constructor: where std::int64_t is long and qint64 is long
    // long, the call would be ambiguous without it. QJsonObject keeps its keys sorted, so the
    // order written here is not the order in the output.
    return json(QJsonObject{{"name", name}, {"birth", iso(birth)}, {"date", iso(date)},
                            {"algorithm", algorithmKey(precise)}, {"days_lived", qint64(lived)},
                            {"cycles", cycles}});
}

// The signed distance goes to the comparison, the absolute one into the report: a second person
// born a week before the first gives apart -7 and days_apart 7.
QString comparison(Format format, const ComparisonReport::Person &first, const ComparisonReport::Person &second,
                   bool precise)
{
    const Cycles::Periods periods = precise ? Cycles::precisePeriods() : Cycles::standardPeriods();
    const std::int64_t apart = first.birth.daysTo(second.birth);
    const Comparison::Shares shares = Comparison::compare(apart, periods);
    const qint64 days = apart < 0 ? -apart : apart;

    // The columns common to all rows. Only the names are quoted where needed; dates, the day count
    // and the algorithm key cannot contain a comma or a quote.
    const QString head = QStringList{field(first.name), iso(first.birth), field(second.name), iso(second.birth),
                                     QString::number(days), algorithmKey(precise)}
                             .join(u',');
    QString csv = QStringLiteral("first_name,first_birth,second_name,second_birth,days_apart,algorithm,cycle,percent\n");
    QJsonArray cycles;
    for (Cycles::Cycle cycle : Cycles::All) {
        cycles.append(QJsonObject{{"name", CycleKeys[int(cycle)]}, {"percent", shares.of(cycle)}});
        csv += head + u',' + CycleKeys[int(cycle)] + u',' + number(shares.of(cycle)) + u'\n';
    }
    // The average is a row of its own, with "average" in the cycle column, so a script summing
    // percent over the rows must leave it out.
    csv += head + QStringLiteral(",average,") + number(shares.average) + u'\n';
    if (format == Format::Csv)
        return csv;
    return json(QJsonObject{
        {"first", QJsonObject{{"name", first.name}, {"birth", iso(first.birth)}}},
        {"second", QJsonObject{{"name", second.name}, {"birth", iso(second.birth)}}},
        {"days_apart", days}, {"algorithm", algorithmKey(precise)}, {"cycles", cycles},
        {"average", shares.average}});
}

// The list is put together from begin(), then days() for each stretch in order, then end(). The
// JSON bracket has no line break after it because days() puts one before each entry.
QString CriticalList::begin() const
{
    return m_format == Format::Json ? QStringLiteral("[") : QStringLiteral("date,physical,emotional,intellectual\n");
}

// Can be called many times for one list: m_any carries over between calls, so the comma goes
// before each JSON day except the very first, also across stretches. An empty stretch adds
// nothing.
QString CriticalList::days(const QList<CriticalCalendar::DatedDay> &days)
{
    QString out;
    for (const CriticalCalendar::DatedDay &day : days) {
        if (m_format == Format::Csv) {
            out += iso(day.date);
            // One column per cycle in the order of Cycles::All, which the heading in begin() has
            // to match: a day critical for the first and third cycles ends in ",1,0,1".
            for (Cycles::Cycle cycle : Cycles::All)
                out += day.cycles.contains(cycle) ? QStringLiteral(",1") : QStringLiteral(",0");
            out += u'\n';
            continue;
        }
        QJsonArray cycles;
        for (Cycles::Cycle cycle : Cycles::All) {
            if (day.cycles.contains(cycle))
                cycles.append(CycleKeys[int(cycle)]);
        }
        // One day a line, so that a century's array stays readable and greppable.
        out += (m_any ? QStringLiteral(",\n  ") : QStringLiteral("\n  "))
               + QString::fromUtf8(QJsonDocument(QJsonObject{{"date", iso(day.date)}, {"cycles", cycles}})
                                       .toJson(QJsonDocument::Compact));
        m_any = true;
    }
    return out;
}

QString CriticalList::end() const
{
    if (m_format == Format::Csv)
        return {};
    // A list without days closes on the same line and reads "[]", which is still valid JSON.
    return m_any ? QStringLiteral("\n]\n") : QStringLiteral("]\n");
}

} // namespace ReportFormats
