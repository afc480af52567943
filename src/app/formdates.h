// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The times of day the main window's two date controls keep (as in the form):
// the current date lies 2.613 seconds later in its day than the birth date, so
// days lived and phases are counted from a difference slightly over whole days.
// The rating on the command line counts with the same values.
namespace FormDates {

inline constexpr double BirthValue = 27926.5044569444;     // 15.06.1976 12:06:25.080
inline constexpr double CurrentValue = 37078.5044871875;   // 06.07.2001 12:06:27.693

} // namespace FormDates
