// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The sheet from the command line (PNG) against the yardstick, a Qt program
// that draws one line of text into a picture of the sheet's size and saves it:
// both on the off-screen platform, run in turn, the process time (user and
// system CPU) and the wall time of each run taken from the kernel. Reports the
// medians and the ratio. An argument names another build of the program to
// measure instead.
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
        {built, "--sheet", "2026-12", "--output", dir.filePath("sheet.png").toStdString()},
        {YARDSTICK_PROGRAM, dir.filePath("line.png").toStdString()}, Runs);
    std::printf("sheet from the command line (PNG): process time %.1f ms, wall %.1f ms (median of %d)\n",
                t.command.cpuMs, t.command.wallMs, Runs);
    std::printf("one line of text saved as PNG:     process time %.1f ms, wall %.1f ms\n", t.yardstick.cpuMs,
                t.yardstick.wallMs);
    std::printf("ratio: process time %.2f x (goal <= 1.30), wall %.2f x\n", t.cpuRatio, t.wallRatio);
    return 0;
}
