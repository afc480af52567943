// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cycles.h"
#include "rounding.h"

namespace Cycles {

Periods standardPeriods()
{
    return {double(wholeLength(Cycle::Physical)), double(wholeLength(Cycle::Emotional)),
            double(wholeLength(Cycle::Intellectual))};
}

Periods precisePeriods()
{
    return {23.68843717, 28.4261246, 33.16381203};
}

std::int64_t daysLived(double D)
{
    // Rounds to the nearest day, so 10.6 gives 11, not 10.
    return Round(D);
}

std::int32_t phase(double D, double period)
{
    const double ratio = D / period;
    const std::int64_t k = Trunc(ratio);
    // Rounding can reach the full period: D = 22.8 with period 23 gives k = 0 and phase 23, not 0.
    // Truncating k toward zero keeps the phase negative before birth.
    return static_cast<std::int32_t>(Round(period * (ratio - double(k))));
}

} // namespace Cycles
