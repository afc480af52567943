// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datetime.h"

#include <QtTest>

// Checks the conversions between a date-time held as a double and calendar dates, names and text.
// The whole part of such a value counts days from 30 December 1899 and the fraction is the time of
// day, also before day 0, where the day is found by rounding down. Most slots come in pairs: Qt
// Test runs the one ending in _data first and then calls its partner once per row. Rows built with
// fromDate() lean on that conversion, which days() checks on its own.
class tst_DateTime : public QObject
{
    Q_OBJECT
private slots:
    void days_data();
    void days();
    void withDateKeepsTheFraction_data();
    void withDateKeepsTheFraction();
    void formValuesDifferByTheirTimesOfDay();
    void format_data();
    void format();
    void monthNames_data();
    void monthNames();
    void shortDayNames_data();
    void shortDayNames();
    void shortDate_data();
    void shortDate();
    void parseShortDate_data();
    void parseShortDate();
};

void tst_DateTime::days_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QDate>("date");        // the whole day the value falls in
    QTest::addColumn<double>("timeOfDay");
    QTest::addColumn<int>("dayOfWeek");     // 1 = Sunday
    QTest::newRow("day 0") << 0.0 << QDate(1899, 12, 30) << 0.0 << 7;
    QTest::newRow("1 January 1900") << 2.0 << QDate(1900, 1, 1) << 0.0 << 2;
    QTest::newRow("birth date of the form") << 27926.5044569444 << QDate(1976, 6, 15) << 0.5044569444 << 3;
    QTest::newRow("current date of the form") << 37078.5044871875 << QDate(2001, 7, 6) << 0.5044871875 << 6;
    // -0.5 rounds down to day -1 with 0.5 left over, so it is noon on 29 December. Cutting towards
    // zero would give day 0 instead.
    QTest::newRow("noon the day before day 0") << -0.5 << QDate(1899, 12, 29) << 0.5 << 6;
    QTest::newRow("a quarter into day -1") << -0.75 << QDate(1899, 12, 29) << 0.25 << 6;
    QTest::newRow("a Sunday") << 45354.0 << QDate(2024, 3, 3) << 0.0 << 1;
    QTest::newRow("just before midnight") << 36526.999999 << QDate(2000, 1, 1) << 0.999999 << 7;
}

void tst_DateTime::days()
{
    QFETCH(double, value);
    QFETCH(QDate, date);
    QFETCH(double, timeOfDay);
    QFETCH(int, dayOfWeek);
    QCOMPARE(DateTime::toDate(value), date);
    // Subtracting the day from a value near 37078 leaves rounding noise in the last digits, so the
    // fraction is compared within 1e-9 of a day, under a tenth of a millisecond.
    QVERIFY(qAbs(DateTime::timeOfDay(value) - timeOfDay) < 1e-9);
    QCOMPARE(DateTime::dayOfWeek(value), dayOfWeek);
    // The way back gives midnight of the day, hence the rounded-down value: -0.75 must come back
    // as -1, not 0.
    QCOMPARE(DateTime::fromDate(date), std::floor(value));
}

void tst_DateTime::withDateKeepsTheFraction_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<double>("expected");
    QTest::newRow("birth value to the current day") << 27926.5044569444 << QDate(2001, 7, 6) << 37078.5044569444;
    QTest::newRow("current value to the birth day") << 37078.5044871875 << QDate(1976, 6, 15) << 27926.5044871875;
    QTest::newRow("current value to a later day") << 37078.5044871875 << QDate(2001, 7, 7) << 37079.5044871875;
    // 29 December 1899 is day -1, and -1 + 0.5044569444 = -0.4955430556: the time of day is added
    // even to a negative day.
    QTest::newRow("to before day 0") << 27926.5044569444 << QDate(1899, 12, 29) << -0.4955430556;
    // -0.25 is day -1 at 0.75, so the result is 36526 + 0.75. Taking the fraction as -0.25 would
    // land on the day before.
    QTest::newRow("from before day 0") << -0.25 << QDate(2000, 1, 1) << 36526.75;
    QTest::newRow("midnight stays midnight") << 100.0 << QDate(1976, 6, 15) << 27926.0;
}

