// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rounding.h"

#include <QtTest>
#include <cfenv>

class tst_Rounding : public QObject
{
    Q_OBJECT
private slots:
    void round_data();
    void round();
    void startRestoresHalfToEven();
    void trunc_data();
    void trunc();
};

// Numbers ending in .5 are exact in binary here, so those rows are real ties and go to the even
// neighbour: 2.5 lies between 2 and 3 and gives 2, 3.5 gives 4. Rounding halves up would fail the
// first, cutting the fraction off the second.
void tst_Rounding::round_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<qint64>("rounded");
    QTest::newRow("2.5 to even 2") << 2.5 << qint64(2);
    QTest::newRow("3.5 to even 4") << 3.5 << qint64(4);
    QTest::newRow("180.5") << 180.5 << qint64(180);
    QTest::newRow("12.5, day width") << 12.5 << qint64(12);
    QTest::newRow("64.5, chart row") << 64.5 << qint64(64);
    QTest::newRow("60.5, half-amplitude") << 60.5 << qint64(60);
    QTest::newRow("276.5, page centre") << 276.5 << qint64(276);
    QTest::newRow("-2.5") << -2.5 << qint64(-2);
    QTest::newRow("-3.5") << -3.5 << qint64(-4);
    QTest::newRow("0.5") << 0.5 << qint64(0);
    // The integer has no negative zero, so the result is plain 0.
    QTest::newRow("-0.5") << -0.5 << qint64(0);
    QTest::newRow("just above a half") << 2.5000001 << qint64(3);
    QTest::newRow("just below a half") << 3.4999999 << qint64(3);
    QTest::newRow("negative fraction") << -1.7 << qint64(-2);
    QTest::newRow("days lived") << 9152.0000302431 << qint64(9152);
    // 5000000000 is more than 32 bits can hold, so a narrower step on the way would lose it.
    QTest::newRow("beyond 32 bits") << 5000000000.5 << qint64(5000000000);
}

void tst_Rounding::round()
{
    QFETCH(double, value);
    QFETCH(qint64, rounded);
    QCOMPARE(qint64(Round(value)), rounded);
}

void tst_Rounding::startRestoresHalfToEven()
{
    // A mode left changed before the program's start is set right by it.
    std::fesetround(FE_UPWARD);
    useHalfToEvenRounding();
    // The mode and the results are collected first and compared only after the mode is set back: a
    // failing QCOMPARE returns at once and would leave a changed mode to the tests that follow.
    // Rounding upward would turn 2.2 into 3.
    const int mode = std::fegetround();
    const qint64 a = Round(2.5), b = Round(-2.5), c = Round(2.2);
    std::fesetround(FE_TONEAREST);
    QCOMPARE(mode, FE_TONEAREST);
    QCOMPARE(a, qint64(2));
    QCOMPARE(b, qint64(-2));
    QCOMPARE(c, qint64(2));
}

void tst_Rounding::trunc_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<qint64>("truncated");
    QTest::newRow("-1.7 toward zero") << -1.7 << qint64(-1);
    QTest::newRow("1.7") << 1.7 << qint64(1);
    // Rounding down would give -1 here.
    QTest::newRow("-0.2") << -0.2 << qint64(0);
    QTest::newRow("whole") << 23.0 << qint64(23);
    // The quotient is about 397.96, so rounding to the nearest would give 398.
    QTest::newRow("phase") << 9152.99 / 23.0 << qint64(397);
}

void tst_Rounding::trunc()
{
    QFETCH(double, value);
    QFETCH(qint64, truncated);
    QCOMPARE(qint64(Trunc(value)), truncated);
}

QTEST_MAIN(tst_Rounding)
#include "tst_rounding.moc"
