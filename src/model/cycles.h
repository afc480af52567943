// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <cstdint>

// The three biorhythm cycles: their periods under both algorithms, days lived
// and the phase of a cycle (days into its current repetition).
namespace Cycles {

// The three cycles; their order is that of the periods.
enum class Cycle { Physical, Emotional, Intellectual };
inline constexpr Cycle All[3] = {Cycle::Physical, Cycle::Emotional, Cycle::Intellectual};

// The whole length a cycle's rating goes by, whatever the algorithm: 23, 28, 33.
constexpr int wholeLength(Cycle cycle)
{
    constexpr int lengths[3] = {23, 28, 33};
    return lengths[int(cycle)];
}

// Each cycle's colour as 0xRRGGBB: its curve on the chart and its name under
// the chart. The month sheet's legend fills the intellectual cycle azure
// rather than the blue of its curve.
constexpr std::uint32_t colour(Cycle cycle)
{
    constexpr std::uint32_t rgb[3] = {0xff0000, 0x008000, 0x0000ff};
    return rgb[int(cycle)];
}
constexpr std::uint32_t legendColour(Cycle cycle)
{
    constexpr std::uint32_t rgb[3] = {0xff0000, 0x008000, 0x0080ff};
    return rgb[int(cycle)];
}

struct Periods
{
    double phys = 0.0;
    double emo = 0.0;
    double intel = 0.0;
    bool operator==(const Periods &) const = default;
};

// The period of one cycle in a set.
constexpr double period(const Periods &periods, Cycle cycle)
{
    switch (cycle) {
    case Cycle::Physical:     return periods.phys;
    case Cycle::Emotional:    return periods.emo;
    case Cycle::Intellectual: return periods.intel;
    }
    return 0.0;
}

Periods standardPeriods();   // 23, 28, 33
Periods precisePeriods();    // 23.68843717, 28.4261246, 33.16381203

// D is current date minus birth date, time of day included.
std::int64_t daysLived(double D);
// Round(P * (D / P - Trunc(D / P))): 0 .. about P for D >= 0, 0 .. -P before birth.
std::int32_t phase(double D, double period);

} // namespace Cycles
