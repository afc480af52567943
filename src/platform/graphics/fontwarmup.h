// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <thread>

// Reads the system's font configuration on a thread of its own. Fontconfig
// parses a few dozen XML files before the first text can be measured; begun
// before the application connects to the display, that reading overlaps the
// connection instead of following it.
class FontWarmUp
{
public:
    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp &) = delete;
    FontWarmUp &operator=(const FontWarmUp &) = delete;

    // Returns once the configuration is read. Call it before the first text
    // is measured: a second reader started meanwhile would read it all again.
    void wait();

private:
    std::thread m_thread;
};
