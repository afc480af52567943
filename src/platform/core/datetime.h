// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QDate>
#include <QString>

// Date-time values as the program keeps them: a double counting days from
// 30 December 1899 (day 0), the fraction being the time of day. The encoding is
// linear on both sides of day 0 (day -1 at noon is -0.5), so that subtracting
// two values always gives the difference in days.
namespace DateTime {

constexpr qint64 EpochJulianDay = 2415019;   // 30 December 1899

// The days the program's dates reach, those of its date controls: 1 January
// of the year 1 to 31 December 9999. A four-digit year leaves no room for more.
QDate firstDay();
QDate lastDay();
// The date itself, or the nearer end of that range (an invalid date: the last).
QDate clamped(const QDate &date);

double fromDate(const QDate &date);                 // midnight of that day
QDate toDate(double value);                          // the whole day the value falls in
double timeOfDay(double value);                      // the fraction, 0 <= f < 1
double withDate(double value, const QDate &date);    // replace the day, keep the time of day
int dayOfWeek(double value);                         // 1 = Sunday ... 7 = Saturday

// Formats with the program's date patterns in the interface language's locale:
// d dd m mm mmm mmmm yy yyyy ddd dddd, "/" for the date separator ("."),
// anything else literal. Month and weekday names start with a capital letter,
// as a Russian desktop shows them ("Январь", "Пн"; "January", "Mon").
QString format(const QString &pattern, double value);

// The short date format of the settings file and the date controls: dd.MM.yyyy.
QString shortDate(const QDate &date);
// A date as the interface shows it: shortDate() in Russian, the locale's
// short format with a four-digit year in English ("6/15/1976").
QString displayDate(const QDate &date);
// The same as a QDateTime pattern, for the date controls: "dd.MM.yyyy", "M/d/yyyy".
QString displayFormat();
// Parses a short date ("15.06.1976"; a single-digit day or month and a
// two-digit year are accepted as well). Invalid date when the text is none.
QDate parseShortDate(const QString &text);

QString monthName(int month);          // "Январь" ... "Декабрь" (interface language)
QString shortDayName(int qtDayOfWeek); // Qt numbering, 1 = Monday: "Пн" ... "Вс"

} // namespace DateTime
