// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "clock.h"
#include "datetime.h"

namespace {
std::optional<QDate> g_fixedToday;
}

QDate Clock::today()
{
    // The clamp covers the fixed day too; an invalid one becomes 31.12.9999. Passing std::nullopt
    // to setToday() restores the system date.
    return DateTime::clamped(g_fixedToday ? *g_fixedToday : QDate::currentDate());
}

void Clock::setToday(std::optional<QDate> fixed)
{
    g_fixedToday = fixed;
}
