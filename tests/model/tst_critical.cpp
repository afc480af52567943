// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "critical.h"

#include <QtTest>

#include <cmath>
#include <numbers>

using Cycles::Cycle;
using Critical::CycleSet;

Q_DECLARE_METATYPE(CycleSet)

// Critical days: the whole phases of the standard periods, the sine itself
// for both sets of periods over a century, a table of double and triple days
// worked out beforehand, and GNU gcal's own list for 2001.
class tst_Critical : public QObject
{
    Q_OBJECT

private slots:
    void standardPhases_data();
    void standardPhases();
    void agreesWithTheSineForACentury_data();
    void agreesWithTheSineForACentury();
    void rangeIsASliceOfTheWhole_data();
    void rangeIsASliceOfTheWhole();
    void beforeBirth();
    void doubleAndTripleDays_data();
    void doubleAndTripleDays();
    void doubleDaysOf2001AreTheTablesOnly();
    void agreesWithGcal();
};

namespace {

const QDate Birth(1976, 6, 15);
constexpr std::int64_t Century = 36525;

std::int64_t daysLived(const QDate &date)
{
    return Birth.daysTo(date);
}

// The sign of sin(2π × t / P) at t whole days, 0 where the sine is zero up to
// its rounding (the nearest a day comes to a zero without meeting it, over a
// century, is far larger).
int signAt(std::int64_t t, double period)
{
    const double s = std::sin(2.0 * std::numbers::pi * double(t) / period);
    return std::fabs(s) < 1e-9 ? 0 : (s > 0 ? 1 : -1);
}

// Critical by looking at the curve only: zero at the day's start, or of
// another sign at the next day's start that is not itself a zero.
bool criticalBySine(std::int64_t day, double period)
{
    const int here = signAt(day, period);
    const int next = signAt(day + 1, period);
    return day >= 0 && (here == 0 || (next != 0 && next != here));
}

QString text(CycleSet set)
{
    QStringList names;
    if (set.contains(Cycle::Physical))
        names << "physical";
    if (set.contains(Cycle::Emotional))
        names << "emotional";
    if (set.contains(Cycle::Intellectual))
        names << "intellectual";
    return names.join('+');
}

QString text(const std::vector<Critical::CriticalDay> &days)
{
    QStringList lines;
    for (const Critical::CriticalDay &day : days)
        lines << QStringLiteral("%1 %2").arg(day.daysLived).arg(text(day.cycles));
    return lines.join('\n');
}

struct KnownDay
{
    QDate date;
    bool precise;
    CycleSet cycles;
};

constexpr CycleSet PE{Cycle::Physical, Cycle::Emotional};
constexpr CycleSet PI{Cycle::Physical, Cycle::Intellectual};
constexpr CycleSet EI{Cycle::Emotional, Cycle::Intellectual};
constexpr CycleSet PEI{Cycle::Physical, Cycle::Emotional, Cycle::Intellectual};

// Double and triple days for a birth on 15 June 1976, found by walking the
// sines day by day in a separate script: every double day of 2001 under each
// algorithm, and the first triple days after the birth day.
const QList<KnownDay> &knownDays()
{
    static const QList<KnownDay> days{
        {QDate(2001, 2, 20), false, PE},  {QDate(2001, 4, 3), false, EI},
        {QDate(2001, 5, 23), false, PI},  {QDate(2001, 6, 26), false, PE},
        {QDate(2001, 9, 15), false, PI},  {QDate(2001, 10, 2), false, EI},
        {QDate(2001, 3, 1), true, PE},    {QDate(2001, 3, 13), true, PI},
        {QDate(2001, 3, 29), true, EI},   {QDate(2001, 5, 11), true, PE},
        {QDate(2001, 6, 4), true, PI},    {QDate(2001, 7, 7), true, EI},
        {QDate(2001, 7, 21), true, PE},   {QDate(2001, 8, 25), true, PI},
        {QDate(2001, 9, 30), true, PE},   {QDate(2001, 10, 14), true, EI},
        {QDate(2001, 11, 16), true, PI},  {QDate(2001, 12, 10), true, PE},
        {QDate(1976, 6, 15), false, PEI}, {QDate(1996, 3, 12), false, PEI},
        {QDate(1997, 12, 16), false, PEI}, {QDate(2003, 10, 14), false, PEI},
        {QDate(2005, 7, 19), false, PEI},
        {QDate(1976, 6, 15), true, PEI},  {QDate(1977, 10, 25), true, PEI},
        {QDate(1979, 3, 6), true, PEI},   {QDate(1980, 7, 16), true, PEI},
    };
    return days;
}

Cycles::Periods periodsOf(bool precise)
{
    return precise ? Cycles::precisePeriods() : Cycles::standardPeriods();
}

} // namespace

