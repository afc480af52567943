// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The sheet as a PDF page of shapes and text from the command line against
// the same program asked only for --version: run in turn on the off-screen
// platform, the process time (user and system CPU) and the wall time of each
// run taken from the kernel. Reports the medians side by side and the ratio.
// An argument names another build of the program to measure instead.
#include "childtimes.h"

#include <QTemporaryDir>

#include <cstdio>
#include <string>

int main(int argc, char **argv)
{
    QTemporaryDir dir;
    ChildTimes::useSettings(dir.filePath("config").toStdString(), ChildTimes::OnePerson);
    const std::string built = argc > 1 ? argv[1] : BIORHYTHMS_PROGRAM;
    constexpr int Runs = 15;
    const ChildTimes::SideBySide t = ChildTimes::sideBySide(
        {built, "--sheet", "2026-12", "--output", dir.filePath("sheet.pdf").toStdString()}, {built, "--version"},
        Runs);
    std::printf("vector PDF sheet from the command line: process time %.1f ms, wall %.1f ms (median of %d)\n",
                t.command.cpuMs, t.command.wallMs, Runs);
    std::printf("--version:                              process time %.1f ms, wall %.1f ms\n", t.yardstick.cpuMs,
                t.yardstick.wallMs);
    std::printf("ratio: process time %.2f x (goal <= 2.00), wall %.2f x\n", t.cpuRatio, t.wallRatio);
    return 0;
}
