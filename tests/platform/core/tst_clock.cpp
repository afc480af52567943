// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Today as the program sees it: the clock's day, kept within the days the
// date controls hold.
#include "clock.h"

#include <QtTest>

class tst_Clock : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { Clock::setToday(std::nullopt); }
    void todayStaysWithinTheDates_data();
    void todayStaysWithinTheDates();
};

void tst_Clock::todayStaysWithinTheDates_data()
{
    QTest::addColumn<QDate>("clock");
    QTest::addColumn<QDate>("today");
    QTest::newRow("an ordinary day") << QDate(2026, 12, 16) << QDate(2026, 12, 16);
    QTest::newRow("the last day") << QDate(9999, 12, 31) << QDate(9999, 12, 31);
    QTest::newRow("the day after") << QDate(10000, 1, 1) << QDate(9999, 12, 31);
    QTest::newRow("far beyond") << QDate(123456, 7, 8) << QDate(9999, 12, 31);
    QTest::newRow("the first day") << QDate(1, 1, 1) << QDate(1, 1, 1);
    QTest::newRow("before it") << QDate(-1, 12, 31) << QDate(1, 1, 1);
}

void tst_Clock::todayStaysWithinTheDates()
{
    QFETCH(QDate, clock);
    QFETCH(QDate, today);
    Clock::setToday(clock);
    QCOMPARE(Clock::today(), today);
}

QTEST_MAIN(tst_Clock)
#include "tst_clock.moc"