// The whole phases the faces rate: each repetition is critical at its start
// and on the day that holds its half period, whether that half falls at the
// day's start (28) or inside the day (11.5 and 16.5).
void tst_Critical::standardPhases_data()
{
    QTest::addColumn<int>("period");
    QTest::addColumn<QList<int>>("phases");
    QTest::newRow("physical 23")     << 23 << QList<int>{0, 11};
    QTest::newRow("emotional 28")    << 28 << QList<int>{0, 14};
    QTest::newRow("intellectual 33") << 33 << QList<int>{0, 16};
}

void tst_Critical::standardPhases()
{
    QFETCH(int, period);
    QFETCH(QList<int>, phases);
    for (std::int64_t day = 0; day < 40 * period; ++day) {
        const bool expected = phases.contains(int(day % period));
        if (Critical::isCritical(day, period) != expected)
            QFAIL(qPrintable(QStringLiteral("day %1 (phase %2): critical %3, expected %4")
                                 .arg(day).arg(day % period).arg(!expected).arg(expected)));
    }
}

// Every day of a century, under both algorithms, by the one-day question and
// by the range: the same days as the sine's own zeros and sign changes.
void tst_Critical::agreesWithTheSineForACentury_data()
{
    QTest::addColumn<bool>("precise");
    QTest::newRow("standard") << false;
    QTest::newRow("precise")  << true;
}

void tst_Critical::agreesWithTheSineForACentury()
{
    QFETCH(bool, precise);
    const Cycles::Periods periods = periodsOf(precise);

    std::vector<Critical::CriticalDay> bySine;
    for (std::int64_t day = 0; day <= Century; ++day) {
        CycleSet set;
        for (Cycle cycle : Cycles::All) {
            if (criticalBySine(day, Cycles::period(periods, cycle)))
                set.add(cycle);
        }
        QCOMPARE(Critical::cyclesOn(day, periods), set);
        if (!set.empty())
            bySine.push_back({day, set});
    }
    const std::vector<Critical::CriticalDay> range = Critical::criticalDays(0, Century, periods);
    QCOMPARE(text(range), text(bySine));
    // One day for each zero k × P / 2 before the end of the last day, and not
    // one more.
    std::size_t zeros = 0;
    for (const Critical::CriticalDay &day : range)
        zeros += std::size_t(day.cycles.count());
    std::size_t halves = 0;
    for (Cycle cycle : Cycles::All)
        halves += std::size_t(std::ceil(2.0 * (Century + 1) / Cycles::period(periods, cycle)));
    QCOMPARE(zeros, halves);
}

// Any window of days gives exactly the days of the whole list that fall in
// it, its ends included: the step from zero to zero finds its first zero
// wherever the window starts.
void tst_Critical::rangeIsASliceOfTheWhole_data()
{
    agreesWithTheSineForACentury_data();
}

void tst_Critical::rangeIsASliceOfTheWhole()
{
    QFETCH(bool, precise);
    const Cycles::Periods periods = periodsOf(precise);
    const std::vector<Critical::CriticalDay> whole = Critical::criticalDays(0, 2000, periods);
    for (std::int64_t first = 0; first <= 1000; ++first) {
        for (std::int64_t length : {0, 1, 11, 12, 30, 365}) {
            const std::int64_t last = first + length;
            std::vector<Critical::CriticalDay> expected;
            for (const Critical::CriticalDay &day : whole) {
                if (first <= day.daysLived && day.daysLived <= last)
                    expected.push_back(day);
            }
            const std::vector<Critical::CriticalDay> got = Critical::criticalDays(first, last, periods);
            if (got != expected)
                QFAIL(qPrintable(QStringLiteral("days %1 to %2:\n%3\nexpected:\n%4")
                                     .arg(first).arg(last).arg(text(got), text(expected))));
        }
    }
}

