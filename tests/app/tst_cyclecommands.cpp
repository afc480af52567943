// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The command line's --critical and --compare, run as the built program with
// a settings folder of its own: the days and shares against values worked
// out apart from the program, the rule --help and the manual page state
// against the days listed, the default range under a fixed clock, and the
// command lines and values refused.
#include "comparisonreport.h"
#include "criticalcalendar.h"
#include "icalendarcheck.h"
#include "programrun.h"
#include "testfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <unistd.h>

namespace {

// Ивана in line 1, Ольга in line 2 and selected; the standard periods.
const QByteArray TwoPersons =
    "[Kol_Vo]\ncount=2\nchecked=1\nline=1\n[alg]\nalgoritm_easy=1\nalgoritm_hard=0\n"
    "[Fio]\nBirth1=15.06.1976\nFIO1=Иван Петров\nBirth_year1=1976\n"
    "Birth2=27.08.2001\nFIO2=Ольга\nBirth_year2=2001\n";
// QByteArray::replace edits in place, so it works on a copy and TwoPersons stays as it is. A text
// not found is left unchanged without an error: the two algorithm lines must stay adjacent and
// spelled this way, or the "precise" settings silently become the standard ones.
const QByteArray TwoPersonsPrecise =
    QByteArray(TwoPersons).replace("algoritm_easy=1\nalgoritm_hard=0", "algoritm_easy=0\nalgoritm_hard=1");

using Result = ProgramRun::Result;

// libfaketime's library, empty when the package is not installed.
QString fakeTimeLibrary()
{
    // The folder under /usr/lib differs by architecture (x86_64-linux-gnu, for one), so each
    // folder there is tried and the first that holds the library wins.
    for (const QString &dir : QDir("/usr/lib").entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (QFileInfo::exists("/usr/lib/" + dir + "/faketime/libfaketime.so.1"))
            return "/usr/lib/" + dir + "/faketime/libfaketime.so.1";
    // An empty result makes criticalDefaultRange skip instead of fail.
    return {};
}



// The same index means the same cycle in CycleKeys and CycleWords. scriptFormats also uses it for
// the JSON "cycles" array and the CSV rows, so the order must stay the one the program prints.
const QStringList CycleKeys{"physical", "emotional", "intellectual"};
const QStringList CycleWords{"физический", "эмоциональный", "интеллектуальный"};

// What one run of the Python script gave. A caller tests code before it uses out.
struct ScriptCheck
{
    // Stays -1 when Python can't be started, crashes or runs past the time limit. No caller takes
    // -1 for success, so such a run can't pass as a good report.
    int code = -1;      // 77: python3-jsonschema is not installed
    // Kept as bytes because the csv mode prints JSON, which scriptFormats passes straight to
    // QJsonDocument.
    QByteArray out;
    QString err;
};

// tests/support/check_report.py on files written to a temporary folder.
ScriptCheck checkReport(const QString &mode, const QList<QByteArray> &files)
{
    // Declared before the process, so it is destroyed after it: the files are still there for as
    // long as the script can read them.
    QTemporaryDir dir;
    QStringList args{QStringLiteral(REPORT_CHECK_SCRIPT), mode};
    // The files are named 0, 1 and so on and passed in the order of the list. The order carries
    // meaning: the schema mode gets the schema first and the report second.
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString path = dir.filePath(QString::number(i));
        TestFiles::writeBytes(path, files.at(i));
        args << path;
    }
    QProcess p;
    // The system's own interpreter comes first, since distribution packages such as
    // python3-jsonschema install their modules for it. A python3 found through PATH is the
    // fallback.
    p.start(QFile::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3", args);
    ScriptCheck r;
    // A failed start also makes waitForFinished return false. The exit status is tested apart from
    // the exit code, because after a crash the code means nothing.
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit)
        return r;
    r.code = p.exitCode();
    r.out = p.readAllStandardOutput();
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// "2001-07-06" from "06.07.2001".
QString isoDate(const QString &text)
{
    // A text that doesn't fit the pattern gives an invalid date and so an empty string, which then
    // fails the comparison with a real date in the report.
    return QDate::fromString(text, "dd.MM.yyyy").toString(Qt::ISODate);
}

} // namespace

// Runs the built program on a private settings file and compares its exit status and both output
// streams with what each row expects. Before every row init() puts the folder back to TwoPersons,
// a test may then write other settings, and run() starts the program there. Later tests lean on
// output checked by earlier ones: the calendar and the script formats are compared with what
// --critical and the text reports print. Rows that should leave the settings alone read the file
// back afterwards.
class tst_CycleCommands : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this by its name before each data row, not just once for each test function.
    void init();

    // Qt Test pairs a test with its rows by name: criticalDays_data() fills the table and
    // criticalDays() runs once for each row. Renaming one of the two without the other parts them.
    void criticalDays_data();
    void criticalDays();
    void theStatedRuleIsTheOneListed();
    void criticalDefaultRange_data();
    void criticalDefaultRange();
    void compare_data();
    void compare();
    void percentRoundsHalfToEven_data();
    void percentRoundsHalfToEven();
    void refused_data();
    void refused();
    void calendar_data();
    void calendar();
    void calendarRefused_data();
    void calendarRefused();
    void scriptFormats_data();
    void scriptFormats();
    void outputFails_data();
    void outputFails();
    void readmeExamplesAreTrue();

private:
    // setup: what else the process gets before it starts (its standard output).
    Result run(const QStringList &args, const QProcessEnvironment &extra = {},
               const std::function<void(QProcess &)> &setup = {});
    // Must lie under the "config" folder that run() hands over as the settings folder. Otherwise
    // the tests would write one file and the program would read another.
    QString settingsPath() const { return m_dir.filePath("config/biorhythms/MY11.INI"); }

    // One folder for the whole test object, emptied between rows by init() and deleted with the
    // object.
    QTemporaryDir m_dir;
};

// Gives each row the same start. Without it a file or link left by one row would reach the next:
// the "hard" row of calendarRefused can't make its link while an out.ics from the "symbolic" row
// still exists.
void tst_CycleCommands::init()
{
    QVERIFY(m_dir.isValid());
    // Removes the folder itself along with its content. The mkpath below creates it again, so the
    // two steps belong together.
    QDir(m_dir.path()).removeRecursively();
    QVERIFY(QDir().mkpath(m_dir.filePath("config/biorhythms")));
    TestFiles::writeBytes(settingsPath(), TwoPersons);
}

Result tst_CycleCommands::run(const QStringList &args, const QProcessEnvironment &extra,
                              const std::function<void(QProcess &)> &setup)
{
    // BIORHYTHMS_PROGRAM, like the script, schema, manual and README paths further down, is a
    // string literal set at compile time; QStringLiteral accepts nothing else.
    return ProgramRun::run(QStringLiteral(BIORHYTHMS_PROGRAM), args, m_dir.filePath("config"), m_dir.path(),
                           extra, setup);
}

