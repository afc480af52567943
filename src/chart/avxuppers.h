// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Qt's image routines may return with the upper halves of the processor's
// 256-bit vector registers still in use. Until they are cleared, some
// processors run every ordinary (SSE) floating-point instruction after them
// several times slower: the chart's curve loop and fills drew three times
// slower. Call before such a stretch of code; does nothing on a processor
// without AVX or on another architecture.
void clearAvxUpperHalvesBeforeSse();
