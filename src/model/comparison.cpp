// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "comparison.h"

#include <cmath>
#include <numbers>

namespace Comparison {

double sharePercent(std::int64_t birthDifference, double period)
{
    // The absolute value makes the sign irrelevant: births 28 days apart under a period of 28 give
    // cos(π) = -1, yet a share of 100. The period must not be zero.
    return 100.0 * std::fabs(std::cos(std::numbers::pi * double(birthDifference) / period));
}

Shares compare(std::int64_t birthDifference, const Cycles::Periods &periods)
{
    Shares shares;
    double sum = 0.0;
    for (Cycles::Cycle cycle : Cycles::All) {
        const double share = sharePercent(birthDifference, Cycles::period(periods, cycle));
        shares.cycles[std::size_t(cycle)] = share;
        sum += share;
    }
    // The divisor is the number of cycles in Cycles::All and has to change with it.
    shares.average = sum / 3.0;
    return shares;
}

} // namespace Comparison
