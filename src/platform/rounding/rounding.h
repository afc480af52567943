// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Round and Trunc as the whole program uses them: Round takes halves to the
// even neighbour (2.5 -> 2, 3.5 -> 4), Trunc cuts toward zero. Pixel positions
// and phases depend on exactly these two, so nothing else may round.

#include <cfenv>
#include <cmath>
#include <cstdint>

// Round is llrint, which follows the floating-point rounding mode. Each
// program makes sure once at start that the mode is round-to-nearest (halves
// to even), the C default, before it starts any thread: a thread takes the
// mode of the thread that starts it. Nothing in the program changes it later.
inline void useHalfToEvenRounding()
{
    std::fesetround(FE_TONEAREST);
}

inline std::int64_t Round(double value)
{
    return static_cast<std::int64_t>(std::llrint(value));
}

inline std::int64_t Trunc(double value)
{
    return static_cast<std::int64_t>(std::trunc(value));
}