// The expected days are those on which k × P / 2 falls, worked out by hand
// and by a separate sign test of the sine.
void tst_CycleCommands::criticalDays_data()
{
    // Each row is a command line, the settings file it runs on and the exact standard output. An
    // empty expected text means that no day is listed, which is still a success with status 0.
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QString>("expected");
    // Counted from the birth as day 0, the physical days here are 0, 11, 23 and 34: half of 23 is
    // 11.5, and the moment falls within day 11. In the same way half of 33 gives day 16, while 28
    // halves exactly to 14.
    QTest::newRow("the first days of a life, by number") << QStringList{"--critical", "--person", "1", "--from", "1976-06-01", "--to", "1976-07-20"}
        << TwoPersons
        << "15.06.1976: физический, эмоциональный, интеллектуальный\n"
           "26.06.1976: физический\n"
           "29.06.1976: эмоциональный\n"
           "01.07.1976: интеллектуальный\n"
           "08.07.1976: физический\n"
           "13.07.1976: эмоциональный\n"
           "18.07.1976: интеллектуальный\n"
           "19.07.1976: физический\n";
    // 03.05.1977 is day 322, which is 14 × 23 and also 11 × 28 + 14, so two cycles share one line.
    // 11.05.1977 is day 330, or 10 × 33. It is also the last day asked for, which shows that --to
    // is inclusive.
    QTest::newRow("a double day, by name, dates as ДД.ММ.ГГГГ")
        << QStringList{"--critical", "--person", "Иван Петров", "--from", "26.4.1977", "--to", "11.05.1977"}
        << TwoPersons
        << "03.05.1977: физический, эмоциональный\n"
           "11.05.1977: интеллектуальный\n";
    // Without --person the settings choose Ольга. 20.12.2026 is her day 9246 = 402 × 23, and
    // 28.12.2026 is day 9254 = 330 × 28 + 14.
    QTest::newRow("the selected person") << QStringList{"--critical", "--from", "2026-12-16", "--to", "2027-01-31"}
        << TwoPersons
        << "20.12.2026: физический\n28.12.2026: эмоциональный\n30.12.2026: интеллектуальный\n"
           "31.12.2026: физический\n11.01.2027: эмоциональный\n12.01.2027: физический\n"
           "16.01.2027: интеллектуальный\n23.01.2027: физический\n25.01.2027: эмоциональный\n";
    // Shared by the next two rows: --precise on the standard settings and the precise algorithm
    // set in the file must list the same days.
    const QString precise = "24.12.2026: физический\n26.12.2026: эмоциональный, интеллектуальный\n"
                            "05.01.2027: физический\n09.01.2027: эмоциональный\n12.01.2027: интеллектуальный\n"
                            "17.01.2027: физический\n24.01.2027: эмоциональный\n28.01.2027: физический, интеллектуальный\n";
    QTest::newRow("precise by option") << QStringList{"--critical", "--precise", "--from", "2026-12-16", "--to", "2027-01-31"}
        << TwoPersons << precise;
    QTest::newRow("precise from the settings") << QStringList{"--critical", "--from", "2026-12-16", "--to", "2027-01-31"}
        << TwoPersonsPrecise << precise;
    // A range whose first and last day are equal holds one day. Day 0 is critical in all three
    // cycles.
    QTest::newRow("one day, the birth day") << QStringList{"--critical", "--person", "2", "--from", "2001-08-27", "--to", "2001-08-27"}
        << TwoPersons << "27.08.2001: физический, эмоциональный, интеллектуальный\n";
    // Ends the day before the birth, so even a long range gives nothing.
    QTest::newRow("before the birth: none") << QStringList{"--critical", "--person", "2", "--from", "0100-01-01", "--to", "2001-08-26"}
        << TwoPersons << QString();
    // Covers days 1 to 10. The first critical day after the birth is day 11, 07.09.2001, just past
    // the end.
    QTest::newRow("a day that is none") << QStringList{"--critical", "--person", "2", "--from", "2001-08-28", "--to", "2001-09-06"}
        << TwoPersons << QString();
}

void tst_CycleCommands::criticalDays()
{
    QFETCH(QStringList, args);
    QFETCH(QByteArray, settings);
    QFETCH(QString, expected);
    // Replaces the file init() wrote, since some rows need the precise settings.
    TestFiles::writeBytes(settingsPath(), settings);
    const Result r = run(args);
    // Standard error is compared first, so that a failed run shows the program's own message and
    // not just a wrong status.
    QCOMPARE(r.err, QString());
    QCOMPARE(r.code, 0);
    QCOMPARE(r.out, expected);
    // Listing days must leave the settings file as it was, byte for byte.
    QCOMPARE(TestFiles::readBytes(settingsPath()), settings);
}

// --help and the manual page say which days are critical; the list is
// exactly those days, over three years from before the birth.
void tst_CycleCommands::theStatedRuleIsTheOneListed()
{
    // Captures six numbers, two phases for each cycle: 1 and 2 physical, 3 and 4 emotional, 5 and
    // 6 intellectual. The test computes with these numbers, so the wording here must match the
    // help text.
    const QRegularExpression rule("фазы (\\d+) и (\\d+) физического цикла, (\\d+) и (\\d+) эмоционального, "
                                  "(\\d+) и (\\d+) интеллектуального");
    const Result help = run({"--help"});
    QCOMPARE(help.code, 0);
    // simplified() turns each line break and run of spaces into one space, so the sentence matches
    // wherever the help wraps it.
    const QRegularExpressionMatch inHelp = rule.match(help.out.simplified());
    QVERIFY2(inHelp.hasMatch(), qPrintable(help.out));
    QVERIFY(help.out.simplified().contains("День рождения критический во всех трёх циклах; до него критических дней нет"));
    // The page's source, its minus signs as typed.
    const QString page = QString::fromUtf8(TestFiles::readBytes(QStringLiteral(MANUAL_PAGE))).replace("\\-", "-");
    // The page goes through the same pattern, so its wrapping doesn't matter and its numbers can
    // be set beside those of the help.
    const QRegularExpressionMatch inPage = rule.match(page.simplified());
    QVERIFY2(inPage.hasMatch(), "the manual page does not state the phases");
    // Compares the whole matched sentence and all six numbers, so the help and the manual page
    // can't drift apart.
    QCOMPARE(inPage.capturedTexts(), inHelp.capturedTexts());
    QVERIFY(page.simplified().contains("День рождения критический во всех трёх циклах; до него критических дней нет"));

    // The birth date of Ольга in TwoPersons. The two must agree, because the program takes the
    // date from the settings and the loop below takes it from here.
    const QDate birth(2001, 8, 27);
    const QDate from(2001, 6, 1);
    const QDate to(2004, 6, 1);
    const Result r = run({"--critical", "--person", "Ольга", "--from", from.toString(Qt::ISODate), "--to", to.toString(Qt::ISODate)});
    QCOMPARE(r.code, 0);
    // capture is the index of the cycle's first phase in the pattern, and the second phase follows
    // it. The order of the rows is also the order of the names on a line of output.
    const struct { int period; const char *name; int capture; } cycles[3] = {
        {23, "физический", 1}, {28, "эмоциональный", 3}, {33, "интеллектуальный", 5}};
    QString expected;
    // Works out the whole list from the stated phases alone. Day 34, for instance, leaves 34 % 23
    // = 11, the same phase as day 11.
    for (QDate day = from; day <= to; day = day.addDays(1)) {
        const qint64 n = birth.daysTo(day);
        QStringList names;
        for (const auto &c : cycles) {
            // The remainder of a negative number is negative or zero in C++. Day -23 would give
            // phase 0 and count as critical, hence the test n >= 0 beside it.
            const qint64 phase = n % c.period;
            if (n >= 0 && (phase == inHelp.captured(c.capture).toInt() || phase == inHelp.captured(c.capture + 1).toInt()))
                names << c.name;
        }
        // A day with no critical cycle gets no line at all.
        if (!names.isEmpty())
            expected += day.toString("dd.MM.yyyy") + ": " + names.join(", ") + '\n';
    }
    // One comparison of the full text catches a missing day, an extra day and a wrong order alike.
    QCOMPARE(r.out, expected);
}

