// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <cstdint>

// The three biorhythm cycles: their periods under both algorithms, days lived
// and the phase of a cycle (days into its current repetition).
namespace Cycles {

struct Periods
{
    double phys = 0.0;
    double emo = 0.0;
    double intel = 0.0;
};

Periods standardPeriods();   // 23, 28, 33
Periods precisePeriods();    // 23.68843717, 28.4261246, 33.16381203

// D is current date minus birth date, time of day included.
std::int64_t daysLived(double D);
// Round(P * (D / P - Trunc(D / P))): 0 .. about P for D >= 0, 0 .. -P before birth.
std::int32_t phase(double D, double period);

} // namespace Cycles
