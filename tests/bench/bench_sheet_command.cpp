// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The sheet from the command line (PNG) against the yardstick, a Qt program
// that draws one line of text into a picture of the sheet's size and saves it:
// both on the off-screen platform, run in turn, the process time (user and
// system CPU) and the wall time of each run taken from the kernel. Reports the
// medians and their ratio. An argument names another build of the program to
// measure instead.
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

    const std::string sheet = dir.filePath("sheet.png").toStdString();
    const std::string line = dir.filePath("line.png").toStdString();
    const std::string built = argc > 1 ? argv[1] : BIORHYTHMS_PROGRAM;
    const std::vector<std::string> program{built, "--sheet", "2026-12", "--output", sheet};
    const std::vector<std::string> yardstick{YARDSTICK_PROGRAM, line};

    // One run each first: the page cache and the font cache warm up.
    runOnce(program);
    runOnce(yardstick);
    constexpr int Runs = 15;
    std::vector<double> programCpu, programWall, yardCpu, yardWall;
    for (int i = 0; i < Runs; ++i) {
        const Times p = runOnce(program);
        const Times y = runOnce(yardstick);
        programCpu.push_back(p.cpuMs);
        programWall.push_back(p.wallMs);
        yardCpu.push_back(y.cpuMs);
        yardWall.push_back(y.wallMs);
    }
    const double pc = median(programCpu), yc = median(yardCpu);
    const double pw = median(programWall), yw = median(yardWall);
    std::printf("sheet from the command line (PNG): process time %.1f ms, wall %.1f ms (median of %d)\n", pc, pw, Runs);
    std::printf("one line of text saved as PNG:     process time %.1f ms, wall %.1f ms\n", yc, yw);
    std::printf("ratio: process time %.2f x (goal <= 1.30), wall %.2f x\n", pc / yc, pw / yw);
    return 0;
}
