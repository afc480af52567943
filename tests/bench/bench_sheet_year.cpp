// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A year of sheets as one PDF (--sheet 2026) against one month's PDF
// (--sheet 2026-12) from the same program: run side by side, in turn, the
// process time (user and system CPU) and the wall time of each run taken from
// the kernel. Reports the medians and their ratio; the goal is a year in at
// most twelve months' time. An argument names another build of the program.
#include "childtimes.h"

#include <QDir>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using ChildTimes::median;
using ChildTimes::runOnce;
using ChildTimes::Times;

int main(int argc, char **argv)
{
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath("config/biorhythms"));
    FILE *ini = std::fopen(dir.filePath("config/biorhythms/MY11.INI").toLocal8Bit().constData(), "w");
    std::fputs("[Kol_Vo]\ncount=1\nline=0\n[Fio]\nBirth1=15.06.1976\nFIO1=Иван Петров\nBirth_year1=1976\n", ini);
    std::fclose(ini);
    setenv("XDG_CONFIG_HOME", dir.filePath("config").toLocal8Bit().constData(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");

    const std::string built = argc > 1 ? argv[1] : BIORHYTHMS_PROGRAM;
    const std::vector<std::string> year{built, "--sheet", "2026", "--output", dir.filePath("year.pdf").toStdString()};
    const std::vector<std::string> month{built, "--sheet", "2026-12", "--output", dir.filePath("month.pdf").toStdString()};

    // One run each first: the page cache and the font cache warm up.
    runOnce(year);
    runOnce(month);
    constexpr int Runs = 9;
    std::vector<double> yearCpu, yearWall, monthCpu, monthWall;
    for (int i = 0; i < Runs; ++i) {
        const Times y = runOnce(year);
        const Times m = runOnce(month);
        yearCpu.push_back(y.cpuMs);
        yearWall.push_back(y.wallMs);
        monthCpu.push_back(m.cpuMs);
        monthWall.push_back(m.wallMs);
    }
    const double yc = median(yearCpu), mc = median(monthCpu);
    const double yw = median(yearWall), mw = median(monthWall);
    std::printf("a year as a 12-page PDF: process time %.1f ms, wall %.1f ms (median of %d)\n", yc, yw, Runs);
    std::printf("one month as a PDF:      process time %.1f ms, wall %.1f ms\n", mc, mw);
    std::printf("ratio: process time %.2f x (goal <= 12), wall %.2f x\n", yc / mc, yw / mw);
    return 0;
}
