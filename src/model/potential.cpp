// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "potential.h"
#include "rounding.h"

namespace Potential {

std::optional<int> level(int a, int v)
{
    // For a = 23 this gives b = 11, c = 5 and s = 16: neutral at 0, 11, 12 and 23, laughing at 5
    // and 6, angry at 16 and 17.
    const int b = int(Trunc(a / 2.0));
    const int c = int(Trunc(b / 2.0));
    const int s = b + c;

    std::optional<int> face;
    if ((b <= v && v <= b + 1) || v == 0 || v == a)
        face = Neutral;
    if (c <= v && v <= c + 1)
        face = Laughing;
    if ((0 < v && v < c) || (c + 1 < v && v < b))
        face = Smiling;
    if ((b + 2 <= v && v <= s) || (s + 1 < v && v < a))
        face = Sad;
    if (s <= v && v <= s + 1)
        face = Angry;
    // Empty when v is below 0 or above a, as with the negative phase of a date before birth.
    return face;
}

const char *word(Level level)
{
    switch (level) {
    case Laughing: return "смех";
    case Smiling:  return "улыбка";
    case Neutral:  return "спокойствие";
    case Sad:      return "грусть";
    case Angry:    return "злость";
    }
    // Reached only by a value outside the enumerators, such as a cast 0.
    return "";
}

} // namespace Potential