// Without --from and --to: from today to the day before the same date twelve
// months on, never past 31.12.9999.
void tst_CycleCommands::criticalDefaultRange_data()
{
    QTest::addColumn<QDate>("today");
    // These options run under the faked clock and leave out at least one end of the range.
    QTest::addColumn<QStringList>("given");       // the options in the run without today's clock
    // The same range with both ends written out, so this run doesn't depend on the clock.
    QTest::addColumn<QStringList>("same");        // what they mean
    QTest::newRow("nothing") << QDate(2026, 12, 16) << QStringList()
                             << QStringList{"--from", "2026-12-16", "--to", "2027-12-15"};
    // The default end is counted from the given first day, not from today. Twelve months after
    // 29.02.2020 is 28.02.2021, as 2021 has no 29 February, and the day before that is the 27th.
    QTest::newRow("only the first day") << QDate(2026, 12, 16) << QStringList{"--from", "2020-02-29"}
                                        << QStringList{"--from", "2020-02-29", "--to", "2021-02-27"};
    // Today is still the first day when only the last is given.
    QTest::newRow("only the last day") << QDate(2026, 12, 16) << QStringList{"--to", "2027-01-31"}
                                       << QStringList{"--from", "2026-12-16", "--to", "2027-01-31"};
    // Twelve months on would be in the year 10000, so the range stops at the last day of 9999.
    QTest::newRow("near the end of the dates") << QDate(9999, 6, 1) << QStringList()
                                               << QStringList{"--from", "9999-06-01", "--to", "9999-12-31"};
}

void tst_CycleCommands::criticalDefaultRange()
{
    QFETCH(QDate, today);
    QFETCH(QStringList, given);
    QFETCH(QStringList, same);
    const QString lib = fakeTimeLibrary();
    // Without a fixed clock the default range would depend on the day the test is run, so there is
    // nothing to compare.
    if (lib.isEmpty())
        QSKIP("libfaketime is not installed (package faketime)");
    // Only the additions for the child process; the test's own clock stays real.
    QProcessEnvironment clock;
    clock.insert("LD_PRELOAD", lib);
    // The leading @ sets a start time from which the clock runs on, not a frozen moment. Noon
    // keeps the date away from midnight on either side.
    clock.insert("FAKETIME", "@" + today.toString(Qt::ISODate) + " 12:00:00");
    // Leaves the monotonic clock real, so that timers and timeouts inside the program behave as
    // usual.
    clock.insert("DONT_FAKE_MONOTONIC", "1");
    // AddressSanitizer stops a program when another library is loaded ahead of its runtime, which
    // is just what LD_PRELOAD does. The option turns that check off and is appended, so options
    // already set for the test run are kept.
    clock.insert("ASAN_OPTIONS", qEnvironmentVariable("ASAN_OPTIONS") + ":verify_asan_link_order=0");
    const Result r = run(QStringList{"--critical"} + given, clock);
    QCOMPARE(r.err, QString());
    QCOMPARE(r.code, 0);
    // The reference run uses the real clock and relies on the explicit range, whose days
    // criticalDays has checked against worked-out values.
    const Result expected = run(QStringList{"--critical"} + same);
    QCOMPARE(expected.code, 0);
    // Guards against two runs that agree only because both print little or nothing. The shortest
    // range here, 16.12.2026 to 31.01.2027, has nine lines.
    QVERIFY(expected.out.count('\n') > 5);
    QCOMPARE(r.out, expected.out);
}

// 100 × |cos(π × Δ / T)| worked out apart (Python's math), one decimal.
void tst_CycleCommands::compare_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("expected");
    // For 9204 days the remainders are 4 of 23, 20 of 28 and 30 of 33. The cosine has the size
    // 0.8544 at π × 4 / 23, which prints as 85.4 %. The other two cosines are negative, and the
    // absolute value makes them 62.3 % and 95.9 %.
    const QString standard = "Первый: Иван Петров, 15.06.1976\nВторой: Ольга, 27.08.2001\n"
                             "Разница дат рождения, дней: 9204\nАлгоритм: стандартный\n"
                             "Физический: 85.4 %\nЭмоциональный: 62.3 %\nИнтеллектуальный: 95.9 %\n"
                             "В среднем: 81.2 %\n";
    // The next row gives names in place of numbers and must print the same text.
    QTest::newRow("by number") << QStringList{"--compare", "1", "2"} << standard;
    QTest::newRow("by name, options after") << QStringList{"--compare", "Иван Петров", "Ольга"} << standard;
    // Swapping the persons swaps the first two lines. The difference stays positive and the shares
    // don't change. A name and a number may be mixed.
    QTest::newRow("the other way round")
        << QStringList{"--compare", "Ольга", "1"}
        << "Первый: Ольга, 27.08.2001\nВторой: Иван Петров, 15.06.1976\n"
           "Разница дат рождения, дней: 9204\nАлгоритм: стандартный\n"
           "Физический: 85.4 %\nЭмоциональный: 62.3 %\nИнтеллектуальный: 95.9 %\nВ среднем: 81.2 %\n";
    // Other periods for the same 9204 days give quite different shares. Here the option stands
    // before the command.
    QTest::newRow("precise") << QStringList{"--precise", "--compare", "1", "2"}
        << "Первый: Иван Петров, 15.06.1976\nВторой: Ольга, 27.08.2001\n"
           "Разница дат рождения, дней: 9204\nАлгоритм: более точный\n"
           "Физический: 13.8 %\nЭмоциональный: 78.4 %\nИнтеллектуальный: 9.9 %\nВ среднем: 34.0 %\n";
    // No days apart gives cos 0 = 1 in each cycle, the upper end of the range.
    QTest::newRow("with oneself") << QStringList{"--compare", "2", "2"}
        << "Первый: Ольга, 27.08.2001\nВторой: Ольга, 27.08.2001\n"
           "Разница дат рождения, дней: 0\nАлгоритм: стандартный\n"
           "Физический: 100.0 %\nЭмоциональный: 100.0 %\nИнтеллектуальный: 100.0 %\nВ среднем: 100.0 %\n";
}

