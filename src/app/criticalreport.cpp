// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "criticalreport.h"
#include "datetime.h"

#include <QStringList>

QString CriticalReport::cycleNames(Critical::CycleSet cycles)
{
    static const QString names[3] = {QStringLiteral("физический"), QStringLiteral("эмоциональный"),
                                     QStringLiteral("интеллектуальный")};
    QStringList words;
    for (Cycles::Cycle cycle : Cycles::All) {
        if (cycles.contains(cycle))
            words << names[int(cycle)];
    }
    return words.join(QStringLiteral(", "));
}

QString CriticalReport::text(const QList<CriticalCalendar::DatedDay> &days)
{
    QString out;
    for (const CriticalCalendar::DatedDay &day : days)
        out += DateTime::shortDate(day.date) + QStringLiteral(": ") + cycleNames(day.cycles) + u'\n';
    return out;
}
