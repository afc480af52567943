// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The sheet as a PDF page of shapes and text from the command line against
// the same program asked only for --version: run in turn on the off-screen
// platform, the process time (user and system CPU) and the wall time of each
// run taken from the kernel. Reports the medians side by side and their
// ratio. An argument names another build of the program to measure instead.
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
    const std::vector<std::string> sheet{built, "--sheet", "2026-12", "--output", dir.filePath("sheet.pdf").toStdString()};
    const std::vector<std::string> version{built, "--version"};

    // One run each first: the page cache and the font cache warm up.
    runOnce(sheet);
    runOnce(version);
    constexpr int Runs = 15;
    std::vector<double> sheetCpu, sheetWall, versionCpu, versionWall;
    for (int i = 0; i < Runs; ++i) {
        const Times s = runOnce(sheet);
        const Times v = runOnce(version);
        sheetCpu.push_back(s.cpuMs);
        sheetWall.push_back(s.wallMs);
        versionCpu.push_back(v.cpuMs);
        versionWall.push_back(v.wallMs);
    }
    const double sc = median(sheetCpu), vc = median(versionCpu);
    const double sw = median(sheetWall), vw = median(versionWall);
    std::printf("vector PDF sheet from the command line: process time %.1f ms, wall %.1f ms (median of %d)\n", sc, sw,
                Runs);
    std::printf("--version:                              process time %.1f ms, wall %.1f ms\n", vc, vw);
    std::printf("ratio: process time %.2f x (goal <= 2.00), wall %.2f x\n", sc / vc, sw / vw);
    return 0;
}
