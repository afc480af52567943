// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "clock.h"

namespace {
std::optional<QDate> g_fixedToday;
}

QDate Clock::today()
{
    return g_fixedToday ? *g_fixedToday : QDate::currentDate();
}

void Clock::setToday(std::optional<QDate> fixed)
{
    g_fixedToday = fixed;
}
