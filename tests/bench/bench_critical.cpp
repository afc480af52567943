// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The command line's --critical over a hundred years, against --version of
// the same program started just before it, in rounds: what listing the
// critical days adds to starting the program at all. Both start without a
// display; the list goes to /dev/null.
//
// Target: within 1.2 times --version, as the median of the rounds' ratios of
// the time from start to exit.
#include "childtimes.h"

#include <QTemporaryDir>

#include <cstdio>

int main()
{
    QTemporaryDir dir;
    ChildTimes::useSettings(dir.filePath("config").toStdString(), ChildTimes::OnePerson);
    constexpr int Rounds = 21;
    const ChildTimes::SideBySide t = ChildTimes::sideBySide(
        {BIORHYTHMS_PROGRAM, "--critical", "--from", "2000-01-01", "--to", "2099-12-31"},
        {BIORHYTHMS_PROGRAM, "--version"}, Rounds);
    std::printf("start to exit, median of %d rounds:\n", Rounds);
    std::printf("  --version                   %7.1f ms\n", t.yardstick.wallMs);
    std::printf("  --critical over 100 years   %7.1f ms   (%.2f x --version in the same round; target <= 1.20: %s)\n",
                t.command.wallMs, t.wallRatio, t.wallRatio <= 1.2 ? "met" : "MISSED");
    return 0;
}
