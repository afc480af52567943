// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datetime.h"

#include "interfacelanguage.h"

#include <QLocale>
#include <cmath>

namespace {

// The names of months and weekdays in the interface language.
QLocale names()
{
    // Looked up on each call and not kept here, so names follow whatever language is current at
    // that moment.
    return InterfaceLanguage::locale(InterfaceLanguage::current());
}

QString capitalised(QString text)
{
    // Indexing the first character of an empty string is out of range, hence the test.
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

} // namespace

namespace DateTime {

QDate firstDay()
{
    return QDate(1, 1, 1);
}

QDate lastDay()
{
    return QDate(9999, 12, 31);
}

QDate clamped(const QDate &date)
{
    // An invalid QDate compares below every valid one, so without the first test it would come out
    // as the first day, not the last.
    if (!date.isValid() || date > lastDay())
        return lastDay();
    return date < firstDay() ? firstDay() : date;
}

double fromDate(const QDate &date)
{
    // 1 January 1900 has Julian day 2415021, which gives 2.
    return static_cast<double>(date.toJulianDay() - EpochJulianDay);
}

QDate toDate(double value)
{
    // Floor, not a plain cast, which rounds towards zero: -0.5 must fall in day -1 (29 December
    // 1899), not day 0.
    return QDate::fromJulianDay(static_cast<qint64>(std::floor(value)) + EpochJulianDay);
}

double timeOfDay(double value)
{
    // Subtracting the floor keeps the result non-negative before day 0 too: -0.25 - (-1) = 0.75,
    // which is 18:00.
    return value - std::floor(value);
}

double withDate(double value, const QDate &date)
{
    return fromDate(date) + timeOfDay(value);
}

int dayOfWeek(double value)
{
    // Qt counts Monday as 1 and Sunday as 7: Sunday gives 7 % 7 + 1 = 1, Saturday 6 % 7 + 1 = 7.
    return toDate(value).dayOfWeek() % 7 + 1;
}

QString monthName(int month)
{
    return capitalised(names().standaloneMonthName(month, QLocale::LongFormat));
}

QString shortDayName(int qtDayOfWeek)
{
    return capitalised(names().standaloneDayName(qtDayOfWeek, QLocale::ShortFormat));
}

QString format(const QString &pattern, double value)
{
    const QDate date = toDate(value);
    QString out;
    qsizetype i = 0;
    while (i < pattern.size()) {
        const QChar ch = pattern[i].toLower();
        // The pattern is consumed in runs of one letter, case ignored: "dd/mm/yyyy" splits into
        // runs of 2, 1, 2, 1 and 4.
        qsizetype run = 1;
        while (i + run < pattern.size() && pattern[i + run].toLower() == ch)
            ++run;
        if (ch == u'd') {
            if (run == 1)
                out += QString::number(date.day());
            else if (run == 2)
                out += QStringLiteral("%1").arg(date.day(), 2, 10, QLatin1Char('0'));
            else if (run == 3)
                out += shortDayName(date.dayOfWeek());
            else
                out += capitalised(names().standaloneDayName(date.dayOfWeek(), QLocale::LongFormat));
        } else if (ch == u'm') {
            if (run == 1)
                out += QString::number(date.month());
            else if (run == 2)
                out += QStringLiteral("%1").arg(date.month(), 2, 10, QLatin1Char('0'));
            else if (run == 3)
                out += capitalised(names().standaloneMonthName(date.month(), QLocale::ShortFormat));
            else
                out += monthName(date.month());
        } else if (ch == u'y') {
            // For 1976, "y" and "yy" both give 76; three or more letters give the year padded to
            // four digits.
            if (run <= 2)
                out += QStringLiteral("%1").arg(date.year() % 100, 2, 10, QLatin1Char('0'));
            else
                out += QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0'));
        } else if (ch == u'/') {
            out += QString(run, u'.');
        } else {
            // Copied from the pattern, since ch has been lowercased and would lose the original
            // case.
            out += pattern.mid(i, run);
        }
        i += run;
    }
    return out;
}

QString shortDate(const QDate &date)
{
    return format(QStringLiteral("dd/mm/yyyy"), fromDate(date));
}

QString displayFormat()
{
    if (InterfaceLanguage::current() == InterfaceLanguage::Language::Russian)
        return QStringLiteral("dd.MM.yyyy");
    // The locale's own order and separators, with all four digits of the
    // year: "6/15/1976", never "6/15/76".
    QString pattern = names().dateFormat(QLocale::ShortFormat);
    // The test keeps a four-digit pattern from being doubled, as each "yy" in it would be
    // replaced.
    if (!pattern.contains(QLatin1String("yyyy")))
        pattern.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return pattern;
}

QString displayDate(const QDate &date)
{
    if (InterfaceLanguage::current() == InterfaceLanguage::Language::Russian)
        return shortDate(date);
    return names().toString(date, displayFormat());
}

QDate parseShortDate(const QString &text)
{
    const QStringList parts = text.trimmed().split(u'.');
    if (parts.size() != 3)
        return {};
    bool okDay = false, okMonth = false, okYear = false;
    const int day = parts[0].toInt(&okDay);
    const int month = parts[1].toInt(&okMonth);
    int year = parts[2].toInt(&okYear);
    if (!okDay || !okMonth || !okYear || parts[2].isEmpty())
        return {};
    // Decided by the length of the text, not the number: "49" becomes 2049, "50" becomes 1950,
    // while "0076" stays year 76.
    if (parts[2].size() <= 2)
        year += year < 50 ? 2000 : 1900;
    // Numbers that form no real day, such as 31.02.2000, give an invalid QDate here.
    return QDate(year, month, day);
}

} // namespace DateTime
