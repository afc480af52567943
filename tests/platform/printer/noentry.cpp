// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A loadable module without the printing module's entry point.
extern "C" int biorhythms_somethingElse()
{
    return 0;
}