void tst_CycleCommands::compare()
{
    QFETCH(QStringList, args);
    QFETCH(QString, expected);
    const Result r = run(args);
    QCOMPARE(r.err, QString());
    QCOMPARE(r.code, 0);
    // The whole report is compared, so its labels and the order of its lines are fixed as well.
    QCOMPARE(r.out, expected);
}

// Halves that a double holds exactly: rounding half away from zero would
// print 0.3, 0.8 and 12.3.
void tst_CycleCommands::percentRoundsHalfToEven_data()
{
    QTest::addColumn<double>("share");
    QTest::addColumn<QString>("text");
    // 0.25 lies exactly between 0.2 and 0.3, and the even last digit is taken. 0.75 goes up to 0.8
    // by the same rule.
    QTest::newRow("0.25") << 0.25 << "0.2 %";
    QTest::newRow("0.75") << 0.75 << "0.8 %";
    QTest::newRow("12.25") << 12.25 << "12.2 %";
    QTest::newRow("12.75") << 12.75 << "12.8 %";
    // 100 times what a double gives for the cosine of π / 2. It must print as plain zero, without
    // an exponent or a sign.
    QTest::newRow("cos of a right angle") << 6.123233995736766e-15 << "0.0 %";
    // A share just below 100 may round up to it.
    QTest::newRow("all but in step") << 99.96 << "100.0 %";
    QTest::newRow("in step") << 100.0 << "100.0 %";
}

void tst_CycleCommands::percentRoundsHalfToEven()
{
    QFETCH(double, share);
    QFETCH(QString, text);
    // Calls the function directly, without running the program, because exact halves like these
    // are hard to reach through real birth dates.
    QCOMPARE(ComparisonReport::percent(share), text);
}

void tst_CycleCommands::refused_data()
{
    QTest::addColumn<QStringList>("args");
    // 2 is an error in how the command line is put together. 1 is a well-formed command whose
    // value can't be used, such as an unknown person or an impossible date.
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");       // the first line after "biorhythms: "
    QTest::newRow("compare one person") << QStringList{"--compare", "1"} << 2
                                        << "«--compare» сравнивает двух человек: нужны A и B";
    // The argument after the second person is refused even though it would itself name a person.
    QTest::newRow("compare three persons") << QStringList{"--compare", "1", "2", "1"} << 2 << "лишний аргумент «1»";
    QTest::newRow("compare and person") << QStringList{"--compare", "1", "2", "--person", "1"} << 2
                                        << "«--person» указывают только вместе с «--sheet», «--rating», «--critical» или «--calendar»";
    QTest::newRow("compare, an empty name") << QStringList{"--compare", "1", ""} << 2
                                            << "у параметра «--compare» пустое значение";
    // A padded name is refused and not trimmed, so it never gets as far as the search in the list.
    QTest::newRow("compare, a padded name") << QStringList{"--compare", "Ольга ", "1"} << 2
                                            << "значение параметра «--compare» начинается или кончается пробелом "
                                               "или переводом строки";
    QTest::newRow("critical and compare") << QStringList{"--compare", "1", "2", "--critical"} << 2
                                          << "«--critical» и «--compare» вместе не указывают";
    QTest::newRow("critical and rating") << QStringList{"--critical", "--rating"} << 2
                                         << "«--rating» и «--critical» вместе не указывают";
    QTest::newRow("an argument to critical") << QStringList{"--critical", "2"} << 2 << "лишний аргумент «2»";
    QTest::newRow("from with the rating") << QStringList{"--rating", "--from", "2026-12-16"} << 2
                                          << "«--from» указывают только вместе с «--critical» или «--calendar»";
    QTest::newRow("to alone") << QStringList{"--to", "2026-12-16"} << 2
                              << "«--to» указывают только вместе с «--critical» или «--calendar»";
    QTest::newRow("date with critical") << QStringList{"--critical", "--date", "2026-12-16"} << 2
                                        << "«--date» указывают только вместе с «--rating»";
    QTest::newRow("an empty first day") << QStringList{"--critical", "--from", ""} << 2
                                        << "у параметра «--from» пустое значение";
    QTest::newRow("a last day and a line break") << QStringList{"--critical", "--to", "2027-01-01\n"} << 2
                                                 << "значение параметра «--to» начинается или кончается пробелом "
                                                    "или переводом строки";
    // The two dates are typed in different forms, and the message gives both as ДД.ММ.ГГГГ.
    QTest::newRow("the first day after the last") << QStringList{"--critical", "--from", "2027-01-02", "--to", "01.01.2027"}
                                                  << 1 << "первый день 02.01.2027 позже последнего 01.01.2027";
    // An unusable date is quoted as typed, since there is no valid date to print in the other
    // form.
    QTest::newRow("no 30 February") << QStringList{"--critical", "--from", "2027-02-30"} << 1
                                    << "нет такой даты «2027-02-30»: нужна ДД.ММ.ГГГГ или ГГГГ-ММ-ДД, "
                                       "например 16.12.2026 или 2026-12-16";
    QTest::newRow("no year 10000") << QStringList{"--critical", "--to", "10000-01-01"} << 1
                                   << "нет такой даты «10000-01-01»: нужна ДД.ММ.ГГГГ или ГГГГ-ММ-ДД, "
                                      "например 16.12.2026 или 2026-12-16";
    QTest::newRow("a format no one knows") << QStringList{"--rating", "--format", "xml"} << 2
                                           << "нет такого формата «xml»: нужен text, json или csv";
    // Format names are matched with their case.
    QTest::newRow("a format in capitals") << QStringList{"--critical", "--format", "JSON"} << 2
                                          << "нет такого формата «JSON»: нужен text, json или csv";
    QTest::newRow("an empty format") << QStringList{"--compare", "1", "2", "--format", ""} << 2
                                     << "у параметра «--format» пустое значение";
    QTest::newRow("a format for the calendar") << QStringList{"--calendar", "x.ics", "--format", "json"} << 2
                                               << "«--format» указывают только вместе с «--rating», «--critical» или «--compare»";
    // The range in the message, 1 to 2, comes from the two persons in TwoPersons.
    QTest::newRow("no person 3") << QStringList{"--compare", "1", "3"} << 1
                                 << "в списке нет человека «3»: укажите номер от 1 до 2 или точное имя";
    // Only a whole name counts; the beginning of one finds no one.
    QTest::newRow("no such name") << QStringList{"--critical", "--person", "Ольг", "--from", "2026-01-01"} << 1
                                  << "в списке нет человека «Ольг»: укажите номер от 1 до 2 или точное имя";
}

