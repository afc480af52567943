// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cycles.h"
#include "datetime.h"

#include <QtTest>

// Days lived and phases under both algorithms. The date controls keep their
// own times of day, so the current date lies this much later in its day than
// the birth date in its own.
class tst_Cycles : public QObject
{
    Q_OBJECT

private slots:
    void periods();
    void phases_data();
    void phases();
    void datedPair();
    void offsetChangesNoPhase();
};

namespace {

constexpr double TimeOffset = 0.0000302431;

QList<int> phasesOf(double D, const Cycles::Periods &p)
{
    return {Cycles::phase(D, p.phys), Cycles::phase(D, p.emo), Cycles::phase(D, p.intel)};
}

QString text(const QList<int> &phases)
{
    return QStringLiteral("%1 %2 %3").arg(phases[0]).arg(phases[1]).arg(phases[2]);
}

} // namespace

void tst_Cycles::periods()
{
    const Cycles::Periods s = Cycles::standardPeriods();
    QCOMPARE(s.phys, 23.0);
    QCOMPARE(s.emo, 28.0);
    QCOMPARE(s.intel, 33.0);
    // Exactly the doubles nearest to the decimals, not rounded ones.
    const Cycles::Periods p = Cycles::precisePeriods();
    QVERIFY(p.phys == 23.68843717);
    QVERIFY(p.emo == 28.4261246);
    QVERIFY(p.intel == 33.16381203);
}

void tst_Cycles::phases_data()
{
    QTest::addColumn<int>("wholeDays");
    QTest::addColumn<QList<int>>("standard");
    QTest::addColumn<QList<int>>("precise");

    QTest::newRow("birth day")        << 0     << QList<int>{0, 0, 0}       << QList<int>{0, 0, 0};
    QTest::newRow("one day")          << 1     << QList<int>{1, 1, 1}       << QList<int>{1, 1, 1};
    QTest::newRow("23 days")          << 23    << QList<int>{0, 23, 23}     << QList<int>{23, 23, 23};
    QTest::newRow("46 days")          << 46    << QList<int>{0, 18, 13}     << QList<int>{22, 18, 13};
    QTest::newRow("71 days, phys 24") << 71    << QList<int>{2, 15, 5}      << QList<int>{24, 14, 5};
    QTest::newRow("1000 days")        << 1000  << QList<int>{11, 20, 10}    << QList<int>{5, 5, 5};
    QTest::newRow("9152 days")        << 9152  << QList<int>{21, 24, 11}    << QList<int>{8, 27, 32};
    QTest::newRow("5 before birth")   << -5    << QList<int>{-5, -5, -5}    << QList<int>{-5, -5, -5};
    QTest::newRow("46 before birth")  << -46   << QList<int>{-23, -18, -13} << QList<int>{-22, -18, -13};
    QTest::newRow("759 before birth") << -759  << QList<int>{-23, -3, -33}  << QList<int>{-1, -20, -29};
}

void tst_Cycles::phases()
{
    QFETCH(int, wholeDays);
    QFETCH(QList<int>, standard);
    QFETCH(QList<int>, precise);

    const double D = wholeDays + TimeOffset;
    // The figure is the same whichever algorithm is chosen.
    QCOMPARE(Cycles::daysLived(D), std::int64_t(wholeDays));
    QCOMPARE(phasesOf(D, Cycles::standardPeriods()), standard);
    QCOMPARE(phasesOf(D, Cycles::precisePeriods()), precise);
}

// The two days of the main window's form, each with its control's time of day.
void tst_Cycles::datedPair()
{
    const double birth = DateTime::fromDate(QDate(1976, 6, 15)) + 0.5;
    const double current = DateTime::fromDate(QDate(2001, 7, 6)) + 0.5 + TimeOffset;
    const double D = current - birth;
    QCOMPARE(Cycles::daysLived(D), std::int64_t(9152));
    QCOMPARE(phasesOf(D, Cycles::standardPeriods()), (QList<int>{21, 24, 11}));
    QCOMPARE(phasesOf(D, Cycles::precisePeriods()), (QList<int>{8, 27, 32}));
}

// Up to a hundred years after birth the control times' small offset never
// tips a phase over: they are those of the whole-day difference.
void tst_Cycles::offsetChangesNoPhase()
{
    const Cycles::Periods sets[] = {Cycles::standardPeriods(), Cycles::precisePeriods()};
    for (const Cycles::Periods &p : sets) {
        for (int n = 0; n <= 36525; ++n) {
            const QList<int> whole = phasesOf(double(n), p);
            const QList<int> offset = phasesOf(n + TimeOffset, p);
            if (whole != offset)
                QFAIL(qPrintable(QStringLiteral("day %1, period %2: %3 instead of %4")
                                     .arg(n).arg(p.phys).arg(text(offset), text(whole))));
        }
    }
    // Under the standard algorithm that is the plain remainder.
    const Cycles::Periods s = Cycles::standardPeriods();
    for (int n = 0; n <= 36525; ++n) {
        const QList<int> expected{n % 23, n % 28, n % 33};
        if (phasesOf(n + TimeOffset, s) != expected)
            QFAIL(qPrintable(QStringLiteral("standard phases of day %1").arg(n)));
    }
}

QTEST_APPLESS_MAIN(tst_Cycles)
#include "tst_cycles.moc"