// The cycles start at birth: nothing before it, all three on the day itself,
// and a window reaching back before birth starts at the birth day.
void tst_Critical::beforeBirth()
{
    for (bool precise : {false, true}) {
        const Cycles::Periods periods = periodsOf(precise);
        for (std::int64_t day = -800; day < 0; ++day)
            QVERIFY2(Critical::cyclesOn(day, periods).empty(), qPrintable(QString::number(day)));
        QCOMPARE(Critical::cyclesOn(0, periods), PEI);
        QCOMPARE(Critical::kind(Critical::cyclesOn(0, periods)), Critical::Kind::Triple);
        QVERIFY(Critical::criticalDays(-800, -1, periods).empty());
        const std::vector<Critical::CriticalDay> from = Critical::criticalDays(-800, 30, periods);
        QVERIFY(!from.empty());
        QCOMPARE(from.front(), (Critical::CriticalDay{0, PEI}));
        QCOMPARE(from, Critical::criticalDays(0, 30, periods));
        // An empty window.
        QVERIFY(Critical::criticalDays(30, 29, periods).empty());
    }
}

void tst_Critical::doubleAndTripleDays_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<bool>("precise");
    QTest::addColumn<CycleSet>("cycles");
    for (const KnownDay &day : knownDays()) {
        QTest::addRow("%s %s", qPrintable(day.date.toString(Qt::ISODate)), day.precise ? "precise" : "standard")
            << day.date << day.precise << day.cycles;
    }
}

void tst_Critical::doubleAndTripleDays()
{
    QFETCH(QDate, date);
    QFETCH(bool, precise);
    QFETCH(CycleSet, cycles);
    const std::int64_t day = daysLived(date);
    const CycleSet got = Critical::cyclesOn(day, periodsOf(precise));
    QCOMPARE(text(got), text(cycles));
    QCOMPARE(int(Critical::kind(got)), cycles.count());
    QCOMPARE(Critical::criticalDays(day, day, periodsOf(precise)),
             (std::vector<Critical::CriticalDay>{{day, cycles}}));
}

// The table holds every double and triple day of 2001: the range finds no
// other.
void tst_Critical::doubleDaysOf2001AreTheTablesOnly()
{
    for (bool precise : {false, true}) {
        QStringList expected;
        for (const KnownDay &day : knownDays()) {
            if (day.precise == precise && day.date.year() == 2001)
                expected << QStringLiteral("%1 %2").arg(day.date.toString(Qt::ISODate), text(day.cycles));
        }
        QStringList got;
        for (const Critical::CriticalDay &day :
             Critical::criticalDays(daysLived(QDate(2001, 1, 1)), daysLived(QDate(2001, 12, 31)), periodsOf(precise))) {
            if (Critical::kind(day.cycles) >= Critical::Kind::Double)
                got << QStringLiteral("%1 %2").arg(Birth.addDays(day.daysLived).toString(Qt::ISODate), text(day.cycles));
        }
        QCOMPARE(got, expected);
    }
}

namespace {

// One day of gcal's biorhythm text: its count of critical cycles and the
// three cycles' values in percent.
struct GcalDay
{
    int critical = 0;
    int percent[3] = {};   // physical, emotional, intellectual
};

// gcal's fixed-date list of the biorhythm text for the birth date, for one
// month (month 1 to 12) or a whole year (month 0), keyed by ISO date.
QMap<QString, GcalDay> runGcal(const QTemporaryDir &dir, int year, int month)
{
    QProcess gcal;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", dir.path());   // none of the user's own gcal files
    env.remove("GCAL");
    env.remove("GCAL_DATE_FORMAT");
    gcal.setProcessEnvironment(env);
    // Named from the current folder: gcal reads a "_" in a resource file's
    // path as a space (the temporary folder's name has one) and looks for a
    // bare name in the home folder, not the current one.
    gcal.setWorkingDirectory(dir.path());
    QStringList args{"-f./bio.rc", "-u", "-x", "-H", "no",
                     "--date-format=%>04*Y-%>02*M-%>02*D%1%2"};
    args << (month == 0 ? QStringList{"-cy", QString::number(year)}
                        : QStringList{"-cm", QString::number(month), QString::number(year)});
    gcal.start("gcal", args);
    if (!gcal.waitForFinished(60000) || gcal.exitStatus() != QProcess::NormalExit || gcal.exitCode() != 0)
        return {};

    // 2001-01-05: 1! 0+ 0- , Emo=+078%- Int=-091%+ Phy=+000%+
    static const QRegularExpression line(
        R"(^(\d{4}-\d\d-\d\d): (\d)! \d\+ \d- , Emo=([+-]\d+)%. Int=([+-]\d+)%. Phy=([+-]\d+)%.$)");
    QMap<QString, GcalDay> days;
    for (const QString &text : QString::fromUtf8(gcal.readAllStandardOutput()).split('\n')) {
        const QRegularExpressionMatch m = line.match(text.trimmed());
        if (!m.hasMatch())
            continue;
        GcalDay day;
        day.critical = m.captured(2).toInt();
        day.percent[int(Cycle::Physical)] = m.captured(5).toInt();
        day.percent[int(Cycle::Emotional)] = m.captured(3).toInt();
        day.percent[int(Cycle::Intellectual)] = m.captured(4).toInt();
        days.insert(m.captured(1), day);
    }
    return days;
}

int sign(int value)
{
    return (value > 0) - (value < 0);
}

} // namespace

