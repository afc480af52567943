// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "cycles.h"

#include <array>
#include <cstdint>

// Two persons compared: how far each of their cycles runs in step. Two
// persons born Δ days apart have the cycle of period T shifted by Δ / T of a
// repetition; the share in phase is 100 × |cos(π × Δ / T)|: 100 when the
// curves coincide (Δ a whole number of periods), 0 when they run opposite
// (half a period apart), about 71 a quarter period apart. Which person is
// older does not matter.
namespace Comparison {

struct Shares
{
    std::array<double, 3> cycles{};   // percent, 0 to 100, in the order of Cycles::All
    double average = 0.0;             // of the three

    double of(Cycles::Cycle cycle) const { return cycles[std::size_t(cycle)]; }
};

// The share in phase of one cycle of period T for births Δ days apart.
double sharePercent(std::int64_t birthDifference, double period);

// All three and their average; birthDifference is one birth date minus the
// other, in whole days.
Shares compare(std::int64_t birthDifference, const Cycles::Periods &periods);

} // namespace Comparison
