// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The program from the command line: help and version without a display,
// usage errors, the rating against what the main window shows, the sheet as
// PNG and PDF against what the preview window builds, and the failures.
// Each command runs the built program with its own settings folder.
#include "clock.h"
#include "dateedit.h"
#include "datetime.h"
#include "errorbox.h"
#include "faces.h"
#include "imagebox.h"
#include "personbox.h"
#include "pixels.h"
#include "previewgeometry.h"
#include "programrun.h"
#include "settings.h"
#include "testfiles.h"
#include "mainwindow.h"
#include "previewwindow.h"
#include "ellipsebutton.h"
#include "quietmasks.h"
#include "inkbounds.h"
#include "monthsheet.h"
#include "uifont.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>
#include <unistd.h>

namespace {

// The date the in-process windows take for today. It must lie in December 2026, because the
// "current month" rows ask the program for 2026-12 and compare that with the month the preview
// opens on. The programs the tests start do not see it: their clock is the machine's unless
// fakeClock() changes it.
const QDate Today(2026, 12, 16);

// Ивана in line 1, Ольга in line 2 and selected.
const QByteArray TwoPersons =
    "[Kol_Vo]\ncount=2\nchecked=1\nline=1\n[alg]\nalgoritm_easy=1\nalgoritm_hard=0\n"
    "[Fio]\nBirth1=15.06.1976\nFIO1=Иван Петров\nBirth_year1=1976\n"
    "Birth2=27.08.2001\nFIO2=Ольга\nBirth_year2=2001\n";

using Result = ProgramRun::Result;

// libfaketime's library, empty when the package is not installed.
QString fakeTimeLibrary()
{
    // The library lies in a folder named after the machine's architecture, so the subfolders of
    // /usr/lib are searched instead of naming one. The first folder that holds it wins.
    for (const QString &dir : QDir("/usr/lib").entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (QFileInfo::exists("/usr/lib/" + dir + "/faketime/libfaketime.so.1"))
            return "/usr/lib/" + dir + "/faketime/libfaketime.so.1";
    // An empty path is no error: the caller skips its row, as the clock of another process cannot
    // be fixed without the library.
    return {};
}

// The environment that runs the program's clock at the given FAKETIME.
QProcessEnvironment fakeClock(const QString &lib, const QString &faketime)
{
    // Holds only the variables to add. The caller hands it to run() as extra, which passes it on
    // to ProgramRun together with the settings folder.
    QProcessEnvironment env;
    env.insert("LD_PRELOAD", lib);
    // Two forms are passed in: "@2026-12-16 12:00:00" starts the clock at that moment and lets it
    // run on, "+N" shifts the real clock by N seconds.
    env.insert("FAKETIME", faketime);
    // Only the calendar clock is moved. The monotonic clock stays real, so that timers and
    // timeouts in the program still measure true time.
    env.insert("DONT_FAKE_MONOTONIC", "1");
    // AddressSanitizer stops a program whose first loaded library is not its own runtime, and
    // LD_PRELOAD puts libfaketime first. The option is appended, so options set by the caller
    // stay; with none set, the value just begins with the separator.
    env.insert("ASAN_OPTIONS", qEnvironmentVariable("ASAN_OPTIONS") + ":verify_asan_link_order=0");
    return env;
}

// Runs an outside tool for at most 60 seconds and returns its standard output. The code is the
// tool's own only after a normal end; a tool that did not start, crashed or ran out of time gives
// -1, so comparing the code with 0 covers these cases too.
QString runTool(const QString &program, const QStringList &args, int *code)
{
    QProcess p;
    p.start(program, args);
    *code = p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    // Whatever arrived is returned even after a failure, so callers look at the code before they
    // trust the text.
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

// For each data row Qt Test calls init(), the test and cleanup(), so rows share nothing but this
// object's fields, which init() sets anew. A _data slot runs before the init() of its rows: it may
// use constants, but no file that init() makes. Tests start the program through run(), or through
// prepare() when they need the QProcess itself, and many then build the same result in this
// process with the program's own window classes.
class tst_CommandLine : public QObject
{
    Q_OBJECT
    std::unique_ptr<QuietMasks> m_quiet;


private slots:
    // One object serves the whole run: it is made before the first test and given up in
    // cleanupTestCase(), while the application object still exists.
    void initTestCase() { m_quiet = std::make_unique<QuietMasks>(); }
    void cleanupTestCase() { m_quiet.reset(); }
    void init();
    void cleanup();

    // Qt Test pairs a slot with its _data slot by name alone, and QFETCH finds a column by its
    // name and type. Renaming a slot or a column on one side only compiles, but breaks the test
    // when it runs.
    void helpAndVersionWithoutDisplay_data();
    void helpAndVersionWithoutDisplay();
    void qtWindowOptionsStartTheWindow();
    void usageErrors_data();
    void usageErrors();
    void argumentNotUtf8();
    void outputErrors_data();
    void outputErrors();
    void commandErrors_data();
    void commandErrors();
    void ratingShowsWhatTheMainWindowShows_data();
    void ratingShowsWhatTheMainWindowShows();
    void sheetPngIsThePreviewsSheet_data();
    void sheetPngIsThePreviewsSheet();
    void sheetPdfIsOnePageWithinTheMargins();
    void sheetPngAtScale();
    void sheetDefaultFileInTheCurrentFolder_data();
    void sheetDefaultFileInTheCurrentFolder();
    void sheetYearIsTheTwelveMonths_data();
    void sheetYearIsTheTwelveMonths();
    void sheetYearNeverReplacesTheSettings_data();
    void sheetYearNeverReplacesTheSettings();
    void sheetToStandardOutput();
    void sheetToAFullStandardOutput_data();
    void sheetToAFullStandardOutput();
    void sheetFileNameFromAnyName_data();
    void sheetFileNameFromAnyName();
    void sheetNeverReplacesTheSettings_data();
    void sheetNeverReplacesTheSettings();
    void sheetNeverAsksADisplay_data();
    void sheetNeverAsksADisplay();
    void lastMonthNumbersItsDays();

private:
    // setup: what else the process gets before it starts (its standard output).
    Result run(const QStringList &args, const QString &workDir = {},
               const QProcessEnvironment &extra = {}, const std::function<void(QProcess &)> &setup = {});
    // The process as run() starts it: its environment and folder.
    void prepare(QProcess &p, const QString &workDir, const QProcessEnvironment &extra);
    // The one path of the person list. The started program finds it through its config folder, the
    // windows in this process through the override set in init(), so both read the same file.
    QString settingsPath() const { return m_dir.filePath("config/biorhythms/MY11.INI"); }
    void writeSettings(const QByteArray &bytes);
    // The settings file is never written by a command.
    void checkSettingsUntouched();

    // Root of what a test writes: "config" holds the settings and "out" is the usual working
    // folder. Helper files belong beside these two, because many tests compare the full listing of
    // "out".
    QTemporaryDir m_dir;
    // The bytes and the time that checkSettingsUntouched() expects. writeSettings() sets both
    // together with the file; a settings file written in another way would make the check compare
    // against old values.
    QByteArray m_settingsBytes;
    QDateTime m_settingsTime;
    // Messages ErrorBox gives in this process, collected by the recorder from init(). The programs
    // the tests start report on their own standard error instead, which Result.err holds.
    QStringList m_errors;
};

// Brings the folder, the settings, the clock and the error list to the same state before each row,
// so that rows can run alone or in another order.
void tst_CommandLine::init()
{
    QVERIFY(m_dir.isValid());
    // This removes the folder itself too. mkpath() below makes it again, as it creates the missing
    // parents of the folder it is asked for.
    QDir(m_dir.path()).removeRecursively();
    QVERIFY(QDir().mkpath(m_dir.filePath("config/biorhythms")));
    QVERIFY(QDir().mkpath(m_dir.filePath("out")));
    writeSettings(TwoPersons);
    // From here on, windows built in this process read the test's person list and not the user's
    // own.
    Settings::setFilePathOverride(settingsPath());
    Clock::setToday(Today);
    m_errors.clear();
    ErrorBox::setRecorder([this](const QString &m) { m_errors << m; });
}

// Takes back the process-wide settings made in init(). The recorder captures this object, so it
// must not stay set for longer than the tests run.
void tst_CommandLine::cleanup()
{
    ErrorBox::setRecorder({});
    Settings::setFilePathOverride({});
    Clock::setToday(std::nullopt);
}

// Replaces the person list and notes what checkSettingsUntouched() must find later. A failed
// QVERIFY in here leaves only this method: the calling test goes on, but is marked as failed.
void tst_CommandLine::writeSettings(const QByteArray &bytes)
{
    TestFiles::writeBytes(settingsPath(), bytes);
    m_settingsBytes = bytes;
    // An old time, so that any write shows.
    QFile file(settingsPath());
    // setFileTime() needs an open file. ReadWrite opens it without emptying it, where WriteOnly
    // alone would cut the bytes just written to nothing.
    QVERIFY(file.open(QIODevice::ReadWrite));
    // A whole second, so that file systems which store times coarsely give back the same value and
    // the later comparison can ask for equality.
    m_settingsTime = QDateTime(QDate(2020, 1, 1), QTime(12, 0));
    QVERIFY(file.setFileTime(m_settingsTime, QFileDevice::FileModificationTime));
}

// Compares the bytes and the time: a program that saved the same list again would leave equal
// bytes, but a time other than noon on 1 January 2020. QFileInfo follows links here, so the check
// also holds when the settings path is itself a link.
void tst_CommandLine::checkSettingsUntouched()
{
    const QFileInfo info(settingsPath());
    // Some rows remove the file or put a folder in its place. There is nothing to compare then,
    // and those tests check themselves that no file has appeared.
    if (!info.isFile())
        return;
    QCOMPARE(TestFiles::readBytes(settingsPath()), m_settingsBytes);
    QCOMPARE(info.lastModified(), m_settingsTime);
}

// For tests that need more than run() gives: the raw bytes of the output, another program in
// front, an event loop during the run or a longer wait. The caller starts the process and checks
// how it ended.
void tst_CommandLine::prepare(QProcess &p, const QString &workDir, const QProcessEnvironment &extra)
{
    p.setProcessEnvironment(ProgramRun::environment(m_dir.filePath("config"), extra));
    p.setWorkingDirectory(workDir.isEmpty() ? m_dir.filePath("out") : workDir);
}

// Runs the program to its end and returns its exit code, standard output and standard error. With
// no workDir it runs in "out", so a relative --output lands in the folder whose listing the tests
// check.
Result tst_CommandLine::run(const QStringList &args, const QString &workDir, const QProcessEnvironment &extra,
                            const std::function<void(QProcess &)> &setup)
{
    return ProgramRun::run(QStringLiteral(BIORHYTHMS_PROGRAM), args, m_dir.filePath("config"),
                           workDir.isEmpty() ? m_dir.filePath("out") : workDir, extra, setup);
}

void tst_CommandLine::helpAndVersionWithoutDisplay_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QStringList>("expected");
    // Texts that must each occur somewhere in the help. The blank at the end of "--sheet ГГГГ "
    // matters: without it the entry would already be found inside "--sheet ГГГГ-ММ" and would not
    // prove that the year form is described.
    const QStringList help{"Использование: biorhythms", "-h, --help", "-v, --version", "--sheet ГГГГ-ММ",
                           "--sheet ГГГГ ",
                           "--person N|ИМЯ", "--output ФАЙЛ", "--rating", "--date ДАТА",
                           "ДАТА: ДД.ММ.ГГГГ или ГГГГ-ММ-ДД",
                           "--precise", "MY11.INI"};
    // The line break pins the end of the number: a version 1.0.01 would not match. The first entry
    // must also open the output, as the last check of the test asks.
    const QStringList version{"Биоритмы 1.0.0\n", "GPL-3.0-or-later"};
    QTest::newRow("-h") << QStringList{"-h"} << help;
    QTest::newRow("--help") << QStringList{"--help"} << help;
    // The command in front must not run: the row expects the help and an empty standard error,
    // with code 0.
    QTest::newRow("--help wins over a command") << QStringList{"--rating", "--help"} << help;
    QTest::newRow("-v") << QStringList{"-v"} << version;
    QTest::newRow("--version") << QStringList{"--version"} << version;
}

void tst_CommandLine::helpAndVersionWithoutDisplay()
{
    QFETCH(QStringList, args);
    QFETCH(QStringList, expected);
    const Result r = run(args);
    QCOMPARE(r.code, 0);
    QCOMPARE(r.err, QString());
    for (const QString &text : expected)
        QVERIFY2(r.out.contains(text), qPrintable(text + " not in:\n" + r.out));
    // Only the version text opens with this word, as the help opens with its usage line. Where it
    // does, the name and number must be the first line and not merely occur further down.
    if (r.out.startsWith("Биоритмы"))
        QVERIFY(r.out.startsWith(expected.first()));
}

// A session manager restarts the program with "-session <id>": the window
// starts (and runs until it is ended), where a wrong option would end it at
// once with status 2.
void tst_CommandLine::qtWindowOptionsStartTheWindow()
{
    QProcess p;
    // The whole environment of this process is taken, since this start is a normal window start
    // and not a command. Only the config folder is changed, so that the window reads the test's
    // settings and not the user's.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", m_dir.filePath("config"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(BIORHYTHMS_PROGRAM), {"-platform", "offscreen", "-session", "1234"});
    QVERIFY(p.waitForStarted());
    // Here a timeout is the success: waitForFinished() returns false while the program still runs.
    // A refused option would end it well within the three seconds and turn the result to true.
    QVERIFY(!p.waitForFinished(3000));
    QCOMPARE(p.state(), QProcess::Running);
    // A polite end first, a kill after ten seconds. The wait that follows covers the kill, so that
    // the QProcess is not destroyed with its program still running; after a normal end it returns
    // at once.
    p.terminate();
    if (!p.waitForFinished(10000))
        p.kill();
    p.waitForFinished(10000);
    // Only the program's own error prefix is searched for. Warnings that Qt itself prints on this
    // stream do not fail the test.
    QVERIFY(!p.readAllStandardError().contains("biorhythms:"));
}

// Each message is the whole first line after "biorhythms: ", compared for equality. Most rows
// break one rule only, so that it is clear which message must come.
void tst_CommandLine::usageErrors_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");
    QTest::newRow("unknown option") << QStringList{"--frobnicate"} << "неизвестный параметр «--frobnicate»";
    QTest::newRow("unknown short option") << QStringList{"-x"} << "неизвестный параметр «-x»";
    // The same kind of option is accepted when the window starts. With a command the argument is
    // read as a group of short options, so the message names the first letter, "-s", and not
    // "-style".
    QTest::newRow("a Qt option with a command") << QStringList{"-style", "fusion", "--rating"}
                                                << "неизвестный параметр «-s»";
    QTest::newRow("missing value") << QStringList{"--sheet"} << "после «--sheet» нет значения";
    QTest::newRow("value for a switch") << QStringList{"--rating=5"} << "параметр «--rating» не принимает значения";
    QTest::newRow("stray argument") << QStringList{"--rating", "сегодня"} << "лишний аргумент «сегодня»";
    QTest::newRow("two commands") << QStringList{"--rating", "--sheet", "2026-12"}
                                  << "«--sheet» и «--rating» вместе не указывают";
    // Two different months: taking the first or the last silently would print a sheet the user may
    // not have meant.
    QTest::newRow("twice the same") << QStringList{"--sheet", "2026-12", "--sheet", "2026-11"}
                                    << "параметр «--sheet» указан больше одного раза";
    QTest::newRow("person without a command") << QStringList{"--person", "1"}
                                              << "«--person» указывают только вместе с «--sheet», «--rating», «--critical» или «--calendar»";
    QTest::newRow("date with the sheet") << QStringList{"--sheet", "2026-12", "--date", "01.12.2026"}
                                         << "«--date» указывают только вместе с «--rating»";
    QTest::newRow("precise with the sheet") << QStringList{"--sheet", "2026-12", "--precise"}
                                            << "«--precise» указывают только вместе с «--rating», «--critical», «--calendar» или «--compare»";
    // The range is 1 to 8, and the rows 0 and 9 stand just outside it. The message repeats the
    // value as it was typed, which is why each row fills it in.
    const QString noScale = QStringLiteral("нет такого масштаба «%1»: нужно целое число от 1 до 8");
    QTest::newRow("scale 0") << QStringList{"--sheet", "2026-12", "--output", "x.png", "--scale", "0"} << noScale.arg("0");
    QTest::newRow("scale 9") << QStringList{"--sheet", "2026-12", "--output", "x.png", "--scale", "9"} << noScale.arg("9");
    QTest::newRow("scale in words") << QStringList{"--sheet", "2026-12", "--scale", "два"} << noScale.arg("два");
    QTest::newRow("scale with a point") << QStringList{"--sheet", "2026-12", "--scale", "2.0"} << noScale.arg("2.0");
    // Digits only: the sign is refused although the number 2 is in the range.
    QTest::newRow("scale with a sign") << QStringList{"--sheet", "2026-12", "--scale", "+2"} << noScale.arg("+2");
    QTest::newRow("scale with the rating") << QStringList{"--rating", "--scale", "2"}
                                           << "«--scale» указывают только вместе с «--sheet»";
    QTest::newRow("output with the rating") << QStringList{"--rating", "--output", "x.pdf"}
                                            << "«--output» указывают только вместе с «--sheet»";
    // Values no one means: an empty one would write the default file or rate
    // the selected person, a padded one the leftover of a quote or of a line
    // read from a file.
    const QString padded = "значение параметра «%1» начинается или кончается пробелом или переводом строки";
    QTest::newRow("empty output") << QStringList{"--sheet", "2026-12", "--output", ""}
                                  << "у параметра «--output» пустое значение";
    // The value can stand in its own argument or after "=". Both forms must come to the same
    // check, so the empty value is tried in each.
    QTest::newRow("empty output after =") << QStringList{"--sheet", "2026-12", "--output="}
                                          << "у параметра «--output» пустое значение";
    QTest::newRow("empty person") << QStringList{"--rating", "--person", ""}
                                  << "у параметра «--person» пустое значение";
    QTest::newRow("empty month") << QStringList{"--sheet", ""} << "у параметра «--sheet» пустое значение";
    // A line break at the end counts as padding and gets that message. The same character inside a
    // value, two rows before the end of this list, is reported as a control character instead.
    QTest::newRow("date and a line break") << QStringList{"--rating", "--date", "16.12.2026\n"}
                                           << padded.arg("--date");
    QTest::newRow("ISO date after a blank") << QStringList{"--rating", "--date", " 2026-12-16"}
                                            << padded.arg("--date");
    QTest::newRow("empty date") << QStringList{"--rating", "--date", ""} << "у параметра «--date» пустое значение";
    QTest::newRow("month after a blank") << QStringList{"--sheet", " 2026-12"} << padded.arg("--sheet");
    QTest::newRow("year and a blank") << QStringList{"--sheet", "2026 "} << padded.arg("--sheet");
    QTest::newRow("person and a blank") << QStringList{"--rating", "--person", "Ольга "} << padded.arg("--person");
    // A tab is padding as well, so the message speaks of the edge of the value and not of a
    // control character.
    QTest::newRow("output and a tab") << QStringList{"--sheet", "2026-12", "--output", "лист.png\t"}
                                      << padded.arg("--output");
    QTest::newRow("a line break inside") << QStringList{"--sheet", "2026-12", "--output", "лист\n.png"}
                                         << "в значении параметра «--output» управляющий знак";
    // The hex escape in the literal ends before "г", which is no hex digit, so the value holds the
    // one byte 0x1B between the letters.
    QTest::newRow("an escape inside") << QStringList{"--rating", "--person", "Оль\x1bга"}
                                      << "в значении параметра «--person» управляющий знак";
}

void tst_CommandLine::usageErrors()
{
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    const Result r = run(args);
    // Code 2 stands for a wrong command line, code 1 for a command that was understood but failed.
    // Scripts can tell the two apart, so each kind of test insists on its own code.
    QCOMPARE(r.code, 2);
    QCOMPARE(r.out, QString());
    const QStringList lines = r.err.split('\n');
    // value() gives an empty string for a line that is not there, so a short answer fails the
    // comparison and does not stop the test program.
    QCOMPARE(lines.value(0), "biorhythms: " + message);
    QVERIFY2(lines.value(1).startsWith("Использование: biorhythms"), qPrintable(r.err));
    // The command line is checked before any work is done: rows that name an output file must not
    // leave it behind, not even empty.
    QVERIFY(QDir(m_dir.filePath("out")).isEmpty());
    checkSettingsUntouched();
}

// Bytes that are not UTF-8 would be read as U+FFFD and name another file.
void tst_CommandLine::argumentNotUtf8()
{
    // QProcess takes its arguments as QString and encodes them itself, so it cannot pass a broken
    // byte. A shell builds the argument instead, with prepare() giving it the same environment and
    // folder as run() would.
    QProcess p;
    prepare(p, {}, {});
    // printf turns \377 into the byte 0xFF, which occurs nowhere in UTF-8; the raw string keeps
    // the backslash for it. The program's path arrives as $0, and exec puts the program in the
    // place of the shell, so the exit code read below is its own.
    p.start("/bin/sh", {"-c", R"sh(exec "$0" --sheet 2026-12 --output "$(printf 'лист\377.png')")sh",
                        QStringLiteral(BIORHYTHMS_PROGRAM)});
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 2);
    const QStringList lines = QString::fromUtf8(p.readAllStandardError()).split('\n');
    // The count begins after the program's name: --sheet is 1, 2026-12 is 2, --output is 3 and the
    // broken file name is 4.
    QCOMPARE(lines.value(0), "biorhythms: аргумент 4 не в кодировке UTF-8");
    QVERIFY(lines.value(1).startsWith("Использование: biorhythms"));
    QVERIFY(QDir(m_dir.filePath("out")).isEmpty());
}