void tst_CycleCommands::refused()
{
    QFETCH(QStringList, args);
    QFETCH(int, code);
    QFETCH(QString, message);
    const Result r = run(args);
    QCOMPARE(r.code, code);
    // A refused command prints nothing to standard output, so a script reading it can't take an
    // error for a result.
    QCOMPARE(r.out, QString());
    const QStringList lines = r.err.split('\n');
    // value() gives an empty string for a missing line, so a program that prints nothing fails
    // here without an out-of-range access.
    QCOMPARE(lines.value(0), "biorhythms: " + message);
    // A usage error is followed by the usage text. An unusable value gives a single line, and the
    // count of line breaks holds it to that.
    if (code == 2)
        QVERIFY2(lines.value(1).startsWith("Использование: biorhythms"), qPrintable(r.err));
    else
        QCOMPARE(r.err.count('\n'), 1);
    QCOMPARE(TestFiles::readBytes(settingsPath()), TwoPersons);
}

// --calendar: the days are --critical's for the same options, read back by
// two iCalendar parsers; written to a file and to standard output, the same
// bytes but the time stamp, so a second run gives the same UIDs.
void tst_CycleCommands::calendar_data()
{
    QTest::addColumn<QStringList>("args");       // what --calendar and --critical share
    QTest::addColumn<QStringList>("remind");
    // Needed where the two commands have different default ends; empty when args already settle
    // the range for both.
    QTest::addColumn<QStringList>("sameRange");  // what --critical needs besides for the same days
    QTest::addColumn<QString>("name");
    QTest::addColumn<QDate>("birth");
    // Counted from midnight of the day: 09:00 is 32400 and 23:59 is 86340. Midnight itself is 0, a
    // real reminder, which is why -1 stands for none.
    QTest::addColumn<int>("triggerSeconds");     // -1: no reminder
    QTest::newRow("a double day, by name") << QStringList{"--person", "Иван Петров", "--from", "26.4.1977", "--to", "1977-05-11"}
        << QStringList() << QStringList() << "Иван Петров" << QDate(1976, 6, 15) << -1;
    QTest::newRow("the selected person, reminded at nine")
        << QStringList{"--from", "2026-12-16", "--to", "2027-03-31"} << QStringList{"--remind", "09:00"}
        << QStringList() << "Ольга" << QDate(2001, 8, 27) << 9 * 3600;
    QTest::newRow("precise, reminded a minute before midnight")
        << QStringList{"--precise", "--person", "1", "--from", "2026-12-16", "--to", "2027-03-31"}
        << QStringList{"--remind", "23:59"} << QStringList() << "Иван Петров" << QDate(1976, 6, 15) << 86340;
    QTest::newRow("the birth, a triple day at midnight")
        << QStringList{"--person", "2", "--from", "2001-08-20", "--to", "2001-09-30"}
        << QStringList{"--remind", "00:00"} << QStringList() << "Ольга" << QDate(2001, 8, 27) << 0;
    // --critical runs to 31.12.9999 by default, but the last day --calendar takes is 30.12.9999.
    // The list therefore needs an explicit --to for the same days.
    QTest::newRow("the default range ends where a calendar can")
        << QStringList{"--person", "1", "--from", "9999-06-01"} << QStringList() << QStringList{"--to", "9999-12-30"}
        << "Иван Петров" << QDate(1976, 6, 15) << -1;
}

void tst_CycleCommands::calendar()
{
    QFETCH(QStringList, args);
    QFETCH(QStringList, remind);
    QFETCH(QStringList, sameRange);
    QFETCH(QString, name);
    QFETCH(QDate, birth);
    QFETCH(int, triggerSeconds);
    // The list, already tested above, serves as the source of the events the calendar should hold.
    const Result listed = run(QStringList{"--critical"} + args + sameRange);
    QCOMPARE(listed.code, 0);
    // The algorithm is part of what the UID is built from, along with the birth, the day and the
    // name.
    const bool precise = args.contains("--precise");

    // The events the list gives: "Физический и эмоциональный критический день — Ольга".
    QJsonArray expected;
    for (const QString &line : listed.out.split('\n', Qt::SkipEmptyParts)) {
        // A line is ten characters of date, then a colon and a space, then the cycles, which
        // therefore begin at position 12.
        const QDate date = QDate::fromString(line.left(10), "dd.MM.yyyy");
        QStringList cycles = line.mid(12).split(", ");
        // The last cycle is taken off so that "и" can stand before it while the others are joined
        // by commas. "физический, эмоциональный" becomes "Физический и эмоциональный", and a
        // single cycle stays as it is.
        QString what = cycles.takeLast();
        if (!cycles.isEmpty())
            what = cycles.join(", ") + " и " + what;
        what[0] = what[0].toUpper();
        expected.append(ICalendarCheck::expectedEvent(
            CriticalCalendar::uid(birth, date, precise ? CriticalCalendar::Algorithm::Precise : CriticalCalendar::Algorithm::Standard, name),
            date, what + " критический день — " + name,
            triggerSeconds < 0 ? std::nullopt : std::optional<int>(triggerSeconds)));
    }
    // With no events expected, an empty calendar would pass, so each row must cover at least one
    // critical day.
    QVERIFY(!expected.isEmpty());

    // The name holds Cyrillic letters and a space, so the path has to pass unharmed through the
    // arguments, the file system and the printed line.
    const QString file = m_dir.filePath("критические дни.ics");
    const Result written = run(QStringList{"--calendar", file} + args + remind);
    QCOMPARE(written.err, QString());
    QCOMPARE(written.code, 0);
    // After writing a file the program prints its path and nothing more.
    QCOMPARE(written.out, file + '\n');
    const QByteArray ics = TestFiles::readBytes(file);
    ICALENDAR_CHECK(ics, expected);

    // "-" sends the calendar itself to standard output, in place of the path.
    const Result again = run(QStringList{"--calendar", "-"} + args + remind);
    QCOMPARE(again.err, QString());
    QCOMPARE(again.code, 0);
    // The time of writing is the one part that may differ between the two runs, so these lines are
    // cut from both texts before they are compared.
    static const QRegularExpression stamp("DTSTAMP:[0-9TZ]+\r\n");
    // One UID for each listed day. Together with the comparison below it shows that the UIDs don't
    // change from run to run.
    QCOMPARE(again.out.toUtf8().count("UID:"), expected.size());
    QCOMPARE(QString(again.out).remove(stamp), QString::fromUtf8(ics).remove(stamp));
    QCOMPARE(TestFiles::readBytes(settingsPath()), TwoPersons);
}

