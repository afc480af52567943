// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Opening the main window with a long list of persons: the time from reading
// the settings to the window shown, and the process's peak memory, for 1,
// 50 000 and 100 000 persons. Each start runs in a child of its own (off
// screen), so that one does not warm the next.
//
// Limits: 100 000 persons open in at most 1 s and 100 MB; twice the persons
// take less than three times as long (a start quadratic in the persons would
// take four times).
#include "mainwindow.h"
#include "settings.h"

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QByteArray settingsFile(int persons)
{
    QByteArray out = "[Kol_Vo]\ncount=" + QByteArray::number(persons) + "\nchecked=1\nline=0\n[Fio]\n";
    out.reserve(out.size() + qsizetype(persons) * 64);
    for (int i = 1; i <= persons; ++i) {
        const QByteArray n = QByteArray::number(i);
        out += "Birth" + n + "=15.06.1976\nFIO" + n + "=Иван Петров " + n + "\nBirth_year" + n + "=1976\n";
    }
    return out;
}

struct Start
{
    double seconds = 0;
    double cpuSeconds = 0;   // the whole child's, application object included
    long peakKiB = 0;
};

// The child: opens the main window over the file and writes the time it took.
[[noreturn]] void openWindow(const QString &path, int resultFd)
{
    int argc = 1;
    char name[] = "bench_persons";
    char *argv[] = {name, nullptr};
    QApplication app(argc, argv);
    Settings::setFilePathOverride(path);
    QElapsedTimer timer;
    timer.start();
    {
        MainWindow form;
        form.show();
        if (!QTest::qWaitForWindowExposed(&form))
            ::_exit(3);
        QCoreApplication::processEvents();
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        if (::write(resultFd, &seconds, sizeof seconds) != sizeof seconds)
            ::_exit(4);
        // Leaving without closing: closing would save the settings.
    }
    ::_exit(0);
}

Start measure(const QString &dir, int persons)
{
    const QString path = dir + QStringLiteral("/MY11-%1.INI").arg(persons);
    QFile out(path);
    const QByteArray bytes = settingsFile(persons);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
        std::exit(2);
    out.close();
    int fds[2];
    if (::pipe(fds) != 0)
        std::exit(2);
    std::fflush(stdout);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        openWindow(path, fds[1]);
    }
    ::close(fds[1]);
    Start start;
    const bool timed = ::read(fds[0], &start.seconds, sizeof start.seconds) == sizeof start.seconds;
    ::close(fds[0]);
    int status = 0;
    rusage usage {};
    if (child < 0 || ::wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0
        || !timed) {
        std::fprintf(stderr, "the start with %d persons failed\n", persons);
        std::exit(3);
    }
    start.peakKiB = usage.ru_maxrss;
    start.cpuSeconds = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
                       + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    return start;
}

} // namespace

int main()
{
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    // On a busy machine the wall time waits for a processor too; the
    // processor time beside it tells the two apart.
    std::printf("%-10s %10s %10s %12s\n", "persons", "seconds", "cpu s", "peak MB");
    const int counts[] = {1, 50000, 100000};
    Start starts[3];
    for (int i = 0; i < 3; ++i) {
        starts[i] = measure(dir.path(), counts[i]);
        std::printf("%-10d %10.3f %10.3f %12.1f\n", counts[i], starts[i].seconds, starts[i].cpuSeconds,
                    double(starts[i].peakKiB) / 1024.0);
    }
    const double growth = starts[2].seconds / qMax(starts[1].seconds, 1e-6);
    const bool fast = starts[2].seconds <= 1.0;
    const bool small = double(starts[2].peakKiB) / 1024.0 <= 100.0;
    const bool linear = growth < 3.0;
    std::printf("100 000 persons within 1 s: %s (%.3f s)\n", fast ? "yes" : "NO", starts[2].seconds);
    std::printf("100 000 persons within 100 MB: %s (%.1f MB)\n", small ? "yes" : "NO",
                double(starts[2].peakKiB) / 1024.0);
    std::printf("twice the persons, time ratio below 3: %s (%.2f)\n", linear ? "yes" : "NO", growth);
    // The verdicts are the report; make bench goes on to the next benchmark.
    return 0;
}