// Standard output that takes nothing: a full disk, or closed by the caller.
// The command fails with one line on standard error; a closed one is never
// taken over by the file the sheet is written to.
void tst_CommandLine::outputErrors_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("closed");         // else /dev/full
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    // The endings are the system's texts for the two failures: ENOSPC from the full device and
    // EBADF from the closed descriptor.
    const QString full = "не удалось записать в стандартный вывод: No space left on device";
    const QString closed = "не удалось записать в стандартный вывод: Bad file descriptor";
    // The sheet itself succeeds here and only the path cannot be printed. The message has to say
    // so, or the user would think that there is no file.
    const QString sheet = "лист записан в «лист.png», но его путь не удалось записать в стандартный вывод: %1";
    const QStringList rating{"--rating", "--date", "16.12.2026"};
    const QStringList png{"--sheet", "2026-12", "--output", "лист.png"};
    QTest::newRow("help, full") << QStringList{"--help"} << false << 1 << full;
    QTest::newRow("help, closed") << QStringList{"--help"} << true << 1 << closed;
    QTest::newRow("version, full") << QStringList{"--version"} << false << 1 << full;
    QTest::newRow("rating, full") << rating << false << 1 << full;
    QTest::newRow("rating, closed") << rating << true << 1 << closed;
    QTest::newRow("sheet, full") << png << false << 1 << sheet.arg("No space left on device");
    QTest::newRow("sheet, closed") << png << true << 1 << sheet.arg("Bad file descriptor");
    // A usage error has nothing to say on standard output, so a closed one changes neither its
    // message nor its code 2.
    QTest::newRow("usage error, closed") << QStringList{"--frobnicate"} << true << 2
                                         << "неизвестный параметр «--frobnicate»";
}

