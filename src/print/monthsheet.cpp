// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "monthsheet.h"
#include "cycles.h"
#include "datetime.h"
#include "rounding.h"

#include <QFontMetrics>

namespace MonthSheet {

// Supplies the figures for a one-month sheet: the month's dates and starting column, the anchor's
// measured size, the left edge of centred text and the legend's ellipses. The functions keep no
// state between calls. Here the weekday number is lowered by one so that Monday lands in column 1;
// Sunday comes out as 0 and becomes 7.
Month month(int year, int monthIndex)
{
    Month m;
    m.year = year;
    m.month = monthIndex + 1;
    m.firstDay = DateTime::fromDate(QDate(year, m.month, 1));
    m.startColumn = DateTime::dayOfWeek(m.firstDay) - 1;
    if (m.startColumn == 0)
        m.startColumn = 7;
    m.dayCount = QDate(year, m.month, 1).daysInMonth();
    return m;
}

QStringList monthNames()
{
    QStringList names;
    for (int month = 1; month <= 12; ++month)
        names << DateTime::monthName(month);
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
    // Dividing by 2.0 keeps the half for Round: 553 / 2.0 is 276.5. A text wider than the sheet
    // gets a negative left.
    return int(Round(Width / 2.0) - Round(textWidth / 2.0));
}

QList<LegendEntry> legend(const QString &physical, const QString &emotional,
                          const QString &intellectual)
{
    // Ten characters go from the 8th and the 9th, which leaves "Эмоцион" and
    // "Интелект" of the full names.
    QString emo = emotional;
    // remove() stops at the end of the string, so a name of seven characters or fewer stays whole.
    emo.remove(7, 10);
    QString intel = intellectual;
    intel.remove(8, 10);
    const int h = Height;
    const auto brush = [](Cycles::Cycle cycle) { return QColor(QRgb(Cycles::legendColour(cycle))); };
    using Cycles::Cycle;
    // A QRect made from two points includes both corners, hence the - 1: from 15 to 110 - 1 is 95
    // pixels wide.
    return {
        {brush(Cycle::Physical), QRect(QPoint(15, h - 120), QPoint(110 - 1, h - 45 - 1)), physical, QPoint(18, h - 97)},
        {brush(Cycle::Emotional), QRect(QPoint(50, h - 90), QPoint(148 - 1, h - 18 - 1)), emo, QPoint(59, h - 59)},
        {brush(Cycle::Intellectual), QRect(QPoint(80, h - 120), QPoint(175 - 1, h - 45 - 1)), intel, QPoint(83, h - 97)},
    };
}

} // namespace MonthSheet