void tst_DateTime::withDateKeepsTheFraction()
{
    QFETCH(double, value);
    QFETCH(QDate, date);
    QFETCH(double, expected);
    const double result = DateTime::withDate(value, date);
    // The message prints ten decimals because QString::number() gives six significant digits by
    // default, which would hide a failure of this size.
    QVERIFY2(qAbs(result - expected) < 1e-9, qPrintable(QString::number(result, 'f', 10)));
    // Adding the fraction must not carry the value over into a neighbouring day.
    QCOMPARE(DateTime::toDate(result), date);
}

void tst_DateTime::formValuesDifferByTheirTimesOfDay()
{
    // Whatever days the two controls show, their difference exceeds the whole
    // days by the 2.613 seconds between their times of day.
    const double birth = DateTime::withDate(27926.5044569444, QDate(1980, 2, 29));
    const double current = DateTime::withDate(37078.5044871875, QDate(2024, 3, 3));
    // daysTo() counts whole days with no time of day, so it is the yardstick the difference of the
    // two doubles is held against.
    const double wholeDays = QDate(1980, 2, 29).daysTo(QDate(2024, 3, 3));
    QVERIFY(qAbs((current - birth) - wholeDays - 0.0000302431) < 1e-9);
}

void tst_DateTime::format_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    const double june15 = 27926.5044569444;   // Tuesday 15 June 1976
    const double july6 = 37078.5044871875;    // Friday 6 July 2001
    // Three y's give the full year as four do, and each slash in the pattern comes out as a dot.
    QTest::newRow("short date") << "dd/mm/yyy" << june15 << "15.06.1976";
    QTest::newRow("short date, single digits") << "dd/mm/yyy" << july6 << "06.07.2001";
    // Four digits even for a small year: 100 is padded to 0100.
    QTest::newRow("short date, year 100") << "dd/mm/yyyy" << DateTime::fromDate(QDate(100, 1, 1)) << "01.01.0100";
    QTest::newRow("day") << "d" << july6 << "6";
    QTest::newRow("two-digit day") << "d" << june15 << "15";
    QTest::newRow("month") << "m" << july6 << "7";
    QTest::newRow("year") << "yyyy" << june15 << "1976";
    QTest::newRow("two-digit year") << "yy" << DateTime::fromDate(QDate(2005, 1, 1)) << "05";
    QTest::newRow("month name") << "mmmm" << june15 << "Июнь";
    QTest::newRow("month name, July") << "mmmm" << july6 << "Июль";
    QTest::newRow("weekday, Tuesday") << "ddd" << june15 << "Вт";
    QTest::newRow("weekday, Friday") << "ddd" << july6 << "Пт";
    QTest::newRow("weekday, Sunday") << "ddd" << 45354.0 << "Вс";
    QTest::newRow("weekday, day 0") << "ddd" << 0.0 << "Сб";
    // -0.5 lies in 29 December 1899, a Friday. Day 0 itself, one row up, is a Saturday.
    QTest::newRow("weekday before day 0") << "ddd" << -0.5 << "Пт";
    QTest::newRow("long weekday") << "dddd" << june15 << "Вторник";
    QTest::newRow("upper-case pattern") << "DD/MM/YYYY" << june15 << "15.06.1976";
    // Blanks pass through unchanged, and the month keeps the same form it has when it stands
    // alone.
    QTest::newRow("literal text between") << "d mmmm yyyy" << june15 << "15 Июнь 1976";
}

void tst_DateTime::format()
{
    QFETCH(QString, pattern);
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(DateTime::format(pattern, value), text);
}

void tst_DateTime::monthNames_data()
{
    QTest::addColumn<int>("month");
    QTest::addColumn<QString>("name");
    const char *names[] = {"Январь", "Февраль", "Март", "Апрель", "Май", "Июнь",
                           "Июль", "Август", "Сентябрь", "Октябрь", "Ноябрь", "Декабрь"};
    // Months count from 1 and the array from 0, hence m - 1.
    for (int m = 1; m <= 12; ++m)
        QTest::addRow("%d", m) << m << QString::fromUtf8(names[m - 1]);
}

void tst_DateTime::monthNames()
{
    QFETCH(int, month);
    QFETCH(QString, name);
    QCOMPARE(DateTime::monthName(month), name);
    // The 28th exists in every month, so no row can build an invalid date. The name must be the
    // same by number and through a pattern.
    QCOMPARE(DateTime::format(QStringLiteral("mmmm"), DateTime::fromDate(QDate(2023, month, 28))), name);
}