// gcal, an independent program, for a birth on 15 June 1976 through 2001.
// gcal marks the first day whose start lies at or after a zero; this model
// the day that holds it. So each of our critical days is gcal's too where the
// zero lies at the day's start (2 × phase a multiple of the period), and
// gcal's day is the next one where the zero lies inside our day. Checked
// against gcal's own count of critical cycles for each day, and cycle by
// cycle against its values: a zero, or a sign other than the day before.
void tst_Critical::agreesWithGcal()
{
    if (QStandardPaths::findExecutable("gcal").isEmpty())
        QSKIP("gcal is not installed (scripts/setup.sh installs it)");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile rc(dir.filePath("bio.rc"));
    QVERIFY(rc.open(QIODevice::WriteOnly));
    rc.write("0*d1#999 %,19760615\n");
    rc.close();

    QMap<QString, GcalDay> gcal = runGcal(dir, 2001, 0);
    QCOMPARE(gcal.size(), 365);
    const QMap<QString, GcalDay> december = runGcal(dir, 2000, 12);
    QVERIFY(december.contains("2000-12-31"));
    gcal.insert("2000-12-31", december.value("2000-12-31"));

    const Cycles::Periods periods = Cycles::standardPeriods();
    const std::int64_t first = daysLived(QDate(2001, 1, 1));
    const std::int64_t last = daysLived(QDate(2001, 12, 31));
    // Our days from the day before the year, as gcal would mark them.
    QMap<std::int64_t, CycleSet> gcalRule;
    int shifted = 0;
    for (const Critical::CriticalDay &day : Critical::criticalDays(first - 1, last, periods)) {
        for (Cycle cycle : Cycles::All) {
            if (!day.cycles.contains(cycle))
                continue;
            const int period = Cycles::wholeLength(cycle);
            const bool zeroAtStart = (2 * day.daysLived) % period == 0;
            const std::int64_t marked = zeroAtStart ? day.daysLived : day.daysLived + 1;
            shifted += zeroAtStart ? 0 : 1;
            gcalRule[marked].add(cycle);
        }
    }
    QVERIFY(shifted > 0);

    int criticalDays = 0;
    for (std::int64_t day = first; day <= last; ++day) {
        const QString date = Birth.addDays(day).toString(Qt::ISODate);
        const QString before = Birth.addDays(day - 1).toString(Qt::ISODate);
        QVERIFY2(gcal.contains(date), qPrintable(date));
        const GcalDay g = gcal.value(date);
        CycleSet byValues;
        for (Cycle cycle : Cycles::All) {
            const int value = g.percent[int(cycle)];
            const int previous = gcal.value(before).percent[int(cycle)];
            if (value == 0 || (previous != 0 && sign(value) != sign(previous)))
                byValues.add(cycle);
        }
        const CycleSet expected = gcalRule.value(day);
        QVERIFY2(g.critical == expected.count(),
                 qPrintable(QStringLiteral("%1: gcal counts %2, the rule gives %3").arg(date).arg(g.critical).arg(text(expected))));
        QVERIFY2(byValues == expected,
                 qPrintable(QStringLiteral("%1: gcal's values cross in %2, the rule gives %3").arg(date, text(byValues), text(expected))));
        criticalDays += g.critical > 0;
    }
    // A year of three cycles has some 60 critical days.
    QVERIFY2(criticalDays > 50, qPrintable(QString::number(criticalDays)));
}

QTEST_GUILESS_MAIN(tst_Critical)
#include "tst_critical.moc"
