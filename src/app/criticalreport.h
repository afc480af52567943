// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "criticalcalendar.h"

#include <QList>
#include <QString>

// A person's critical days as plain text, one line a day, its date and the
// cycles that cross their zero line on it:
//
//   15.06.1976: физический, эмоциональный, интеллектуальный
//   26.06.1976: физический
//   29.06.1976: эмоциональный
//
// Nothing at all for a range without one.
class CriticalReport
{
public:
    static QString text(const QList<CriticalCalendar::DatedDay> &days);
    // "физический, эмоциональный": the cycles in their usual order.
    static QString cycleNames(Critical::CycleSet cycles);
};
