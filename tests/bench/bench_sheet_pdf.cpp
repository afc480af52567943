// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The sheet as a PDF page of shapes and text from the command line against
// the same program asked only for --version: run in turn on the off-screen
// platform, the process time (user and system CPU) and the wall time of each
// run taken from the kernel. Reports the medians side by side and the ratio.
// Beside it the floor: a Qt program that writes one line of text as a PDF,
// against the same --version, and the sheet against that floor.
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
    const std::string line = dir.filePath("line.pdf").toStdString();
    const ChildTimes::SideBySide floor = ChildTimes::sideBySide({PDF_YARDSTICK_PROGRAM, line}, {built, "--version"}, Runs);
    std::printf("one line of text as a PDF:              process time %.1f ms, wall %.1f ms\n", floor.command.cpuMs,
                floor.command.wallMs);
    std::printf("floor against --version: process time %.2f x, wall %.2f x\n", floor.cpuRatio, floor.wallRatio);
    const ChildTimes::SideBySide above = ChildTimes::sideBySide(
        {built, "--sheet", "2026-12", "--output", dir.filePath("sheet.pdf").toStdString()}, {PDF_YARDSTICK_PROGRAM, line},
        Runs);
    std::printf("sheet against the floor: process time %.2f x, wall %.2f x\n", above.cpuRatio, above.wallRatio);
    return 0;
}
