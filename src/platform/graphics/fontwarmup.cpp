// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fontwarmup.h"

#include <fontconfig/fontconfig.h>

FontWarmUp::FontWarmUp() : m_thread([] { FcInit(); })
{
}

FontWarmUp::~FontWarmUp()
{
    // A std::thread destroyed while still joinable terminates the program.
    wait();
}

void FontWarmUp::wait()
{
    // False once joined, so a repeated call returns at once.
    if (m_thread.joinable())
        m_thread.join();
}
