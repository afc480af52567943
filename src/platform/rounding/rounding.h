// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Round and Trunc as the whole program uses them: Round takes halves to the
// even neighbour (2.5 -> 2, 3.5 -> 4), Trunc cuts toward zero. Pixel positions
// and phases depend on exactly these two, so nothing else may round.

#include <cfenv>
#include <cmath>
#include <cstdint>

inline std::int64_t Round(double value)
{
    // llrint follows the current rounding mode, which is round-to-nearest-even
    // unless someone changed it; make sure of it rather than assume.
    if (std::fegetround() != FE_TONEAREST)
        std::fesetround(FE_TONEAREST);
    return static_cast<std::int64_t>(std::llrint(value));
}

inline std::int64_t Trunc(double value)
{
    return static_cast<std::int64_t>(std::trunc(value));
}
