// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <optional>

// The five-level rating of a cycle's phase: 1 laughing, 2 smiling, 3 neutral,
// 4 sad, 5 angry. a is the whole cycle length (23, 28 or 33) whatever the
// algorithm; v the phase. Five tests run in order and the last one that holds
// wins (only sad and angry overlap, at v = s); none holding gives nullopt and
// the rating image keeps the face it had.
namespace Potential {

enum Level { Laughing = 1, Smiling = 2, Neutral = 3, Sad = 4, Angry = 5 };

std::optional<int> level(int a, int v);

// The face of a level in words (UTF-8), for the screen reader and the command
// line, in Russian and translated in the context "Potential": "смех",
// "улыбка", "спокойствие", "грусть", "злость".
const char *word(Level level);

} // namespace Potential