// Usage errors (2) come with the usage; a file never replaces the settings
// file, through a link or another name either (1), and nothing is written.
void tst_CycleCommands::calendarRefused_data()
{
    // The word SETTINGS stands in the rows because the real path lies in a temporary folder;
    // calendarRefused() puts it in.
    QTest::addColumn<QStringList>("args");     // SETTINGS: the settings file's path
    QTest::addColumn<QString>("link");         // made before the run: "symbolic", "hard" or none
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    const QString padded = "значение параметра «--remind» начинается или кончается пробелом или переводом строки";
    // %1 takes the time as typed, which the message quotes.
    const QString noTime = "нет такого времени «%1»: нужно ЧЧ:ММ от 00:00 до 23:59, например 09:00";
    // The form is strict: 9:00 without its leading zero is refused, though its meaning is clear.
    QTest::newRow("remind, one digit of hour") << QStringList{"--calendar", "out.ics", "--remind", "9:00"} << QString() << 2 << noTime.arg("9:00");
    QTest::newRow("remind at 24:00") << QStringList{"--calendar", "out.ics", "--remind", "24:00"} << QString() << 2 << noTime.arg("24:00");
    QTest::newRow("remind at 12:60") << QStringList{"--calendar", "out.ics", "--remind", "12:60"} << QString() << 2 << noTime.arg("12:60");
    QTest::newRow("remind with seconds") << QStringList{"--calendar", "out.ics", "--remind", "09:00:00"} << QString() << 2 << noTime.arg("09:00:00");
    QTest::newRow("remind, an empty time") << QStringList{"--calendar", "out.ics", "--remind", ""} << QString() << 2
                                           << "у параметра «--remind» пустое значение";
    QTest::newRow("remind, padded") << QStringList{"--calendar", "out.ics", "--remind", " 09:00"} << QString() << 2 << padded;
    QTest::newRow("remind without a calendar") << QStringList{"--critical", "--remind", "09:00"} << QString() << 2
                                               << "«--remind» указывают только вместе с «--calendar»";
    QTest::newRow("no file") << QStringList{"--calendar"} << QString() << 2 << "после «--calendar» нет значения";
    QTest::newRow("calendar and critical") << QStringList{"--calendar", "out.ics", "--critical"} << QString() << 2
                                           << "«--critical» и «--calendar» вместе не указывают";
    // The day is a valid date and --critical takes it, so this is an unusable value with status 1
    // and not a usage error.
    QTest::newRow("past the last day a calendar holds") << QStringList{"--calendar", "out.ics", "--to", "9999-12-31"}
        << QString() << 1 << "последний день 31.12.9999 позже 30.12.9999";
    QTest::newRow("the settings file") << QStringList{"--calendar", "SETTINGS"} << QString() << 1
                                       << "не удалось записать файл «SETTINGS»: это файл настроек «SETTINGS»";
    // The path differs from that of the settings file, so comparing the two as text would not
    // notice that they are the same file.
    QTest::newRow("a link to it") << QStringList{"--calendar", "out.ics"} << "symbolic" << 1
                                  << "не удалось записать файл «out.ics»: это файл настроек «SETTINGS»";
    // A hard link has no target to follow: both names belong to the file equally, and only its
    // identity on the disk gives it away.
    QTest::newRow("another name of it") << QStringList{"--calendar", "out.ics"} << "hard" << 1
                                        << "не удалось записать файл «out.ics»: это файл настроек «SETTINGS»";
}

void tst_CycleCommands::calendarRefused()
{
    QFETCH(QStringList, args);
    QFETCH(QString, link);
    QFETCH(int, code);
    QFETCH(QString, message);
    // The rows name out.ics without a folder, and the file is looked for here, in the folder that
    // run() passes along.
    const QString out = m_dir.filePath("out.ics");
    if (link == "symbolic")
        QVERIFY(QFile::link(settingsPath(), out));
    else if (link == "hard")
        QCOMPARE(::link(QFile::encodeName(settingsPath()).constData(), QFile::encodeName(out).constData()), 0);
    // Done after the rows are fetched and before the run; rows without the placeholder pass
    // through unchanged.
    args.replaceInStrings("SETTINGS", settingsPath());
    const Result r = run(args);
    QCOMPARE(r.code, code);
    QCOMPARE(r.out, QString());
    // Only the first line is compared, as a usage error has the usage text below it.
    QCOMPARE(r.err.section('\n', 0, 0), "biorhythms: " + QString(message).replace("SETTINGS", settingsPath()));
    QCOMPARE(TestFiles::readBytes(settingsPath()), TwoPersons);
    // With a link, out.ics exists before the run, so only the other rows can check that no file
    // was made.
    if (link.isEmpty())
        QVERIFY(!QFileInfo::exists(out));
}

// --format json and csv say what the text says, in English keys: the JSON
// passes its schema, the CSV read back by Python's csv module holds the same
// values, and --format text is the text as before. The rating's critical
// cycles are those --critical lists for that day.
void tst_CycleCommands::scriptFormats_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("settings");
    // The name has a comma and double quotes, the characters that CSV has to quote and JSON to
    // escape. The comma is also what separates the name from the date in the comparison's text.
    const QByteArray quoted = QByteArray(TwoPersons).replace("FIO1=Иван Петров", "FIO1=Петров, Иван \"Ваня\"");
    QTest::newRow("rating") << QStringList{"--rating", "--date", "2001-07-06", "--person", "1"} << TwoPersons;
    QTest::newRow("rating on a double critical day") << QStringList{"--rating", "--date", "1977-05-03", "--person", "1"} << TwoPersons;
    QTest::newRow("rating on the birth day") << QStringList{"--rating", "--date", "2001-08-27"} << TwoPersons;
    // The day is a week before the birth of Ольга, which gives the negative phase and the missing
    // face that the JSON has to carry.
    QTest::newRow("rating before the birth, no face") << QStringList{"--rating", "--date", "2001-08-20"} << TwoPersons;
    QTest::newRow("rating, precise") << QStringList{"--rating", "--precise", "--date", "2026-12-16", "--person", "1"} << TwoPersons;
    QTest::newRow("rating, a comma and quotes in the name") << QStringList{"--rating", "--date", "2001-07-06", "--person", "1"} << quoted;
    QTest::newRow("compare") << QStringList{"--compare", "1", "2"} << TwoPersons;
    QTest::newRow("compare, precise, a comma in a name") << QStringList{"--compare", "2", "1", "--precise"} << quoted;
    QTest::newRow("critical") << QStringList{"--critical", "--person", "1", "--from", "1976-06-01", "--to", "1976-07-20"} << TwoPersons;
    // The range begins before the birth and runs for nine years, so the output starts with an
    // empty part and goes on for many days.
    QTest::newRow("critical, over several stretches") << QStringList{"--critical", "--precise", "--from", "2000-01-01", "--to", "2008-12-31"} << TwoPersons;
    // With no days the text is empty, the JSON is an empty array and the CSV has no rows; the
    // sizes are still compared.
    QTest::newRow("critical, none") << QStringList{"--critical", "--person", "2", "--from", "2001-08-28", "--to", "2001-09-06"} << TwoPersons;
}

