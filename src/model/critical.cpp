// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "critical.h"
#include "rounding.h"

#include <algorithm>

namespace Critical {

namespace {

// The day that holds the cycle's k-th zero, k × P / 2 (k >= 0). Every
// question about critical days goes through this one expression, so the day
// test and the range always agree, to the last bit of a precise period.
std::int64_t zeroDay(std::int64_t k, double period)
{
    return Trunc(double(k) * period / 2.0);
}

// The first k whose zero falls on or after the given day (day >= 0).
std::int64_t firstZeroFrom(std::int64_t day, double period)
{
    // The estimate may be one off either way after the division's rounding.
    std::int64_t k = std::max<std::int64_t>(0, Trunc(2.0 * double(day) / period) - 1);
    while (zeroDay(k, period) < day)
        ++k;
    return k;
}

} // namespace

bool isCritical(std::int64_t daysLived, double period)
{
    if (daysLived < 0 || !(period > 0.0))
        return false;
    return zeroDay(firstZeroFrom(daysLived, period), period) == daysLived;
}

CycleSet cyclesOn(std::int64_t daysLived, const Cycles::Periods &periods)
{
    CycleSet set;
    for (Cycles::Cycle cycle : Cycles::All) {
        if (isCritical(daysLived, Cycles::period(periods, cycle)))
            set.add(cycle);
    }
    return set;
}

std::vector<CriticalDay> criticalDays(std::int64_t first, std::int64_t last, const Cycles::Periods &periods)
{
    first = std::max<std::int64_t>(first, 0);
    if (first > last)
        return {};
    std::vector<std::pair<std::int64_t, Cycles::Cycle>> zeros;
    for (Cycles::Cycle cycle : Cycles::All) {
        const double period = Cycles::period(periods, cycle);
        if (!(period > 0.0))
            continue;
        for (std::int64_t k = firstZeroFrom(first, period);; ++k) {
            const std::int64_t day = zeroDay(k, period);
            if (day > last)
                break;
            zeros.emplace_back(day, cycle);
        }
    }
    std::sort(zeros.begin(), zeros.end());

    std::vector<CriticalDay> days;
    for (const auto &[day, cycle] : zeros) {
        if (days.empty() || days.back().daysLived != day)
            days.push_back({day, {}});
        days.back().cycles.add(cycle);
    }
    return days;
}

} // namespace Critical
