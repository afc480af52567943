// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A year of sheets as one PDF (--sheet 2026) against one month's PDF
// (--sheet 2026-12) from the same program: run side by side, in turn, the
// process time (user and system CPU) and the wall time of each run taken from
// the kernel. Reports the medians and the ratio; the goal is a year in at
// most twelve months' time. An argument names another build of the program.
#include "childtimes.h"

#include <QTemporaryDir>

#include <cstdio>
#include <string>

int main(int argc, char **argv)
{
    QTemporaryDir dir;
    ChildTimes::useSettings(dir.filePath("config").toStdString(), ChildTimes::OnePerson);
    const std::string built = argc > 1 ? argv[1] : BIORHYTHMS_PROGRAM;
    constexpr int Runs = 9;
    const ChildTimes::SideBySide t = ChildTimes::sideBySide(
        {built, "--sheet", "2026", "--output", dir.filePath("year.pdf").toStdString()},
        {built, "--sheet", "2026-12", "--output", dir.filePath("month.pdf").toStdString()}, Runs);
    std::printf("a year as a 12-page PDF: process time %.1f ms, wall %.1f ms (median of %d)\n", t.command.cpuMs,
                t.command.wallMs, Runs);
    std::printf("one month as a PDF:      process time %.1f ms, wall %.1f ms\n", t.yardstick.cpuMs,
                t.yardstick.wallMs);
    std::printf("ratio: process time %.2f x (goal <= 12), wall %.2f x\n", t.cpuRatio, t.wallRatio);
    return 0;
}