void tst_CommandLine::outputErrors()
{
    QFETCH(QStringList, args);
    QFETCH(bool, closed);
    QFETCH(int, code);
    QFETCH(QString, message);
    // Only the rows with a full disk need the device; those with a closed output run without it.
    if (!closed && !QFileInfo::exists("/dev/full"))
        QSKIP("no /dev/full");
    const Result r = run(args, {}, {}, [closed](QProcess &p) {
        // The modifier runs in the child after QProcess has set up its channels and before the
        // program starts, so the program begins with descriptor 1 free. The next file it opens
        // would get that number, as the system hands out the lowest one free: this is how a sheet
        // could come to hold the printed path. Only plain system calls such as close() are allowed
        // at this point.
        if (closed)
            p.setChildProcessModifier([] { ::close(STDOUT_FILENO); });
        else
            p.setStandardOutputFile("/dev/full");
    });
    QCOMPARE(r.code, code);
    const QStringList lines = r.err.split('\n');
    QCOMPARE(lines.value(0), "biorhythms: " + message);
    // A failed command prints exactly one line. The usage error, code 2, adds the usage text and
    // is left out of this count.
    if (code == 1)
        QCOMPARE(r.err.count('\n'), 1);
    checkSettingsUntouched();
    if (!args.contains("--sheet")) {
        QVERIFY(QDir(m_dir.filePath("out")).isEmpty());
        return;
    }
    // The sheet is written whole, nothing else in it: as a run with its output.
    const Result plain = run({"--sheet", "2026-12", "--output", "как есть.png"});
    QCOMPARE(plain.code, 0);
    const QImage written(m_dir.filePath("out/лист.png"));
    QVERIFY(!written.isNull());
    // The pictures are compared first, because a failure then tells where they differ.
    const QString difference = firstDifference(written, QImage(m_dir.filePath("out/как есть.png")));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    // Bytes behind the end of a PNG are ignored when it is decoded, so a path written into the
    // file could pass the comparison of pictures. Equal bytes rule that out.
    QCOMPARE(TestFiles::readBytes(m_dir.filePath("out/лист.png")),
             TestFiles::readBytes(m_dir.filePath("out/как есть.png")));
}

void tst_CommandLine::commandErrors_data()
{
    // Commands that are well formed, but ask for something that does not exist or cannot be done.
    // All of them must end with code 1 and one line, and leave no file in "out".
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("settings");     // empty: a folder where the file should be
    QTest::addColumn<QString>("message");         // the start of the one line after "biorhythms: "
    const QString unreadable = "не удалось прочитать файл настроек";
    QTest::newRow("month 13") << QStringList{"--sheet", "2026-13"} << TwoPersons << "нет такого месяца «2026-13»";
    QTest::newRow("month in words") << QStringList{"--sheet", "декабрь"} << TwoPersons << "нет такого месяца «декабрь»";
    // A year alone is four digits, from 0100 to 9999 as in a date.
    QTest::newRow("year 0") << QStringList{"--sheet", "0000"} << TwoPersons << "нет такого месяца «0000»";
    // 0099 has its four digits but lies below the first year, 0100. Together with "10000" further
    // down the rows stand on both sides of the range.
    QTest::newRow("year 99") << QStringList{"--sheet", "0099"} << TwoPersons << "нет такого месяца «0099»";
    // As a number this is 2026, so a check of the value alone would let it through: the count of
    // digits is what refuses it.
    QTest::newRow("year with a zero before") << QStringList{"--sheet", "02026"} << TwoPersons
                                             << "нет такого месяца «02026»";
    QTest::newRow("year of two digits") << QStringList{"--sheet", "26"} << TwoPersons << "нет такого месяца «26»";
    QTest::newRow("year 10000") << QStringList{"--sheet", "10000"} << TwoPersons << "нет такого месяца «10000»";
    QTest::newRow("year and a dash") << QStringList{"--sheet", "2026-"} << TwoPersons << "нет такого месяца «2026-»";
    QTest::newRow("month 00") << QStringList{"--sheet", "2026-00"} << TwoPersons << "нет такого месяца «2026-00»";
    QTest::newRow("31 February") << QStringList{"--rating", "--date", "31.02.2026"} << TwoPersons
                                 << "нет такой даты «31.02.2026»";
    // A date as ГГГГ-ММ-ДД is strict: two digits for the month and the day,
    // four for the year, nothing around.
    QTest::newRow("ISO, 30 February") << QStringList{"--rating", "--date", "2026-02-30"} << TwoPersons
                                      << "нет такой даты «2026-02-30»";
    QTest::newRow("ISO, one-digit month") << QStringList{"--rating", "--date", "2026-1-16"} << TwoPersons
                                          << "нет такой даты «2026-1-16»";
    QTest::newRow("ISO, five-digit year") << QStringList{"--rating", "--date", "02026-12-16"} << TwoPersons
                                          << "нет такой даты «02026-12-16»";
    QTest::newRow("ISO, year 99") << QStringList{"--rating", "--date", "0099-12-31"} << TwoPersons
                                  << "нет такой даты «0099-12-31»";
    QTest::newRow("day first with dashes") << QStringList{"--rating", "--date", "16-12-2026"} << TwoPersons
                                           << "нет такой даты «16-12-2026»";
    QTest::newRow("ISO with a time") << QStringList{"--rating", "--date", "2026-12-16T12:00"} << TwoPersons
                                     << "нет такой даты «2026-12-16T12:00»";
    QTest::newRow("person 3 of 2") << QStringList{"--rating", "--person", "3"} << TwoPersons
                                   << "в списке нет человека «3»";
    QTest::newRow("person 0") << QStringList{"--sheet", "2026-12", "--person", "0"} << TwoPersons
                              << "в списке нет человека «0»";
    // All but the last letter of a name on the list: a person is found by the full name, not by
    // its beginning.
    QTest::newRow("unknown name") << QStringList{"--rating", "--person", "Ольг"} << TwoPersons
                                  << "в списке нет человека «Ольг»";
    QTest::newRow("empty list") << QStringList{"--rating"} << QByteArray("[Kol_Vo]\ncount=-1\n")
                                << "в файле настроек";
    // The empty array makes the test put a folder in place of the settings file. This differs from
    // a file that is not there, which is no error for the rating.
    QTest::newRow("settings unreadable, rating") << QStringList{"--rating"} << QByteArray() << unreadable;
    QTest::newRow("settings unreadable, sheet") << QStringList{"--sheet", "2026-12"} << QByteArray() << unreadable;
    QTest::newRow("output in a missing folder") << QStringList{"--sheet", "2026-12", "--output", "нет/лист.png"}
                                                << TwoPersons << "Не удалось записать файл «нет/лист.png»";
    // MY11.INI is a file, so nothing can be created below it. The check at the end also shows that
    // the attempt left the person list alone.
    QTest::newRow("output under a file") << QStringList{"--sheet", "2026-12", "--output", "../config/biorhythms/MY11.INI/лист.pdf"}
                                         << TwoPersons << "Не удалось записать файл";
    // The extension chooses the kind of file. An unknown one is refused and not replaced by a
    // default, and the year's row after it has no extension at all.
    QTest::newRow("output neither PDF nor PNG") << QStringList{"--sheet", "2026-12", "--output", "лист.jpg"}
                                                << TwoPersons << "Не знаю, в каком виде записать «лист.jpg»";
    QTest::newRow("year, output neither PDF nor PNG") << QStringList{"--sheet", "2026", "--output", "год"}
                                                      << TwoPersons << "Не знаю, в каком виде записать «год»";
    // The message names the January file, the numbered name the program tried to write, and not
    // the name that was given.
    QTest::newRow("year of PNGs in a missing folder") << QStringList{"--sheet", "2026", "--output", "нет/год.png"}
                                                      << TwoPersons << "Не удалось записать файл «нет/год-01.png»";
    QTest::newRow("scale of a PDF") << QStringList{"--sheet", "2026-12", "--output", "лист.pdf", "--scale", "2"}
                                    << TwoPersons << "«--scale» увеличивает только лист PNG";
    QTest::newRow("scale of the standard output") << QStringList{"--sheet", "2026-12", "--output", "-", "--scale", "3"}
                                                  << TwoPersons << "«--scale» увеличивает только лист PNG";
}

