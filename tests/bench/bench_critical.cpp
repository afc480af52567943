// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The command line's --critical over a hundred years, against --version of
// the same program started just before it, in rounds: what listing the
// critical days adds to starting the program at all. Both start without a
// display; the list goes to /dev/null.
//
// Target: within 1.2 times --version, as the median of the rounds' ratios.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int Rounds = 21;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Seconds from start to exit; negative when the run failed.
double timed(const QStringList &args, const QProcessEnvironment &env)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    p.start(QStringLiteral(BIORHYTHMS_PROGRAM), args);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return -1.0;
    return timer.nsecsElapsed() / 1e9;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir config;
    if (!QDir().mkpath(config.filePath("biorhythms"))) {
        std::fprintf(stderr, "cannot make a settings folder\n");
        return 1;
    }
    QFile ini(config.filePath("biorhythms/MY11.INI"));
    if (!ini.open(QIODevice::WriteOnly)
        || ini.write("[Kol_Vo]\ncount=1\nchecked=1\nline=0\n[alg]\nalgoritm_easy=1\nalgoritm_hard=0\n"
                     "[Fio]\nBirth1=15.06.1976\nFIO1=Иван Петров\nBirth_year1=1976\n") < 0
        || !ini.flush()) {
        std::fprintf(stderr, "cannot write the settings\n");
        return 1;
    }
    ini.close();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.insert("XDG_CONFIG_HOME", config.path());

    const QStringList version{"--version"};
    const QStringList critical{"--critical", "--from", "2000-01-01", "--to", "2099-12-31"};
    // Libraries into the page cache first, for both.
    timed(version, env);
    timed(critical, env);
    std::vector<double> versions, criticals, ratios;
    for (int round = 0; round < Rounds; ++round) {
        const double v = timed(version, env);
        const double c = timed(critical, env);
        if (v <= 0 || c <= 0) {
            std::fprintf(stderr, "a run failed\n");
            return 1;
        }
        versions.push_back(v);
        criticals.push_back(c);
        ratios.push_back(c / v);
    }
    const double ratio = median(ratios);
    std::printf("start to exit, median of %d rounds:\n", Rounds);
    std::printf("  --version                   %7.1f ms\n", median(versions) * 1000);
    std::printf("  --critical over 100 years   %7.1f ms   (%.2f x --version in the same round; target <= 1.20: %s)\n",
                median(criticals) * 1000, ratio, ratio <= 1.2 ? "met" : "MISSED");
    return 0;
}
