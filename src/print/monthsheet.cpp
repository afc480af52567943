// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "monthsheet.h"
#include "datetime.h"
#include "rounding.h"

#include <QFontMetrics>

namespace MonthSheet {

Month month(int year, int monthIndex)
{
    Month m;
    m.year = year;
    m.month = monthIndex + 1;
    m.firstDay = DateTime::fromDate(QDate(year, m.month, 1));
    m.startColumn = DateTime::dayOfWeek(m.firstDay) - 1;
    if (m.startColumn == 0)
        m.startColumn = 7;
    if (monthIndex == 11)
        m.dayCount = 31;
    else
        m.dayCount = DateTime::format(QStringLiteral("d"),
                                      DateTime::fromDate(QDate(year, m.month + 1, 1)) - 1).toInt();
    return m;
}

QStringList monthNames()
{
    QStringList names;
    double date = 0.0002501250625312656;
    for (int k = 0; k < 12; ++k) {
        date += 28;
        names << DateTime::format(QStringLiteral("mmmm"), date);
    }
    return names;
}

QString anchorCaption()
{
    return QStringLiteral("11.11.11");
}

QSize anchorSize(const QFont &font)
{
    const QFontMetrics metrics(font);
    return QSize(metrics.horizontalAdvance(anchorCaption()), metrics.height());
}

int centredLeft(int textWidth)
{
    return int(Round(Width / 2.0) - Round(textWidth / 2.0));
}

QList<LegendEntry> legend(const QString &physical, const QString &emotional,
                          const QString &intellectual)
{
    // Ten characters go from the 8th and the 9th, which leaves "Эмоцион" and
    // "Интелект" of the full names.
    QString emo = emotional;
    emo.remove(7, 10);
    QString intel = intellectual;
    intel.remove(8, 10);
    const int h = Height;
    return {
        {Red, QRect(QPoint(15, h - 120), QPoint(110 - 1, h - 45 - 1)), physical, QPoint(18, h - 97)},
        {Green, QRect(QPoint(50, h - 90), QPoint(148 - 1, h - 18 - 1)), emo, QPoint(59, h - 59)},
        {Azure, QRect(QPoint(80, h - 120), QPoint(175 - 1, h - 45 - 1)), intel, QPoint(83, h - 97)},
    };
}

} // namespace MonthSheet