void tst_CommandLine::commandErrors()
{
    QFETCH(QStringList, args);
    QFETCH(QByteArray, settings);
    QFETCH(QString, message);
    // A folder at the path cannot be read as a file by any user, root included. Taking away the
    // read permission would not stop root, and the row would then fail in a build that runs as
    // root.
    if (settings.isEmpty()) {
        QVERIFY(QFile::remove(settingsPath()));
        QVERIFY(QDir().mkpath(settingsPath()));
    } else {
        writeSettings(settings);
    }
    const Result r = run(args);
    QCOMPARE(r.code, 1);
    QCOMPARE(r.out, QString());
    QVERIFY2(r.err.startsWith("biorhythms: " + message), qPrintable(r.err));
    QCOMPARE(r.err.count('\n'), 1);
    // No file may stay behind, neither the sheet nor the beginning of one.
    QVERIFY(QDir(m_dir.filePath("out")).isEmpty());
    if (settings.isEmpty())
        QVERIFY(QFileInfo(settingsPath()).isDir());
    else
        checkSettingsUntouched();
}

// Each row also sets the main window to the same person and date and checks
// that it shows the same days and phases and, where a face rates the phase,
// the same face.
void tst_CommandLine::ratingShowsWhatTheMainWindowShows_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<int>("person");              // index in the list
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("clock");           // FAKETIME when there is no --date; empty: noon of date
    // A copy of the list with the other algorithm switched on. The text replaced must match the
    // lines of TwoPersons exactly: if these change, replace() finds nothing and the row runs with
    // the standard algorithm.
    const QByteArray precise = QByteArray(TwoPersons).replace("algoritm_easy=1\nalgoritm_hard=0", "algoritm_easy=0\nalgoritm_hard=1");
    // The phases are the remainders of the days lived. From 15.06.1976 to 06.07.2001 there are
    // 9152 days: 9152 = 397 × 23 + 21 = 326 × 28 + 24 = 277 × 33 + 11.
    QTest::newRow("9152 days lived") << QStringList{"--rating", "--date", "06.07.2001", "--person", "1"} << TwoPersons
        << 0 << QDate(2001, 7, 6)
        << "Имя: Иван Петров\nДата рождения: 15.06.1976\nДата: 06.07.2001\nАлгоритм: стандартный\n"
           "Прожито дней: 9152\n"
           "Физический: фаза 21, период 23, грусть\n"
           "Эмоциональный: фаза 24, период 28, грусть\n"
           "Интелектуальный: фаза 11, период 33, улыбка\n" << QString();
    QTest::newRow("9152 days, the date as ГГГГ-ММ-ДД") << QStringList{"--rating", "--date", "2001-07-06", "--person", "1"}
        << TwoPersons << 0 << QDate(2001, 7, 6)
        << "Имя: Иван Петров\nДата рождения: 15.06.1976\nДата: 06.07.2001\nАлгоритм: стандартный\n"
           "Прожито дней: 9152\n"
           "Физический: фаза 21, период 23, грусть\n"
           "Эмоциональный: фаза 24, период 28, грусть\n"
           "Интелектуальный: фаза 11, период 33, улыбка\n" << QString();
    // Before the birth the count of days is negative and the remainder keeps its sign: -685360 is
    // -29798 × 23 - 6, which gives phase -6. Negative phases get no rating.
    QTest::newRow("the first day as ГГГГ-ММ-ДД") << QStringList{"--rating", "--date", "0100-01-01", "--person", "1"}
        << TwoPersons << 0 << QDate(100, 1, 1)
        << "Имя: Иван Петров\nДата рождения: 15.06.1976\nДата: 01.01.0100\nАлгоритм: стандартный\n"
           "Прожито дней: -685360\n"
           "Физический: фаза -6, период 23, нет оценки\n"
           "Эмоциональный: фаза -4, период 28, нет оценки\n"
           "Интелектуальный: фаза -16, период 33, нет оценки\n" << QString();
    // The precise periods are not whole, and the rows show the remainder rounded to the nearest
    // day. 9152 less 386 × 23.68843717 is about 8.26, shown as 8; less 275 × 33.16381203 it is
    // about 31.95, shown as 32. The date is typed without leading zeros and comes back with them.
    QTest::newRow("9152 days, precise by option") << QStringList{"--rating", "--date", "6.7.2001", "--person", "Иван Петров", "--precise"}
        << TwoPersons << 0 << QDate(2001, 7, 6)
        << "Имя: Иван Петров\nДата рождения: 15.06.1976\nДата: 06.07.2001\nАлгоритм: более точный\n"
           "Прожито дней: 9152\n"
           "Физический: фаза 8, период 23.68843717, улыбка\n"
           "Эмоциональный: фаза 27, период 28.4261246, грусть\n"
           "Интелектуальный: фаза 32, период 33.16381203, грусть\n" << QString();
    // No --person and no --precise: the person selected in the list and its algorithm count. The
    // first two phases are both about 3.51 and are shown as 4.
    QTest::newRow("precise from the settings, selected person") << QStringList{"--rating", "--date", "16.12.2026"}
        << precise << 1 << QDate(2026, 12, 16)
        << "Имя: Ольга\nДата рождения: 27.08.2001\nДата: 16.12.2026\nАлгоритм: более точный\n"
           "Прожито дней: 9242\n"
           "Физический: фаза 4, период 23.68843717, улыбка\n"
           "Эмоциональный: фаза 4, период 28.4261246, улыбка\n"
           "Интелектуальный: фаза 22, период 33.16381203, грусть\n" << QString();
    // 45 days before the birth. -45 divided by 23 leaves -22, by 28 it leaves -17 and by 33 it
    // leaves -12.
    QTest::newRow("before the birth date: no face") << QStringList{"--rating", "--date", "01.05.1976", "--person", "1"}
        << TwoPersons << 0 << QDate(1976, 5, 1)
        << "Имя: Иван Петров\nДата рождения: 15.06.1976\nДата: 01.05.1976\nАлгоритм: стандартный\n"
           "Прожито дней: -45\n"
           "Физический: фаза -22, период 23, нет оценки\n"
           "Эмоциональный: фаза -17, период 28, нет оценки\n"
           "Интелектуальный: фаза -12, период 33, нет оценки\n" << QString();
    // No settings file: the list the window starts with, and a line that says so.
    QTest::newRow("no settings file") << QStringList{"--rating", "--date", "06.07.2001"} << QByteArray()
        << 0 << QDate(2001, 7, 6)
        << "Имя: Иван Петров\nДата рождения: 15.06.1976\nДата: 06.07.2001\nАлгоритм: стандартный\n"
           "Прожито дней: 9152\n"
           "Физический: фаза 21, период 23, грусть\n"
           "Эмоциональный: фаза 24, период 28, грусть\n"
           "Интелектуальный: фаза 11, период 33, улыбка\n" << QString();
    QTest::newRow("no settings file, the first person by number")
        << QStringList{"--rating", "--date", "2026-12-16", "--person", "1", "--precise"} << QByteArray()
        << 0 << QDate(2026, 12, 16)
        << "Имя: Иван Петров\nДата рождения: 15.06.1976\nДата: 16.12.2026\nАлгоритм: более точный\n"
           "Прожито дней: 18446\n"
           "Физический: фаза 16, период 23.68843717, злость\n"
           "Эмоциональный: фаза 26, период 28.4261246, грусть\n"
           "Интелектуальный: фаза 7, период 33.16381203, улыбка\n" << QString();
    // Without --date the program asks its own clock, which the test fixes at noon of this row's
    // date. 9242 days leave 19, 2 and 2.
    QTest::newRow("today by default") << QStringList{"--rating", "--person", "Ольга"} << TwoPersons << 1 << Today
        << "Имя: Ольга\nДата рождения: 27.08.2001\nДата: 16.12.2026\nАлгоритм: стандартный\n"
           "Прожито дней: 9242\n"
           "Физический: фаза 19, период 23, грусть\n"
           "Эмоциональный: фаза 2, период 28, улыбка\n"
           "Интелектуальный: фаза 2, период 33, улыбка\n" << QString();
    // A clock past the last day the date controls hold (a day into the year
    // 10000): today is 31.12.9999.
    const qint64 pastTheEnd = QDateTime(QDate(10000, 1, 2), QTime(12, 0), Qt::UTC).toSecsSinceEpoch()
                              - QDateTime::currentSecsSinceEpoch();
    // The offset leads to noon UTC on 2 January of the year 10000, so the local date is past the
    // last day in every time zone. It is reckoned once when the rows are built; the short time
    // until the row runs only moves the clock a little further.
    QTest::newRow("the clock past 31.12.9999") << QStringList{"--rating", "--person", "1"} << TwoPersons << 0
        << QDate(9999, 12, 31)
        << "Имя: Иван Петров\nДата рождения: 15.06.1976\nДата: 31.12.9999\nАлгоритм: стандартный\n"
           "Прожито дней: 2930539\n"
           "Физический: фаза 17, период 23, злость\n"
           "Эмоциональный: фаза 3, период 28, улыбка\n"
           "Интелектуальный: фаза 7, период 33, улыбка\n"
        << "+" + QString::number(pastTheEnd);
}

