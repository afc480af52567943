// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "cycles.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

// Critical days: the days on which a cycle crosses its zero line.
//
// Day n of a life (n = 0 is the birth day, n the whole days lived) covers the
// stretch [n, n + 1) of the cycle sin(2π × t / P), t in days from the start of
// the birth day. A cycle is critical on day n when one of its zeros,
// t = k × P / 2 for k = 0, 1, 2 …, lies in that stretch: the sine is zero at
// the day's start or changes sign during the day. Each half period thus gives
// exactly one critical day, day Trunc(k × P / 2), under either set of periods.
//
// Standard periods, by phase: physical 0 and 11 (the zero at 11.5 lies inside
// day 11), emotional 0 and 14 (both zeros at the day's start), intellectual
// 0 and 16 (16.5). Each of these days gets the neutral face. Precise periods:
// one day every 11 or 12 physical, 14 or 15 emotional, 16 or 17 intellectual
// days, wherever the half period falls.
//
// The day that holds the zero, because the chart draws each day as the cell
// from its tick to the next with the day's number in the middle: the
// physical curve crosses its axis in the middle of day 11's cell. The true 2π
// and the exact days lived decide, not the chart's curve: that one is drawn
// with 6.28 from the current date's whole phase and drifts from the cycle by
// 0.05 % a period (under a pixel) and, for the precise periods, by up to half
// a day for the rounding of the phase. A critical day so depends only on the
// birth date, the day and the periods, wherever the chart is centred.
//
// GNU gcal counts the first day whose start lies at or after a zero instead:
// the same day where the zero lies at a day's start (every zero of the
// 28-day cycle, the start of each repetition), one day later where it lies
// inside a day (the half periods of 23 and 33: gcal marks phases 12 and 17).
//
// The cycles start at birth: no day before it is critical, and the birth day
// itself is critical in all three cycles.
namespace Critical {

// The cycles critical on one day.
class CycleSet
{
public:
    constexpr CycleSet() = default;
    constexpr CycleSet(std::initializer_list<Cycles::Cycle> cycles)
    {
        for (Cycles::Cycle cycle : cycles)
            add(cycle);
    }
    constexpr void add(Cycles::Cycle cycle) { m_bits |= bit(cycle); }
    constexpr bool contains(Cycles::Cycle cycle) const { return (m_bits & bit(cycle)) != 0; }
    constexpr int count() const { return (m_bits & 1) + (m_bits >> 1 & 1) + (m_bits >> 2 & 1); }
    constexpr bool empty() const { return m_bits == 0; }
    bool operator==(const CycleSet &) const = default;

private:
    static constexpr unsigned bit(Cycles::Cycle cycle) { return 1u << int(cycle); }
    unsigned m_bits = 0;
};

// A day critical in one, two or three cycles; None for any other day.
enum class Kind { None = 0, Single = 1, Double = 2, Triple = 3 };
constexpr Kind kind(CycleSet cycles)
{
    return Kind(cycles.count());
}

struct CriticalDay
{
    std::int64_t daysLived = 0;   // 0 is the birth day
    CycleSet cycles;              // never empty
    bool operator==(const CriticalDay &) const = default;
};

// Whether one cycle of the given period is critical on the day daysLived
// days after birth.
bool isCritical(std::int64_t daysLived, double period);

// The cycles critical on the day daysLived days after birth.
CycleSet cyclesOn(std::int64_t daysLived, const Cycles::Periods &periods);

// Every critical day from the day `first` to the day `last` days after birth,
// both included, in order. Steps from zero to zero of each cycle, so a
// century costs a few thousand steps, not 36 525 days of sines.
std::vector<CriticalDay> criticalDays(std::int64_t first, std::int64_t last, const Cycles::Periods &periods);

} // namespace Critical
