// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "icalendar.h"

namespace ICalendar {

namespace {

constexpr qsizetype MaxOctets = 75;

bool isContinuationByte(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

QByteArray dateValue(const QDate &date)
{
    // A DATE is four digits of year, so the years 1 to 9999 only.
    if (!date.isValid() || date.year() < 1 || date.year() > 9999)
        throw ECalendarError(QStringLiteral("No iCalendar date for %1").arg(date.toString(Qt::ISODate)));
    return date.toString(QStringLiteral("yyyyMMdd")).toLatin1();
}

class Writer
{
public:
    void line(const QByteArray &name, const QString &value)
    {
        m_out += fold(name + ':' + value.toUtf8());
        m_out += "\r\n";
    }
    void text(const QByteArray &name, const QString &value) { line(name, escapeText(value)); }
    QByteArray result() const { return m_out; }

private:
    QByteArray m_out;
};

} // namespace

QByteArray fold(const QByteArray &line)
{
    QByteArray out;
    qsizetype at = 0;
    qsizetype room = MaxOctets;
    while (line.size() - at > room) {
        qsizetype cut = at + room;
        // Back to the first byte of the character the cut would split.
        while (cut > at && isContinuationByte(line[cut]))
            --cut;
        if (cut == at)   // no character starts in reach: not UTF-8, cut anyway
            cut = at + room;
        out += line.mid(at, cut - at);
        out += "\r\n ";
        at = cut;
        room = MaxOctets - 1;   // the leading space counts
    }
    out += line.mid(at);
    return out;
}

QString escapeText(const QString &text)
{
    QString out;
    out.reserve(text.size() + text.size() / 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        switch (ch.unicode()) {
        case u'\\': out += QLatin1String("\\\\"); break;
        case u';':  out += QLatin1String("\\;"); break;
        case u',':  out += QLatin1String("\\,"); break;
        case u'\r':
            // CR LF is one line break, and so is a CR alone.
            if (i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            out += QLatin1String("\\n");
            break;
        case u'\n': out += QLatin1String("\\n"); break;
        case u'\t': out += ch; break;
        default:
            if (ch.unicode() >= 0x20 && ch.unicode() != 0x7F)
                out += ch;
        }
    }
    return out;
}

QString triggerAt(QTime timeOfDay)
{
    if (!timeOfDay.isValid())
        throw ECalendarError(QStringLiteral("No time of day for a reminder"));
    const int parts[3] = {timeOfDay.hour(), timeOfDay.minute(), timeOfDay.second()};
    const char units[3] = {'H', 'M', 'S'};
    // From the first part that is not zero to the last: a duration may leave
    // out the larger units and the smaller ones, never one in between.
    int first = 0;
    while (first < 3 && parts[first] == 0)
        ++first;
    if (first == 3)
        return QStringLiteral("PT0S");
    int last = 2;
    while (parts[last] == 0)
        --last;
    QString out = QStringLiteral("PT");
    for (int i = first; i <= last; ++i)
        out += QString::number(parts[i]) + QLatin1Char(units[i]);
    return out;
}

QByteArray write(const Calendar &calendar)
{
    if (!calendar.stamp.isValid())
        throw ECalendarError(QStringLiteral("No time for the calendar's stamp"));
    const QString stamp = calendar.stamp.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));

    Writer w;
    w.line("BEGIN", "VCALENDAR");
    w.line("VERSION", "2.0");
    w.text("PRODID", calendar.productId);
    w.line("CALSCALE", "GREGORIAN");
    if (!calendar.name.isEmpty())
        w.text("X-WR-CALNAME", calendar.name);
    for (const Event &event : calendar.events) {
        if (event.uid.isEmpty())
            throw ECalendarError(QStringLiteral("An event of %1 has no UID").arg(event.date.toString(Qt::ISODate)));
        const QByteArray start = dateValue(event.date);
        const QByteArray end = dateValue(event.date.addDays(1));
        w.line("BEGIN", "VEVENT");
        w.text("UID", event.uid);
        w.line("DTSTAMP", stamp);
        w.line("DTSTART;VALUE=DATE", QString::fromLatin1(start));
        w.line("DTEND;VALUE=DATE", QString::fromLatin1(end));
        w.text("SUMMARY", event.summary);
        if (!event.description.isEmpty())
            w.text("DESCRIPTION", event.description);
        w.line("TRANSP", "TRANSPARENT");
        if (event.alarm) {
            // Relative to the start of the event's day: an absolute trigger
            // would have to be in UTC, and the file knows no time zone.
            w.line("BEGIN", "VALARM");
            w.line("ACTION", "DISPLAY");
            w.text("DESCRIPTION", event.alarm->description);
            w.line("TRIGGER", triggerAt(event.alarm->timeOfDay));
            w.line("END", "VALARM");
        }
        w.line("END", "VEVENT");
    }
    w.line("END", "VCALENDAR");
    return w.result();
}

} // namespace ICalendar