void tst_CommandLine::ratingShowsWhatTheMainWindowShows()
{
    QFETCH(QStringList, args);
    QFETCH(QByteArray, settings);
    QFETCH(int, person);
    QFETCH(QDate, date);
    QFETCH(QString, expected);
    if (settings.isEmpty())
        QVERIFY(QFile::remove(settingsPath()));
    else
        writeSettings(settings);
    QFETCH(QString, clock);
    QProcessEnvironment fixedToday;
    // A row with --date does not depend on the clock, so it also runs where the library is not
    // installed.
    if (!args.contains("--date")) {
        // The program's today is the machine's: fixed with libfaketime.
        const QString lib = fakeTimeLibrary();
        if (lib.isEmpty())
            QSKIP("libfaketime is not installed (package faketime)");
        // Noon keeps the date away from midnight, so the seconds that pass while the program
        // starts cannot change the day.
        fixedToday = fakeClock(lib, clock.isEmpty() ? "@" + date.toString(Qt::ISODate) + " 12:00:00" : clock);
    }
    const Result r = run(args, {}, fixedToday);
    if (settings.isEmpty()) {
        // The note goes to standard error, so that the rating on standard output stays clean for a
        // script. The code is still 0, and asking for a rating must not create the file.
        QCOMPARE(r.err, "biorhythms: файла настроек «" + settingsPath() + "» нет: оценка для человека по умолчанию, "
                        "как в окне при первом запуске\n");
        QVERIFY(!QFileInfo::exists(settingsPath()));
    } else {
        QCOMPARE(r.err, QString());
        checkSettingsUntouched();
    }
    QCOMPARE(r.code, 0);
    QCOMPARE(r.out, expected);

    // From here the same rating is built in this process. The window reads the settings file the
    // program has just read, or finds none as the program did.
    MainWindow form;
    QVERIFY(m_errors.isEmpty());
    // The option counts for the one command only and is not in the settings, so the window has to
    // be switched by hand.
    if (args.contains("--precise"))
        form.choosePreciseAlgorithm();
    // The order matters: first the person and its fields, then the date, then the chart, then the
    // three ratings. The labels and faces compared below have to stand for the person and date of
    // this row.
    form.persons().select(person);
    form.personChanged();
    form.currentDateEdit->setDateKeepingTime(date);
    form.paintChart();
    form.rate(SheetHost::Cycle::Physical);
    form.rate(SheetHost::Cycle::Emotional);
    form.rate(SheetHost::Cycle::Intellectual);

    const QStringList lines = r.out.split('\n');
    QCOMPARE(lines.value(0), "Имя: " + form.persons().selectedText());
    QCOMPARE(lines.value(4), "Прожито дней: " + form.daysLivedValue->text());
    // The order carries meaning: the place in the list plus one is the number of the face, so
    // "улыбка" at index 1 is face 2. "нет оценки" is not in the list, indexOf() gives -1 and the
    // level becomes 0.
    const QStringList words{"смех", "улыбка", "спокойствие", "грусть", "злость"};
    const struct { QLabel *phase; ImageBox *face; } shown[3] = {
        {form.physicalPhaseLabel, form.physicalRating}, {form.emotionalPhaseLabel, form.emotionalRating}, {form.intellectualPhaseLabel, form.intellectualRating}};
    for (int i = 0; i < 3; ++i) {
        // From "Физический: фаза 21, период 23, грусть" this takes "21" and "грусть". The sign is
        // optional for days before the birth, and the point is allowed for the precise periods.
        const QRegularExpressionMatch m =
            QRegularExpression("^\\S+: фаза (-?\\d+), период [\\d.]+, (.+)$").match(lines.value(5 + i));
        QVERIFY2(m.hasMatch(), qPrintable(lines.value(5 + i)));
        QCOMPARE(m.captured(1), shown[i].phase->text());
        const int level = int(words.indexOf(m.captured(2))) + 1;
        // With level 0 only the words are checked. Which picture the window shows then is left
        // open here.
        if (level > 0)
            QCOMPARE(shown[i].face->picture(), Faces::face(level));
        else
            QCOMPARE(m.captured(2), QStringLiteral("нет оценки"));
    }
}

void tst_CommandLine::sheetPngIsThePreviewsSheet_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("person");          // the main window's person
    QTest::addColumn<int>("monthIndex");      // -1: the opening animation's build of the current month
    QTest::addColumn<QStringList>("environment");   // the command's, NAME=value
    QTest::addColumn<QDate>("today");               // the preview's clock
    QTest::addColumn<bool>("marks");                // critical days marked in the settings
    // The file name must be the last argument of each row: the test takes it from there to find
    // the file and to compare the printed path.
    const QStringList december{"--sheet", "2026-12", "--output", "лист.png"};
    QTest::newRow("current month, selected person, by the animation")
        << december << 1 << -1 << QStringList() << Today << false;
    // The month index counts from 0, so 1 is February. The capital extension shows that the kind
    // of file does not depend on the case.
    QTest::newRow("February, first person, by the button")
        << QStringList{"--sheet", "2026-02", "--person", "1", "--output", "лист.PNG"} << 0 << 1 << QStringList()
        << Today << false;
    // A command must not need the display, so an address nobody is expected to answer must change
    // nothing in the picture.
    QTest::newRow("a display that cannot be reached")
        << december << 1 << -1 << QStringList{"DISPLAY=:97"} << Today << false;
    // Qt ends a program whose platform cannot start: a command uses none.
    QTest::newRow("told to use X, no display") << december << 1 << -1 << QStringList{"QT_QPA_PLATFORM=xcb"} << Today << false;
    QTest::newRow("told to use Wayland, no compositor")
        << december << 1 << -1 << QStringList{"QT_QPA_PLATFORM=wayland", "XDG_RUNTIME_DIR=/nonexistent"} << Today << false;
    // A clock past 31.12.9999 opens the preview on the last month there is,
    // not on a January of the year 10000.
    QTest::newRow("the clock past the last day")
        << QStringList{"--sheet", "9999-12", "--output", "лист.png"} << 1 << -1 << QStringList() << QDate(10000, 1, 1)
        << false;
    // As the window that has them on prints the sheet: marked.
    QTest::newRow("critical days marked in the settings")
        << QStringList{"--sheet", "2026-02", "--person", "1", "--output", "лист.png"} << 0 << 1 << QStringList()
        << Today << true;
}

void tst_CommandLine::sheetPngIsThePreviewsSheet()
{
    QFETCH(QStringList, args);
    QFETCH(int, person);
    QFETCH(int, monthIndex);
    QFETCH(QStringList, environment);
    QFETCH(QDate, today);
    QFETCH(bool, marks);
    QProcessEnvironment extra;
    for (const QString &variable : environment)
        extra.insert(variable.section('=', 0, 0), variable.section('=', 1));
    QImage unmarked;
    // The sheet is drawn once without the marks and kept in memory, because the second run writes
    // to the same file. Only the second settings carry the extra section, so any difference
    // between the two comes from it.
    if (marks) {
        QCOMPARE(run(args, {}, extra).code, 0);
        unmarked = QImage(m_dir.filePath("out/" + args.last()));
        writeSettings(TwoPersons + "[Critical]\nmarks=1\n");
    }
    const Result r = run(args, {}, extra);
    QCOMPARE(r.err, QString());
    QCOMPARE(r.code, 0);
    const QString file = m_dir.filePath("out/" + args.last());
    // A path given with --output is printed as it was given, not made absolute. The default name
    // is printed with its full folder instead.
    QCOMPARE(r.out, args.last() + '\n');
    checkSettingsUntouched();
    const QImage written(file);
    QCOMPARE(written.size(), QSize(553, 757));

    // The same month as the user builds it in the preview window.
    Clock::setToday(today);
    MainWindow form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.persons().select(person);
    form.personChanged();
    PreviewWindow preview(form, &form);
    preview.show();
    // In both branches the build that starts when the window opens must end first. With index -1
    // its result is the sheet to compare; otherwise another month is chosen after it, so that the
    // two builds do not mix.
    if (monthIndex < 0) {
        QTRY_VERIFY_WITH_TIMEOUT(preview.RegionHalfWidth > PreviewWindow::BuildHalfWidth && !preview.buildRunning(), 60000);
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(preview.RegionHalfWidth > PreviewWindow::BuildHalfWidth && !preview.buildRunning(), 60000);
        preview.shapeTimer->stop();
        preview.monthBox->setCurrentIndex(monthIndex);
        // No wait follows the click: the build by the button has to be complete when click()
        // returns, or sheet() below would show an unfinished picture.
        preview.previewButton->click();
    }
    // With the timer stopped, no tick of it can come between the finished build and the reading of
    // the sheet.
    preview.shapeTimer->stop();
    QVERIFY(m_errors.isEmpty());
    // Not one pixel may differ. The help of firstDifference() is its text, which is empty for
    // equal pictures and otherwise tells what to look at.
    const QString difference = firstDifference(written, preview.sheet());
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    // Without this check the row would also pass if neither the program nor the preview drew any
    // marks. The sizes are compared first, so that the difference lies in the pixels.
    if (marks) {
        QCOMPARE(unmarked.size(), written.size());
        QVERIFY(unmarked != written);
    }
}

