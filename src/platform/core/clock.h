// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QDate>
#include <optional>

// "Today" for the whole program. Tests fix it so that nothing depends on the
// day the suite happens to run.
class Clock
{
public:
    static QDate today();
    static void setToday(std::optional<QDate> fixed);
};
