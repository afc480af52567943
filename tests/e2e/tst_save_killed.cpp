// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A save killed at any moment leaves the old settings file or the new one,
// never a part of either, and keeps what the program does not own (a section
// of its own, entries above count). A child process saves two states in
// turn, over and over; the test kills it after random short delays and reads
// what is on disk.
#include "inifile.h"
#include "settings.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

Settings::State state(QChar letter, int persons, bool showBirth)
{
    Settings::State s;
    s.showBirth = showBirth;
    s.easy = letter == u'A';
    s.hard = !s.easy;
    s.line = persons - 1;
    const QDate first = letter == u'A' ? QDate(1950, 1, 1) : QDate(1990, 6, 15);
    for (int i = 0; i < persons; ++i)
        s.persons.append({first.addDays(i * 3), QStringLiteral("%1 Персона %2").arg(letter).arg(i)});
    return s;
}

bool matches(const Settings::State &got, const Settings::State &want)
{
    if (got.easy != want.easy || got.hard != want.hard || got.showBirth != want.showBirth
        || got.line != want.line || got.persons.size() != want.persons.size())
        return false;
    for (qsizetype i = 0; i < got.persons.size(); ++i)
        if (got.persons[i].birth != want.persons[i].birth || got.persons[i].name != want.persons[i].name)
            return false;
    return true;
}

void saveTo(const QString &path, const Settings::State &s)
{
    IniFile ini(path);
    Settings::store(ini, s);
    ini.updateFile();
}

} // namespace

class tst_SaveKilled : public QObject
{
    Q_OBJECT
private slots:
    void killedSaveLeavesOldOrNew_data();
    void killedSaveLeavesOldOrNew();
};

void tst_SaveKilled::killedSaveLeavesOldOrNew_data()
{
    QTest::addColumn<int>("personsA");
    QTest::addColumn<int>("personsB");
    QTest::addColumn<int>("kills");
    // B is longer, so that a file cut short could still read as a whole A.
    QTest::newRow("three persons and four") << 3 << 4 << 150;
    QTest::newRow("3000 persons and 3001") << 3000 << 3001 << 60;
}

void tst_SaveKilled::killedSaveLeavesOldOrNew()
{
    QFETCH(int, personsA);
    QFETCH(int, personsB);
    QFETCH(int, kills);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("MY11.INI"));
    // A file from an earlier, longer list with a section of the user's own.
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[Notes]\nkeep=this line\n[Fio]\nFIO99999=Старый\n");
    }
    const Settings::State a = state(u'A', personsA, true);
    const Settings::State b = state(u'B', personsB, false);
    saveTo(path, a);

    // How long one save takes, so that the kills fall before, inside and
    // after a write.
    QElapsedTimer timer;
    timer.start();
    saveTo(path, b);
    saveTo(path, a);
    const qint64 saveMicros = qMax<qint64>(timer.nsecsElapsed() / 2000, 50);

    int sawA = 0, sawB = 0;
    for (int kill = 0; kill < kills; ++kill) {
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            for (bool toB = true;; toB = !toB)
                saveTo(path, toB ? b : a);
        }
        // A forked child on a loaded machine may wait milliseconds before it
        // runs at all: until one kill has left the second state, the window
        // for the kill widens with each try.
        const quint64 window = quint64(3 * saveMicros) * (sawB > 0 ? 1 : quint64(1 + kill));
        const quint64 delay = QRandomGenerator::global()->bounded(window);
        ::usleep(useconds_t(delay));
        ::kill(child, SIGKILL);
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);

        IniFile ini(path);
        QVERIFY2(!ini.readFailed(), "the file cannot be read after the kill");
        const Settings::State got = Settings::load(ini);
        const bool isA = matches(got, a), isB = matches(got, b);
        QVERIFY2(isA || isB, qPrintable(QStringLiteral("kill %1 after %2 us left a file that is neither state "
                                                       "(%3 persons read)").arg(kill).arg(delay).arg(got.persons.size())));
        (isA ? sawA : sawB)++;
        QCOMPARE(ini.readString(QStringLiteral("Notes"), QStringLiteral("keep"), QString()),
                 QStringLiteral("this line"));
        QCOMPARE(ini.readString(QStringLiteral("Fio"), QStringLiteral("FIO99999"), QString()),
                 QStringLiteral("Старый"));
    }
    const int strays = int(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size()) - 1;
    qInfo("%d kills: %d left the first state, %d the second; one save takes about %lld us; "
          "%d unfinished temporary files left beside the file",
          kills, sawA, sawB, saveMicros, strays);
    // Kills that always hit before the first save would test nothing.
    QVERIFY(sawB > 0);
}

QTEST_GUILESS_MAIN(tst_SaveKilled)
#include "tst_save_killed.moc"
