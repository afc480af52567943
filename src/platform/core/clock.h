// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QDate>
#include <optional>

// "Today" for the whole program. Tests fix it so that nothing depends on the
// day the suite happens to run.
class Clock
{
public:
    // Never past 31.12.9999 nor before 01.01.0001: a clock beyond them gives
    // the last (first) day the date controls hold, so that no window or
    // command ever works on a year 10000 it cannot show.
    static QDate today();
    static void setToday(std::optional<QDate> fixed);
};
