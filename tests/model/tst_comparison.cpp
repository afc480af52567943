// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "comparison.h"

#include <QtTest>

// Two persons compared: the share in phase of each cycle and their average,
// under both algorithms. The expected values were worked out beforehand to
// four decimals.
class tst_Comparison : public QObject
{
    Q_OBJECT

private slots:
    void shares_data();
    void shares();
};

// Qt Test calls this before shares() and runs shares() once for each row. The expected shares
// follow 100 × |cos(π × difference / period)|: 7 days over a period of 28 is cos 45°, so 70.7107.
void tst_Comparison::shares_data()
{
    // The rows must stream exactly these types in this order, hence qint64(7) and not a plain 7,
    // and shares() fetches the columns by these names.
    QTest::addColumn<qint64>("difference");
    QTest::addColumn<bool>("precise");
    QTest::addColumn<QList<double>>("expected");   // physical, emotional, intellectual, average

    QTest::newRow("same day")               << qint64(0)     << false << QList<double>{100, 100, 100, 100};
    QTest::newRow("same day, precise")      << qint64(0)     << true  << QList<double>{100, 100, 100, 100};
    QTest::newRow("a quarter emotional")    << qint64(7)     << false << QList<double>{57.6680, 70.7107, 78.6053, 68.9947};
    // Half of 28 days apart is cos 90°, the lowest share there is: zero, not a negative value.
    QTest::newRow("opposite emotional")     << qint64(14)    << false << QList<double>{33.4880, 0.0, 23.5759, 19.0213};
    QTest::newRow("14 days, precise")       << qint64(14)    << true  << QList<double>{28.2024, 2.3545, 24.2152, 18.2573};
    // For 23 days over 23 the cosine is -1 and the share still 100, so its sign must not count.
    QTest::newRow("one physical period")    << qint64(23)    << false << QList<double>{100, 84.6724, 58.0057, 80.8927};
    // Who is the elder makes no difference: the same values as the row above.
    QTest::newRow("younger by 23 days")     << qint64(-23)   << false << QList<double>{100, 84.6724, 58.0057, 80.8927};
    QTest::newRow("23 days, precise")       << qint64(23)    << true  << QList<double>{99.5835, 82.5514, 57.1213, 79.7521};
    QTest::newRow("1000 days")              << qint64(1000)  << false << QList<double>{6.8242, 62.3490, 58.0057, 42.3930};
    QTest::newRow("1000 days, precise")     << qint64(1000)  << true  << QList<double>{78.1042, 84.6162, 88.6181, 83.7795};
    // 15.06.1976 and 01.03.1980.
    QTest::newRow("1355 days")              << qint64(1355)  << false << QList<double>{96.2917, 33.0279, 98.1929, 75.8375};
    QTest::newRow("1355 days, precise")     << qint64(1355)  << true  << QList<double>{80.7346, 50.2046, 90.1846, 73.7080};
    // 23 × 28 × 33: every standard cycle back in step, the precise ones not.
    QTest::newRow("all three periods")      << qint64(21252) << false << QList<double>{100, 100, 100, 100};
    QTest::newRow("21252 days, precise")    << qint64(21252) << true  << QList<double>{89.5856, 37.4356, 84.2596, 70.4270};
}

void tst_Comparison::shares()
{
    QFETCH(qint64, difference);
    QFETCH(bool, precise);
    QFETCH(QList<double>, expected);

    const Cycles::Periods periods = precise ? Cycles::precisePeriods() : Cycles::standardPeriods();
    const Comparison::Shares shares = Comparison::compare(difference, periods);
    // In the order of the expected column, since the loop compares by position.
    const QList<double> got{shares.of(Cycles::Cycle::Physical), shares.of(Cycles::Cycle::Emotional),
                            shares.of(Cycles::Cycle::Intellectual), shares.average};
    // The expected values are rounded to four decimals and so up to 0.00005 off; 1e-4 leaves room
    // for that and little more.
    for (int i = 0; i < 4; ++i) {
        QVERIFY2(std::fabs(got[i] - expected[i]) < 1e-4,
                 qPrintable(QStringLiteral("value %1: %2, expected %3").arg(i).arg(got[i], 0, 'f', 6).arg(expected[i])));
    }
}

QTEST_GUILESS_MAIN(tst_Comparison)
#include "tst_comparison.moc"