void tst_DateTime::shortDayNames_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("dayOfWeek");
    QTest::newRow("Monday") << QDate(2024, 9, 2) << "Пн" << 2;
    QTest::newRow("Tuesday") << QDate(2024, 9, 3) << "Вт" << 3;
    QTest::newRow("Wednesday") << QDate(2024, 9, 4) << "Ср" << 4;
    QTest::newRow("Thursday") << QDate(2024, 9, 5) << "Чт" << 5;
    QTest::newRow("Friday") << QDate(2024, 9, 6) << "Пт" << 6;
    QTest::newRow("Saturday") << QDate(2024, 9, 7) << "Сб" << 7;
    QTest::newRow("Sunday") << QDate(2024, 9, 8) << "Вс" << 1;
}

void tst_DateTime::shortDayNames()
{
    QFETCH(QDate, date);
    QFETCH(QString, name);
    QFETCH(int, dayOfWeek);
    // Two numberings meet here: QDate::dayOfWeek() runs from Monday = 1 to Sunday = 7, while
    // DateTime::dayOfWeek() starts at Sunday = 1. Sunday 8 September 2024 is 7 for shortDayName()
    // and 1 in the last check.
    QCOMPARE(DateTime::shortDayName(date.dayOfWeek()), name);
    // 0.9 is late evening: rounding to the nearest day instead of down would give the next day's
    // name.
    QCOMPARE(DateTime::format(QStringLiteral("ddd"), DateTime::fromDate(date) + 0.9), name);
    QCOMPARE(DateTime::dayOfWeek(DateTime::fromDate(date) + 0.9), dayOfWeek);
}

void tst_DateTime::shortDate_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("text");
    QTest::newRow("two-digit parts") << QDate(1976, 6, 15) << "15.06.1976";
    QTest::newRow("leading zeros") << QDate(2001, 7, 6) << "06.07.2001";
    QTest::newRow("year 100") << QDate(100, 1, 1) << "01.01.0100";
    QTest::newRow("year 9999") << QDate(9999, 12, 31) << "31.12.9999";
}

void tst_DateTime::shortDate()
{
    QFETCH(QDate, date);
    QFETCH(QString, text);
    QCOMPARE(DateTime::shortDate(date), text);
    // What shortDate() writes parseShortDate() must read back, down to year 100, whose leading
    // zero keeps it from being taken as a two-digit year.
    QCOMPARE(DateTime::parseShortDate(text), date);
}

void tst_DateTime::parseShortDate_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date");   // invalid: spells no date
    QTest::newRow("full") << "15.06.1976" << QDate(1976, 6, 15);
    QTest::newRow("single digits") << "6.7.2001" << QDate(2001, 7, 6);
    // A two-digit year is placed in a century: 76 becomes 1976, while 05 in the next row becomes
    // 2005.
    QTest::newRow("two-digit year, last century") << "15.06.76" << QDate(1976, 6, 15);
    QTest::newRow("two-digit year, this century") << "01.02.05" << QDate(2005, 2, 1);
    QTest::newRow("surrounding blanks") << " 15.06.1976 " << QDate(1976, 6, 15);
    QTest::newRow("leap day") << "29.02.2000" << QDate(2000, 2, 29);
    QTest::newRow("empty") << "" << QDate();
    // A day the month does not have is refused, not carried over into March.
    QTest::newRow("31 February") << "31.02.2001" << QDate();
    QTest::newRow("29 February of a common year") << "29.02.2001" << QDate();
    QTest::newRow("month 13") << "15.13.2001" << QDate();
    QTest::newRow("day 0") << "00.06.2001" << QDate();
    QTest::newRow("letters") << "abc" << QDate();
    QTest::newRow("letters in a part") << "15.jun.1976" << QDate();
    // Slashes are refused although format() patterns are written with them: the text form uses
    // dots.
    QTest::newRow("slashes") << "15/06/1976" << QDate();
    QTest::newRow("no year") << "15.06." << QDate();
    QTest::newRow("four parts") << "15.06.1976.1" << QDate();
}

void tst_DateTime::parseShortDate()
{
    QFETCH(QString, text);
    QFETCH(QDate, date);
    // Rows that spell no date expect QDate(), so a refused text must come back as an invalid date.
    QCOMPARE(DateTime::parseShortDate(text), date);
}

QTEST_MAIN(tst_DateTime)
#include "tst_datetime.moc"