void tst_CycleCommands::scriptFormats()
{
    QFETCH(QStringList, args);
    QFETCH(QByteArray, settings);
    TestFiles::writeBytes(settingsPath(), settings);
    // Picks the schema and the branch below. --critical is the case left over, so a new command in
    // the rows needs its own test here.
    const QString kind = args.contains("--rating") ? "rating" : args.contains("--compare") ? "compare" : "critical";

    // The plain text report is the reference for both script formats, so it is taken first.
    const Result text = run(args);
    QCOMPARE(text.code, 0);
    const Result asText = run(args + QStringList{"--format", "text"});
    QCOMPARE(asText.code, 0);
    QCOMPARE(asText.out, text.out);

    const Result json = run(args + QStringList{"--format", "json"});
    QCOMPARE(json.err, QString());
    QCOMPARE(json.code, 0);
    // What a script may rely on: every key, its type and range, nothing else.
    const QByteArray schema = TestFiles::readBytes(QStringLiteral(REPORT_SCHEMAS) + '/'
                                                   + (kind == "compare" ? "comparison" : kind) + ".schema.json");
    QVERIFY(!schema.isEmpty());
    // The schema goes first, then the report, as the script expects them.
    const ScriptCheck valid = checkReport("schema", {schema, json.out.toUtf8()});
    // A missing Python package is not a fault of the program. The CSV checks are skipped along
    // with the schema, while the text comparison above has already been made.
    if (valid.code == 77)
        QSKIP(qPrintable(valid.err));
    QVERIFY2(valid.code == 0, qPrintable(valid.err + json.out));
    const QJsonDocument document = QJsonDocument::fromJson(json.out.toUtf8());

    const Result csv = run(args + QStringList{"--format", "csv"});
    QCOMPARE(csv.err, QString());
    QCOMPARE(csv.code, 0);
    const ScriptCheck read = checkReport("csv", {csv.out.toUtf8()});
    QVERIFY2(read.code == 0, qPrintable(read.err + csv.out));
    // The script turns each CSV row into an object keyed by the column names. CSV has no types, so
    // the numbers arrive as strings and are converted below before they are compared.
    const QJsonArray rows = QJsonDocument::fromJson(read.out).array();
    // Empty lines are dropped, so that the line numbers used below count only lines with content,
    // and no output gives no lines.
    const QStringList lines = text.out.split('\n', Qt::SkipEmptyParts);

    if (kind == "rating") {
        const QJsonObject o = document.object();
        // The label before the name takes five characters. Cutting by length and not at a
        // separator leaves any colon or comma in the name alone.
        QCOMPARE(o["name"].toString(), lines.at(0).mid(5));
        QCOMPARE(o["birth"].toString(), isoDate(lines.at(1).section(": ", 1)));
        QCOMPARE(o["date"].toString(), isoDate(lines.at(2).section(": ", 1)));
        QCOMPARE(o["algorithm"].toString(), lines.at(3).endsWith("стандартный") ? "standard" : "precise");
        QCOMPARE(o["days_lived"].toInteger(), lines.at(4).section(": ", 1).toLongLong());
        // The cycles critical that day, as --critical lists them.
        QStringList sameDay = args;
        // The rating's command line is turned into one for --critical over a single day. "--rating
        // --date 1977-05-03 --person 1" becomes "--critical --from 1977-05-03 --person 1 --to
        // 1977-05-03". The replacements keep the length of the list, so this index stays valid
        // until the date is read at at + 1.
        const qsizetype at = sameDay.indexOf("--date");
        sameDay.replace(sameDay.indexOf("--rating"), "--critical");
        sameDay.replace(at, "--from");
        sameDay << "--to" << sameDay.at(at + 1);
        const Result critical = run(sameDay);
        QCOMPARE(critical.code, 0);
        // What follows the date, such as "физический, эмоциональный". On a day that isn't critical
        // the output is empty and so is this, and no cycle word is found in it.
        const QString criticalWords = critical.out.section(": ", 1).trimmed();
        // The phase may carry a minus sign, for days before the birth. The third group is the word
        // for the face.
        static const QRegularExpression line("^\\S+: фаза (-?\\d+), период ([0-9.]+), (.+)$");
        // "нет оценки" maps to a JSON null: the key is there but has no value. A word not in the
        // map becomes "unknown", which fails the comparison unless the report says the same.
        static const QMap<QString, QJsonValue> faces{{"смех", "laughing"}, {"улыбка", "smiling"},
            {"спокойствие", "neutral"}, {"грусть", "sad"}, {"злость", "angry"}, {"нет оценки", QJsonValue()}};
        // The CSV has one row for each cycle and repeats the person and date in each of them.
        QCOMPARE(rows.size(), 3);
        for (int i = 0; i < 3; ++i) {
            const QJsonObject c = o["cycles"].toArray().at(i).toObject();
            const QRegularExpressionMatch m = line.match(lines.at(5 + i));
            QVERIFY2(m.hasMatch(), qPrintable(lines.at(5 + i)));
            QCOMPARE(c["phase"].toInt(), m.captured(1).toInt());
            QCOMPARE(c["period"].toDouble(), m.captured(2).toDouble());
            QCOMPARE(c["face"], faces.value(m.captured(3), "unknown"));
            // Split into whole words, so that the test is for a cycle's full name and not for a
            // part of the line.
            QCOMPARE(c["critical"].toBool(), criticalWords.split(", ").contains(CycleWords.at(i)));
            // The moment lies within the day lived: the sine a day's turn at most away.
            const double expected = std::sin(2 * M_PI * double(o["days_lived"].toInteger()) / c["period"].toDouble());
            // The sine changes by at most 2π / P in a day, which is about 0.27 for a period of 23
            // and 0.19 for 33. The exact moment isn't in the report, so this is as close as the
            // value can be checked.
            QVERIFY2(std::abs(c["value"].toDouble() - expected) <= 2 * M_PI / c["period"].toDouble(),
                     qPrintable(json.out));
            const QJsonObject row = rows.at(i).toObject();
            QCOMPARE(row["name"].toString(), o["name"].toString());
            QCOMPARE(row["birth"].toString(), o["birth"].toString());
            QCOMPARE(row["date"].toString(), o["date"].toString());
            QCOMPARE(row["algorithm"].toString(), o["algorithm"].toString());
            QCOMPARE(row["days_lived"].toString().toLongLong(), o["days_lived"].toInteger());
            QCOMPARE(row["cycle"].toString(), CycleKeys.at(i));
            QCOMPARE(row["phase"].toString().toInt(), c["phase"].toInt());
            QCOMPARE(row["period"].toString().toDouble(), c["period"].toDouble());
            QCOMPARE(row["value"].toString().toDouble(), c["value"].toDouble());
            // Where the JSON has null, toString() gives an empty string, and the CSV field has to
            // be empty too.
            QCOMPARE(row["face"].toString(), c["face"].toString());
            QCOMPARE(row["critical"].toString(), c["critical"].toBool() ? "true" : "false");
        }
    } else if (kind == "compare") {
        const QJsonObject o = document.object();
        // Takes apart a line such as "Второй: Петров, Иван "Ваня", 15.06.1976". The date is the
        // last piece after a comma and the name is everything before it, so a comma in the name
        // does no harm.
        const auto person = [](const QString &line) {
            return QJsonObject{{"name", line.section(": ", 1).section(", ", 0, -2)},
                               {"birth", isoDate(line.section(", ", -1))}};
        };
        // Comparing whole objects also catches a key too many or too few.
        QCOMPARE(o["first"].toObject(), person(lines.at(0)));
        QCOMPARE(o["second"].toObject(), person(lines.at(1)));
        QCOMPARE(o["days_apart"].toInteger(), lines.at(2).section(": ", 1).toLongLong());
        QCOMPARE(o["algorithm"].toString(), lines.at(3).endsWith("стандартный") ? "standard" : "precise");
        // Three cycles and then the average, which has a row of its own in the CSV.
        QCOMPARE(rows.size(), 4);
        for (int i = 0; i < 4; ++i) {
            // The average stands outside the "cycles" array in the JSON, so the fourth turn reads
            // it from the report itself.
            const double percent = i < 3 ? o["cycles"].toArray().at(i).toObject()["percent"].toDouble()
                                         : o["average"].toDouble();
            // The text has one decimal, so the number from the JSON is formatted the same way
            // before the two are compared.
            QCOMPARE(ComparisonReport::percent(percent), lines.at(4 + i).section(": ", 1));
            const QJsonObject row = rows.at(i).toObject();
            QCOMPARE(row["first_name"].toString(), o["first"].toObject()["name"].toString());
            QCOMPARE(row["first_birth"].toString(), o["first"].toObject()["birth"].toString());
            QCOMPARE(row["second_name"].toString(), o["second"].toObject()["name"].toString());
            QCOMPARE(row["second_birth"].toString(), o["second"].toObject()["birth"].toString());
            QCOMPARE(row["days_apart"].toString().toLongLong(), o["days_apart"].toInteger());
            QCOMPARE(row["algorithm"].toString(), o["algorithm"].toString());
            QCOMPARE(row["cycle"].toString(), i < 3 ? CycleKeys.at(i) : "average");
            QCOMPARE(row["percent"].toString().toDouble(), percent);
        }
    } else {
        // Here the JSON is an array at the top level, one object for each critical day, and not a
        // single object as in the other two reports.
        const QJsonArray days = document.array();
        QCOMPARE(days.size(), lines.size());
        QCOMPARE(rows.size(), lines.size());
        for (qsizetype i = 0; i < lines.size(); ++i) {
            QJsonArray cycles;
            QStringList flags;
            for (int c = 0; c < 3; ++c) {
                // The two formats show the same cycles in different ways: the JSON lists the keys
                // of the critical ones, the CSV has a column for each cycle with 1 or 0. Both are
                // built here from one line of text.
                const bool on = lines.at(i).section(": ", 1).split(", ").contains(CycleWords.at(c));
                if (on)
                    cycles.append(CycleKeys.at(c));
                flags << (on ? "1" : "0");
            }
            const QString date = isoDate(lines.at(i).section(": ", 0, 0));
            QCOMPARE(days.at(i).toObject(), (QJsonObject{{"date", date}, {"cycles", cycles}}));
            const QJsonObject row = rows.at(i).toObject();
            QCOMPARE(row["date"].toString(), date);
            QCOMPARE((QStringList{row["physical"].toString(), row["emotional"].toString(), row["intellectual"].toString()}),
                     flags);
        }
    }
}