// --scale 2: the sheet drawn at twice the size, not its pixels doubled; made
// small again it is the sheet but for the edges of text and slanted lines;
// --scale 1 is the sheet itself, byte for byte.
void tst_CommandLine::sheetPngAtScale()
{
    // Three runs of one month: without --scale, with 2 and with 1. Each must succeed before the
    // files are compared.
    for (const QStringList &args : {QStringList{"--output", "x1.png"}, QStringList{"--output", "x2.png", "--scale", "2"},
                                    QStringList{"--output", "same.png", "--scale", "1"}}) {
        const Result r = run(QStringList{"--sheet", "2026-12"} + args);
        QCOMPARE(r.err, QString());
        QCOMPARE(r.code, 0);
    }
    const QImage one(m_dir.filePath("out/x1.png"));
    // Both pictures are brought to one format before they are compared or averaged, whatever
    // format the PNG reader chose.
    const QImage two = QImage(m_dir.filePath("out/x2.png")).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(one.size(), QSize(553, 757));
    QCOMPARE(two.size(), QSize(1106, 1514));
    QVERIFY(TestFiles::readBytes(m_dir.filePath("out/same.png")) == TestFiles::readBytes(m_dir.filePath("out/x1.png")));

    // FastTransformation copies each pixel into a block of 2 × 2: this is what a merely enlarged
    // sheet would look like, and the real one must differ from it.
    const QImage doubled = one.convertToFormat(QImage::Format_RGB32).scaled(two.size(), Qt::IgnoreAspectRatio,
                                                                            Qt::FastTransformation);
    int differ = 0;
    for (int y = 0; y < two.height(); ++y)
        for (int x = 0; x < two.width(); ++x)
            differ += (two.pixel(x, y) & 0xffffff) != (doubled.pixel(x, y) & 0xffffff);
    // 1000 pixels are less than 0.1 % of the 1106 × 1514. A sheet that was only doubled has none,
    // one drawn anew has more along its text and slanted lines. The mask above leaves out the byte
    // that carries no colour.
    QVERIFY2(differ > 1000, qPrintable(QString::number(differ)));

    // Each 2 x 2 block back to one pixel, as the block's mean: a pixel matches
    // when the sheet has a colour within 96 in each channel at most a pixel
    // away; at most 3 % fail that: the chart's small letters, which the
    // sheet squeezes column by column and the larger picture draws whole.
    const QImage small = two.scaled(one.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage sheet = one.convertToFormat(QImage::Format_RGB32);
    int far = 0;
    for (int y = 0; y < sheet.height(); ++y)
        for (int x = 0; x < sheet.width(); ++x) {
            const QRgb a = small.pixel(x, y);
            bool found = false;
            for (int dy = -1; dy <= 1 && !found; ++dy)
                for (int dx = -1; dx <= 1 && !found; ++dx) {
                    // At the border some neighbours lie outside the picture, and pixel() must not
                    // be asked for them.
                    if (!sheet.rect().contains(x + dx, y + dy))
                        continue;
                    const QRgb b = sheet.pixel(x + dx, y + dy);
                    // All three channels must be close at the same neighbour. A middle grey of 128
                    // matches neither black (128 off) nor white (127 off), so where an edge is
                    // blurred the sheet must have a tone between them nearby.
                    found = std::abs(qRed(a) - qRed(b)) <= 96 && std::abs(qGreen(a) - qGreen(b)) <= 96
                            && std::abs(qBlue(a) - qBlue(b)) <= 96;
                }
            far += !found;
        }
    qInfo() << "pixels far from the sheet" << far << "of" << one.width() * one.height();
    // 553 × 757 are 418621 pixels, so up to 12558 may fail. Multiplying before dividing keeps the
    // whole-number result exact to one pixel.
    QVERIFY2(far <= one.width() * one.height() * 3 / 100, qPrintable(QString::number(far)));
    checkSettingsUntouched();
}

// One A4 page; rendered back, the ink lies in the page less the margins and
// reaches their four edges (the sheet's frame).
void tst_CommandLine::sheetPdfIsOnePageWithinTheMargins()
{
    // One tool reads the facts of the document and the other draws it. With either missing nothing
    // useful is left to check.
    if (QStandardPaths::findExecutable("pdfinfo").isEmpty() || QStandardPaths::findExecutable("pdftoppm").isEmpty())
        QSKIP("poppler-utils is not installed");
    const Result r = run({"--sheet", "2026-12", "--output", "лист.pdf"});
    QCOMPARE(r.err, QString());
    QCOMPARE(r.code, 0);
    const QString pdf = m_dir.filePath("out/лист.pdf");
    int code = 0;
    const QString info = runTool("pdfinfo", {pdf}, &code);
    QCOMPARE(code, 0);
    QVERIFY2(info.contains(QRegularExpression("Pages:\\s+1\\n")), qPrintable(info));
    // A4 is 595.28 × 841.89 points. The pattern takes the height as 841 or 842 with or without
    // decimals, as it depends on the rounding, and the name in brackets is the tool's own
    // judgement.
    QVERIFY2(info.contains(QRegularExpression("Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)")), qPrintable(info));

    const int dpi = 100;
    // With -singlefile no page number is added, so the picture is page.png. It goes beside "out",
    // not into it.
    runTool("pdftoppm", {"-png", "-r", QString::number(dpi), "-singlefile", pdf, m_dir.filePath("page")}, &code);
    QCOMPARE(code, 0);
    const QImage page(m_dir.filePath("page.png"));
    QVERIFY(!page.isNull());
    const QRect ink = inkBounds(page);
    // The whole page is printable: an eighth off the left, right and top, a sixth off the bottom.
    const QRect expected = PreviewGeometry::pageRect(page.size());
    qInfo() << "page" << page.size() << "ink" << ink << "expected" << expected;
    // At 100 dpi one pixel is about a quarter of a millimetre, which is the slack each edge gets
    // for rounding. Checking the four edges finds a sheet that is too small or shifted as well as
    // one that runs into the margin.
    QVERIFY2(qAbs(ink.left() - expected.left()) <= 1 && qAbs(ink.top() - expected.top()) <= 1
                 && qAbs(ink.right() - expected.right()) <= 1 && qAbs(ink.bottom() - expected.bottom()) <= 1,
             "the sheet does not fill the page less its margins");
    checkSettingsUntouched();
}

// --output -: the PDF on standard output, as pdfinfo reads it from a pipe,
// the same document as the file (but its time of creation), and no file.
void tst_CommandLine::sheetToStandardOutput()
{
    if (QStandardPaths::findExecutable("pdfinfo").isEmpty())
        QSKIP("poppler-utils is not installed");
    // The process is used directly because Result holds the output as text, while a PDF is binary
    // and has to arrive byte for byte.
    QProcess p;
    prepare(p, {}, {});
    p.start(QStringLiteral(BIORHYTHMS_PROGRAM), {"--sheet", "2026-12", "--person", "2", "--output", "-"});
    QVERIFY(p.waitForFinished(120000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    // Nothing may be said here either: a note that slipped into standard output instead would
    // spoil the document, which the comparison with the file would show.
    QCOMPARE(QString::fromUtf8(p.readAllStandardError()), QString());
    QCOMPARE(p.exitCode(), 0);
    const QByteArray pdf = p.readAllStandardOutput();
    // This has to come before the second run below, which does write a file into the folder.
    QVERIFY(QDir(m_dir.filePath("out")).isEmpty());

    QProcess info;
    info.start("pdfinfo", {"-"});
    QVERIFY(info.waitForStarted());
    info.write(pdf);
    // pdfinfo reads to the end of its input. Closing the channel gives it that end; without it the
    // tool would wait until the timeout.
    info.closeWriteChannel();
    QVERIFY(info.waitForFinished(60000));
    const QString text = QString::fromUtf8(info.readAllStandardOutput());
    QCOMPARE(info.exitCode(), 0);
    QVERIFY2(text.contains(QRegularExpression("Pages:\\s+1\\n")), qPrintable(text));
    QVERIFY2(text.contains(QRegularExpression("Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)")), qPrintable(text));

    const Result file = run({"--sheet", "2026-12", "--person", "2", "--output", "лист.pdf"});
    QCOMPARE(file.code, 0);
    // The two runs can fall into different seconds. Only this entry is taken out of both
    // documents; all other bytes must agree.
    static const QRegularExpression created("/CreationDate \\(D:[^)]*\\)");
    // Latin-1 gives one character for each byte, so nothing of the binary data is lost or merged
    // on the way to the comparison.
    QCOMPARE(QString::fromLatin1(pdf).remove(created),
             QString::fromLatin1(TestFiles::readBytes(m_dir.filePath("out/лист.pdf"))).remove(created));
    checkSettingsUntouched();
}

void tst_CommandLine::sheetDefaultFileInTheCurrentFolder_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("name");
    QTest::newRow("a month") << "2026-12" << "Биоритмы Ольга Декабрь 2026.pdf";
    // A year's default name leaves out the month and is otherwise built in the same way.
    QTest::newRow("a year") << "2026" << "Биоритмы Ольга 2026.pdf";
}

void tst_CommandLine::sheetDefaultFileInTheCurrentFolder()
{
    QFETCH(QString, sheet);
    QFETCH(QString, name);
    // Neither --person nor --output: the name comes from the selected person, and the file goes
    // into the folder the program runs in.
    const Result r = run({"--sheet", sheet});
    QCOMPARE(r.err, QString());
    QCOMPARE(r.code, 0);
    const QString file = m_dir.filePath("out/" + name);
    QCOMPARE(r.out, file + '\n');
    QVERIFY(QFileInfo(file).isFile());
    // The file's beginning proves the kind of document, so a name that ends in .pdf is not enough.
    QCOMPARE(TestFiles::readBytes(file).left(5), QByteArray("%PDF-"));
    QCOMPARE(QDir(m_dir.filePath("out")).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

// A year is its twelve months, January first: the PDF's pages hold the same
// pictures, laid out and rendered the same, as each month's own PDF; the
// PNGs are each month's PNG byte for byte, numbered before the extension.
void tst_CommandLine::sheetYearIsTheTwelveMonths_data()
{
    QTest::addColumn<QStringList>("args");    // without --output
    QTest::addColumn<QString>("output");
    QTest::addColumn<QStringList>("files");   // written and printed, in order
    // Gives the names in the order of the months with two digits, so "год" and "png" become
    // "год-01.png" to "год-12.png". The same list serves for the files found and for the lines
    // printed.
    const auto numbered = [](const QString &head, const QString &extension) {
        QStringList files;
        for (int month = 1; month <= 12; ++month)
            files << QStringLiteral("%1-%2.%3").arg(head).arg(month, 2, 10, QLatin1Char('0')).arg(extension);
        return files;
    };
    QTest::newRow("PDF") << QStringList{"--sheet", "2026", "--person", "2"} << "год.pdf" << QStringList{"год.pdf"};
    // No name is expected, neither in the folder nor as a printed line: standard output carries
    // the document itself.
    QTest::newRow("PDF to standard output") << QStringList{"--sheet", "2025"} << "-" << QStringList();
    QTest::newRow("PNGs") << QStringList{"--sheet", "2026", "--person", "1"} << "год.png" << numbered("год", "png");
    // The last year there is; the number goes before the last extension, as given.
    QTest::newRow("PNGs, a dot in the name, a capital extension")
        << QStringList{"--sheet", "9999"} << "лист.v2.PNG" << numbered("лист.v2", "PNG");
}

void tst_CommandLine::sheetYearIsTheTwelveMonths()
{
    QFETCH(QStringList, args);
    QFETCH(QString, output);
    QFETCH(QStringList, files);
    // Decides how the result is compared: a PDF by its pages as they are drawn, PNGs by their
    // bytes. The PNG rows therefore need no outside tools.
    const bool pdf = output == "-" || output.endsWith(".pdf");
    if (pdf && (QStandardPaths::findExecutable("pdfinfo").isEmpty()
                || QStandardPaths::findExecutable("pdfimages").isEmpty()
                || QStandardPaths::findExecutable("pdftoppm").isEmpty()))
        QSKIP("poppler-utils is not installed");
    QProcess p;
    prepare(p, {}, {});
    p.start(QStringLiteral(BIORHYTHMS_PROGRAM), args + QStringList{"--output", output});
    // Twelve sheets in one run, so the limit is longer than for one month.
    QVERIFY(p.waitForFinished(300000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(QString::fromUtf8(p.readAllStandardError()), QString());
    QCOMPARE(p.exitCode(), 0);
    const QByteArray out = p.readAllStandardOutput();
    checkSettingsUntouched();
    // Hidden files and folders are listed too, so that a temporary file left behind by the program
    // is found.
    QStringList written = QDir(m_dir.filePath("out")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    written.sort();
    QStringList sorted = files;
    // Both lists are sorted by the same rule, because the order QDir gives may differ from it for
    // some names. The order of the printed paths is checked apart, below.
    sorted.sort();
    QCOMPARE(written, sorted);
    if (output != "-")
        QCOMPARE(QString::fromUtf8(out), files.join('\n') + '\n');

    // The months one by one, with the same person.
    const int year = args.at(1).toInt();
    // The single months go into a folder of their own, where their short names cannot mix with the
    // year's files.
    const QString months = m_dir.filePath("months");
    QVERIFY(QDir().mkpath(months));
    // What follows "--sheet" and the year: either "--person" with its number, or nothing, in which
    // case the selected person counts in both runs.
    const QStringList person = args.mid(2);
    for (int month = 1; month <= 12; ++month) {
        const QString name = QStringLiteral("%1.%2").arg(month, 2, 10, QLatin1Char('0')).arg(pdf ? "pdf" : "png");
        // Both parts are padded with zeros, as the program accepts only four digits and two: March
        // of 2026 is "2026-03".
        const QString sheet = QStringLiteral("%1-%2").arg(year, 4, 10, QLatin1Char('0')).arg(month, 2, 10, QLatin1Char('0'));
        const Result r = run(QStringList{"--sheet", sheet} + person + QStringList{"--output", name}, months);
        QCOMPARE(r.code, 0);
    }
    if (!pdf) {
        for (int month = 1; month <= 12; ++month) {
            // Taken by the month's place in the list and not by the folder's order, so a January
            // sheet in the file numbered 02 would be found.
            const QByteArray got = TestFiles::readBytes(m_dir.filePath("out/" + files.at(month - 1)));
            QCOMPARE(QImage::fromData(got).size(), QSize(553, 757));
            QVERIFY2(got == TestFiles::readBytes(QStringLiteral("%1/%2.png").arg(months).arg(month, 2, 10, QLatin1Char('0'))),
                     qPrintable(files.at(month - 1) + " is not the month's PNG"));
        }
        return;
    }

    // From here it no longer matters whether the document came as a file or through standard
    // output.
    const QString yearPdf = m_dir.filePath("year.pdf");
    TestFiles::writeBytes(yearPdf, output == "-" ? out : TestFiles::readBytes(m_dir.filePath("out/" + output)));
    int code = 0;
    // Without a range pdfinfo gives the size of the first page only. With -f and -l it prints one
    // line for each page it finds, and an end beyond the last page does no harm.
    const QString info = runTool("pdfinfo", {"-f", "1", "-l", "99", yearPdf}, &code);
    QCOMPARE(code, 0);
    QVERIFY2(info.contains(QRegularExpression("Pages:\\s+12\\n")), qPrintable(info));
    QCOMPARE(info.count(QRegularExpression("Page +\\d+ size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)")), 12);

    // The pictures the pages hold (none), and the pages as a viewer shows them.
    const auto extract = [&](const QString &file, const QString &into) {
        // A check that fails in here leaves only this lambda. The test goes on, already marked as
        // failed, and the comparisons after the call may then fail as well.
        QVERIFY(QDir().mkpath(into));
        runTool("pdfimages", {"-png", file, into + "/i"}, &code);
        QCOMPARE(code, 0);
        // At 36 dpi a point is half a pixel and a page about 298 × 421 pixels: enough to tell the
        // months apart, and quick for the 24 pages drawn in all.
        runTool("pdftoppm", {"-png", "-r", "36", file, into + "/p"}, &code);
        QCOMPARE(code, 0);
    };
    extract(yearPdf, m_dir.filePath("year"));
    const QDir yearDir(m_dir.filePath("year"));
    // No page holds a picture: the faces are shapes, as all else.
    QCOMPARE(yearDir.entryList({"i-*"}, QDir::Files), QStringList());
    // pdftoppm pads the page number to the width of the last one, p-01 to p-12, so sorting by name
    // gives the order of the pages. A single page is p-1, which is why the pattern leaves the
    // digits open.
    const QStringList yearPages = yearDir.entryList({"p-*.png"}, QDir::Files, QDir::Name);
    QCOMPARE(yearPages.size(), 12);
    // Each page as a viewer shows it is its month's own PDF.
    for (int month = 1; month <= 12; ++month) {
        const QString dir = QStringLiteral("%1/%2").arg(months).arg(month, 2, 10, QLatin1Char('0'));
        extract(QStringLiteral("%1.pdf").arg(dir), dir);
        const QStringList pages = QDir(dir).entryList({"p-*.png"}, QDir::Files, QDir::Name);
        QCOMPARE(pages.size(), 1);
        QCOMPARE(QDir(dir).entryList({"i-*"}, QDir::Files), QStringList());
        const QImage page(yearDir.filePath(yearPages.at(month - 1)));
        QVERIFY(!page.isNull());
        // Both pages were drawn by the same tool at the same resolution, so they can be compared
        // pixel by pixel.
        const QString difference = firstDifference(page, QImage(dir + '/' + pages.constFirst()));
        QVERIFY2(difference.isEmpty(), qPrintable(QStringLiteral("page %1: %2").arg(month).arg(difference)));
    }
}

// A full standard output fails a year in one line: its PDF is lost with the
// stream, its twelve PNGs are written and the line says where.
// Standard output full: the sheet, or the paths of the files written.
void tst_CommandLine::sheetToAFullStandardOutput_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("message");
    // How many files must be in the folder after the failure: none when the document went to the
    // stream, twelve when only the list of paths was lost.
    QTest::addColumn<int>("files");
    const QString full = "не удалось записать в стандартный вывод: No space left on device";
    QTest::newRow("a month's PDF") << "2026-12" << "-" << full << 0;
    QTest::newRow("a year's PDF") << "2026" << "-" << full << 0;
    QTest::newRow("a year's PNGs' paths") << "2026" << "год.png"
                                     << "листы записаны в «год-01.png» … «год-12.png», но их пути не удалось "
                                        "записать в стандартный вывод: No space left on device"
                                     << 12;
}

void tst_CommandLine::sheetToAFullStandardOutput()
{
    QFETCH(QString, sheet);
    QFETCH(QString, output);
    QFETCH(QString, message);
    QFETCH(int, files);
    if (!QFileInfo::exists("/dev/full"))
        QSKIP("no /dev/full");
    const Result r = run({"--sheet", sheet, "--output", output}, {}, {},
                         [](QProcess &p) { p.setStandardOutputFile("/dev/full"); });
    QCOMPARE(r.code, 1);
    // The whole output is compared, so twelve lost paths still make one line and not twelve.
    QCOMPARE(r.err, "biorhythms: " + message + '\n');
    // The sheets already written are kept although the code is 1: the message sends the user to
    // them.
    QCOMPARE(QDir(m_dir.filePath("out")).entryList(QDir::Files | QDir::Hidden).size(), files);
    checkSettingsUntouched();
}

// A year's files are all checked before the first is written: none of them
// replaces the settings file, and none is written when one would.
void tst_CommandLine::sheetYearNeverReplacesTheSettings_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("link");    // the file that leads to the settings
    QTest::newRow("the PDF") << "год.pdf" << "год.pdf";
    QTest::newRow("the first PNG") << "год.png" << "год-01.png";
    // A link in the middle of the year shows that the check comes before the writing: with a check
    // just before each file, January to June would already be there.
    QTest::newRow("the July PNG") << "год.png" << "год-07.png";
    QTest::newRow("the last PNG") << "год.png" << "год-12.png";
}

void tst_CommandLine::sheetYearNeverReplacesTheSettings()
{
    QFETCH(QString, output);
    QFETCH(QString, link);
    // The link stands under the name the program is about to write. Opening it for writing would
    // follow it and overwrite the person list.
    QVERIFY(::symlink(QFile::encodeName(settingsPath()).constData(),
                      QFile::encodeName(m_dir.filePath("out/" + link)).constData()) == 0);
    const Result r = run({"--sheet", "2026", "--output", output});
    QCOMPARE(r.code, 1);
    QCOMPARE(r.out, QString());
    // The message names the numbered file that leads to the settings, not the name given with
    // --output, and then the settings file itself.
    QCOMPARE(r.err, "biorhythms: Не удалось записать файл «" + link + "»: это файл настроек «" + settingsPath() + "»\n");
    checkSettingsUntouched();
    // The link is still the only entry, so none of the other months was written before the
    // refusal.
    QCOMPARE(QDir(m_dir.filePath("out")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
             QStringList{link});
}

// The person's name becomes one file-name component, and the name printed is
// the file written; the rating's line shows the name on that one line.
void tst_CommandLine::sheetFileNameFromAnyName_data()
{
    QTest::addColumn<QByteArray>("name");     // FIO1 as the settings file holds it
    QTest::addColumn<QString>("inFileName");
    QTest::addColumn<QString>("inRating");
    // The length has to be given, because a QByteArray made from the bare literal would end at the
    // NUL. The seven bytes are A, NUL, B and ".png".
    QTest::newRow("a NUL") << QByteArray("A\0B.png", 7) << "A B.png" << "A B.png";
    // Only the file name must be free of slashes, as each would begin a new folder. The rating
    // shows the name as it is.
    QTest::newRow("slashes") << QByteArray("../../x") << "..-..-x" << "../../x";
    QTest::newRow("a terminal's escape") << QByteArray("Иван\x1b[2J") << "Иван [2J" << "Иван [2J";
    // Each control character becomes a blank. The one left at the end by the bell is dropped in
    // the file name, where the month follows after a blank of its own, but stays in the rating.
    QTest::newRow("a tab and a bell") << QByteArray("Ива\tн\a") << "Ива н" << "Ива н ";
    // The override would turn the display of the rest of the name around, so it too becomes a
    // blank in the file name. In the rating it stays.
    QTest::newRow("a right-to-left override") << QByteArray("Ян\u202Egnp.exe") << "Ян gnp.exe"
                                              << "Ян\u202Egnp.exe";
    // The dots, like the dash in the next row, stand inside a longer name that begins with
    // "Биоритмы", so they need no change.
    QTest::newRow("dot dot") << QByteArray("..") << ".." << "..";
    QTest::newRow("a dash first") << QByteArray("-rf") << "-rf" << "-rf";
}

void tst_CommandLine::sheetFileNameFromAnyName()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, inFileName);
    QFETCH(QString, inRating);
    // A list with this one person, selected by line=0. The name is joined in as raw bytes, so a
    // NUL or an escape reaches the file as a damaged or edited list could hold it.
    writeSettings("[Kol_Vo]\ncount=1\nchecked=1\nline=0\n[Fio]\nBirth1=15.06.1976\nFIO1=" + name
                  + "\nBirth_year1=1976\n");
    const QString file = "Биоритмы " + inFileName + " Декабрь 2026.pdf";
    // An older file of the name the system would see cut at a NUL.
    TestFiles::writeBytes(m_dir.filePath("out/Биоритмы A"), "keep");

    const Result r = run({"--sheet", "2026-12"});
    QCOMPARE(r.err, QString());
    QCOMPARE(r.code, 0);
    // The printed path must be usable as it stands: the listing below is compared with the same
    // name.
    QCOMPARE(r.out, m_dir.filePath("out/" + file) + '\n');
    QStringList files = QDir(m_dir.filePath("out")).entryList(QDir::Files | QDir::Hidden);
    files.sort();
    QStringList expected{"Биоритмы A", file};
    expected.sort();
    QCOMPARE(files, expected);
    QCOMPARE(TestFiles::readBytes(m_dir.filePath("out/" + file)).left(5), QByteArray("%PDF-"));
    QCOMPARE(TestFiles::readBytes(m_dir.filePath("out/Биоритмы A")), QByteArray("keep"));

    const Result rating = run({"--rating", "--date", "16.12.2026"});
    QCOMPARE(rating.code, 0);
    // Only the first line is taken, so a name that broke the line would lose its rest here and the
    // comparison would fail.
    QCOMPARE(rating.out.section('\n', 0, 0), "Имя: " + inRating);
    checkSettingsUntouched();
}

// An output that is, or leads to, the settings file is refused before
// anything is written: the person list is never replaced by a sheet.
void tst_CommandLine::sheetNeverReplacesTheSettings_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("a link") << "link";
    QTest::newRow("a relative link") << "relative";
    QTest::newRow("a chain of links") << "chain";
    QTest::newRow("a hard link") << "hard";
    QTest::newRow("a link to the settings not written yet") << "not yet";
    QTest::newRow("a link to where the settings' own link leads") << "target";
    QTest::newRow("a link through a linked folder") << "folder";
}

void tst_CommandLine::sheetNeverReplacesTheSettings()
{
    QFETCH(QString, how);
    const QString out = m_dir.filePath("out/ini.png");
    // The lambda hides the system call of the same name, so the call inside needs the "::". It
    // encodes both paths as the file system expects them and gives true on success.
    const auto symlink = [](const QString &target, const QString &link) {
        return ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()) == 0;
    };
    if (how == "link") {
        QVERIFY(symlink(settingsPath(), out));
    } else if (how == "relative") {
        // A relative target counts from the folder the link lies in, here "out", and not from the
        // folder the program runs in.
        QVERIFY(symlink("../config/biorhythms/MY11.INI", out));
    } else if (how == "chain") {
        // Two steps: out/ini.png leads to b.png, which leads to the settings. Looking at the first
        // link only would find a harmless name.
        QVERIFY(symlink(settingsPath(), m_dir.filePath("b.png")));
        QVERIFY(symlink("../b.png", out));
    } else if (how == "hard") {
        // A second name for the same file. There is no link to follow and the paths have nothing
        // in common, so only the identity of the file can show it.
        QVERIFY(::link(QFile::encodeName(settingsPath()).constData(), QFile::encodeName(out).constData()) == 0);
    } else if (how == "not yet") {
        // The link now leads nowhere, so there is no file to compare with. Writing through it
        // would create the settings file with a picture in it.
        QVERIFY(QFile::remove(settingsPath()));
        QVERIFY(symlink(settingsPath(), out));
    } else if (how == "target") {
        // The settings path becomes a link to real.ini, and the output leads to real.ini directly.
        // The two paths meet only when the settings' own link is followed as well.
        const QString real = m_dir.filePath("config/biorhythms/real.ini");
        QVERIFY(QFile::rename(settingsPath(), real));
        QVERIFY(symlink("real.ini", settingsPath()));
        QVERIFY(symlink(real, out));
    } else if (how == "folder") {
        QVERIFY(symlink(m_dir.filePath("config"), m_dir.filePath("cfg")));
        // Both a linked folder and the "." and ".." steps have to be resolved before this path can
        // be seen to be the settings file's.
        QVERIFY(symlink("../cfg/./biorhythms/../biorhythms/MY11.INI", out));
    }

    const Result r = run({"--sheet", "2026-12", "--output", "ini.png"});
    QCOMPARE(r.code, 1);
    QCOMPARE(r.out, QString());
    QCOMPARE(r.err, "biorhythms: Не удалось записать файл «ini.png»: это файл настроек «" + settingsPath() + "»\n");
    if (how == "not yet")
        QVERIFY(!QFileInfo::exists(settingsPath()) && !QFileInfo(settingsPath()).isSymLink());
    else
        checkSettingsUntouched();
    // A program that removed the name and wrote a new file would leave an ordinary file here. A
    // hard link is an ordinary file from the start, so it is the one case that expects false.
    QCOMPARE(QFileInfo(out).isSymLink(), how != "hard");
    // QDir lists a link that leads nowhere only with the System filter, which the "not yet" row
    // needs.
    QCOMPARE(QDir(m_dir.filePath("out")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
             QStringList{"ini.png"});
}

// A display that is there and listening: the sheet is composed without even
// connecting to it.
void tst_CommandLine::sheetNeverAsksADisplay_data()
{
    QTest::addColumn<QString>("server");
    QTest::newRow("an X server") << "x11";
    QTest::newRow("a Wayland compositor") << "wayland";
}

void tst_CommandLine::sheetNeverAsksADisplay()
{
    QFETCH(QString, server);
    QLocalServer listener;
    QProcessEnvironment extra;
    if (server == "x11") {
        // An X client on Linux tries the display's abstract socket first,
        // which needs no rights on /tmp/.X11-unix.
        listener.setSocketOptions(QLocalServer::AbstractNamespaceOption);
        // Display numbers already in use are passed over: the loop tries 97, 98 and so on until
        // the socket can be opened, and gives up at 200. The program is then told the number that
        // was found.
        int display = 97;
        while (display < 200 && !listener.listen(QStringLiteral("/tmp/.X11-unix/X%1").arg(display)))
            ++display;
        QVERIFY2(listener.isListening(), qPrintable(listener.errorString()));
        extra.insert("DISPLAY", ":" + QString::number(display));
    } else {
        // The socket lies in the test's folder, and both variables lead to it, so a client that
        // looked for a compositor would find this one.
        QVERIFY2(listener.listen(m_dir.filePath("wayland-0")), qPrintable(listener.errorString()));
        extra.insert("WAYLAND_DISPLAY", m_dir.filePath("wayland-0"));
        extra.insert("XDG_RUNTIME_DIR", m_dir.path());
    }
    int asked = 0;
    // Each connection is counted and closed at once. A program that did connect would then fail or
    // go on, and would not wait for an answer until the timeout.
    connect(&listener, &QLocalServer::newConnection, this, [&] {
        while (QLocalSocket *socket = listener.nextPendingConnection()) {
            ++asked;
            socket->abort();
            socket->deleteLater();
        }
    });
    // run() is not used here, because the listener lives in this process and notices a connection
    // only while the event loop runs.
    QProcess p;
    prepare(p, {}, extra);
    p.start(QStringLiteral(BIORHYTHMS_PROGRAM), {"--sheet", "2026-12", "--output", "лист.png"});
    QVERIFY(p.waitForStarted());
    // The event loop runs meanwhile, so that a connection would be taken and closed.
    QTRY_VERIFY_WITH_TIMEOUT(p.state() == QProcess::NotRunning, 120000);
    // Whatever is still queued when the program ends is delivered now, before the count is read.
    // The next check covers a connection that was accepted but not handed over.
    QCoreApplication::sendPostedEvents();
    QVERIFY(!listener.hasPendingConnections());
    QCOMPARE(asked, 0);
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(QString::fromUtf8(p.readAllStandardError()), QString());
    QCOMPARE(p.exitCode(), 0);
    QCOMPARE(QImage(m_dir.filePath("out/лист.png")).size(), QSize(553, 757));
}

// December 9999, the last month there is: the date cannot step past its
// 31st, which is still numbered 31. Its day numbers are those of another
// 31-day month that begins on the same weekday.
void tst_CommandLine::lastMonthNumbersItsDays()
{
    const QDate last(9999, 12, 1);
    // Steps back month by month until length and weekday both agree. 1 December 9999 is a
    // Wednesday; September 9999 begins on one too but has 30 days, so the search ends at July
    // 9998.
    QDate other = last.addMonths(-1);
    while (other.daysInMonth() != 31 || other.dayOfWeek() != last.dayOfWeek())
        other = other.addMonths(-1);
    QCOMPARE(run({"--sheet", "9999-12", "--output", "last.png"}).code, 0);
    QCOMPARE(run({"--sheet", other.toString("yyyy-MM"), "--output", "other.png"}).code, 0);
    const QImage got(m_dir.filePath("out/last.png"));
    const QImage expected(m_dir.filePath("out/other.png"));
    QCOMPARE(got.size(), QSize(MonthSheet::Width, MonthSheet::Height));
    // Each grid row's numbers stand from 7 pixels above its top to where its
    // faces begin, 8 below it; the faces of the row above reach 61 below
    // that row's top.
    const int rowPitch = MonthSheet::anchorSize(UiFont::font(8)).height() + MonthSheet::RowGap;
    // The blank cells before the 1st and the days, rounded up to whole weeks that begin on Monday.
    // For a Wednesday: (3 - 1 + 31 + 6) / 7 = 5 rows.
    const int rows = (last.dayOfWeek() - 1 + last.daysInMonth() + 6) / 7;
    for (int row = 0; row < rows; ++row) {
        const int top = MonthSheet::FirstRowTop + row * rowPitch;
        // The faces of the two months differ, so the strip must not touch them. From the second
        // row on it begins at the later of 7 above this row and 62 below the top of the row
        // before, one pixel past that row's faces.
        const int from = row == 0 ? top - 7 : std::max(top - 7, top - rowPitch + 62);
        // One pixel is left out at either side. The height ends the strip at top + 7, just before
        // this row's faces; in the first row it is 15 pixels high.
        const QRect numbers(1, from, MonthSheet::Width - 2, top + 8 - from);
        const QString difference = firstDifference(got, expected, numbers);
        QVERIFY2(difference.isEmpty(), qPrintable(QStringLiteral("row %1: %2").arg(row + 1).arg(difference)));
    }
}

// Makes the application object the windows in these tests need and runs the slots. The moc file
// has to be included here, because the class with Q_OBJECT is declared in a .cpp file and not in a
// header.
QTEST_MAIN(tst_CommandLine)
#include "tst_commandline.moc"