// Standard output that takes nothing: one line on standard error, status 1,
// also when the list goes out a piece at a time.
void tst_CycleCommands::outputFails_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("closed");         // else /dev/full
    QTest::addColumn<QString>("reason");
    // A hundred years make a long list, so the failure has to be noticed while the output is still
    // being written.
    const QStringList century{"--critical", "--from", "2000-01-01", "--to", "2099-12-31"};
    // /dev/full takes the open but fails each write with ENOSPC. The closed descriptor in the next
    // row fails with EBADF, and the reason in the message tells the two apart.
    QTest::newRow("critical, full") << century << false << "No space left on device";
    QTest::newRow("critical, closed") << century << true << "Bad file descriptor";
    QTest::newRow("compare, full") << QStringList{"--compare", "1", "2"} << false << "No space left on device";
    QTest::newRow("calendar, full") << QStringList{"--calendar", "-", "--from", "2026-01-01", "--to", "2026-12-31"}
                                    << false << "No space left on device";
}

void tst_CycleCommands::outputFails()
{
    QFETCH(QStringList, args);
    QFETCH(bool, closed);
    QFETCH(QString, reason);
    // /dev/full is not found on every system; the row with the closed output runs without it.
    if (!closed && !QFileInfo::exists("/dev/full"))
        QSKIP("no /dev/full");
    const Result r = run(args, {}, [closed](QProcess &p) {
        // The modifier runs in the child between fork and exec, where only calls that are safe in
        // a signal handler are allowed, and close() is one of them. Closing the descriptor in the
        // test itself would take away the test's own output.
        if (closed)
            p.setChildProcessModifier([] { ::close(STDOUT_FILENO); });
        else
            p.setStandardOutputFile("/dev/full");
    });
    QCOMPARE(r.code, 1);
    // The whole of standard error is compared, so a program that repeated the message for each
    // failed piece would not pass.
    QCOMPARE(r.err, "biorhythms: не удалось записать в стандартный вывод: " + reason + '\n');
}

// Each "$ biorhythms …" block of the README, run on the list it names,
// prints what the block shows.
void tst_CycleCommands::readmeExamplesAreTrue()
{
    const QString readme = QString::fromUtf8(TestFiles::readBytes(QStringLiteral(README_FILE)));
    // The first group is the rest of the command line, the second all lines up to the closing
    // fence. The look-ahead stops at that fence, so one match can't run on into the next block,
    // and the last line keeps its line break as in real output.
    static const QRegularExpression block("```\\n\\$ biorhythms ([^\\n]*)\\n((?:(?!```)[^\\n]*\\n)*)```");
    // Splits the arguments as a shell would in the simple cases: text in double quotes is one word
    // without its quotes, and anything else ends at a space.
    static const QRegularExpression word("\"([^\"]*)\"|(\\S+)");
    QStringList commands;
    for (auto blocks = block.globalMatch(readme); blocks.hasNext();) {
        const QRegularExpressionMatch m = blocks.next();
        QStringList args;
        for (auto words = word.globalMatch(m.captured(1)); words.hasNext();) {
            const QRegularExpressionMatch w = words.next();
            // Tests whether the quoted group took part in the match, not whether it is empty, so
            // that "" stays an empty argument.
            args << (w.capturedStart(1) >= 0 ? w.captured(1) : w.captured(2));
        }
        // Runs on the TwoPersons settings and under the real clock. An example in the README
        // therefore has to use these persons and give its dates, or its output would change from
        // day to day.
        const Result r = run(args);
        QCOMPARE(r.err, QString());
        QCOMPARE(r.code, 0);
        QCOMPARE(r.out, m.captured(2));
        // The first word is taken as the command, so each example has to begin with it and put its
        // options after.
        commands << args.constFirst();
    }
    commands.sort();
    // Without this the test would pass with no block found at all, for instance after a change in
    // how the README marks its examples. A fourth example also has to be entered here.
    QCOMPARE(commands, (QStringList{"--compare", "--critical", "--rating"}));
}

// Makes a main() with a QCoreApplication, so the tests need no display. The .moc file is included
// below because a class with Q_OBJECT is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_CycleCommands)
#include "tst_cyclecommands.moc"
