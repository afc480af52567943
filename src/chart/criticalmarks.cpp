// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "criticalmarks.h"
#include "canvas.h"
#include "chartpainter.h"
#include "datetime.h"
#include "rounding.h"

#include <QDate>

// Turns the model's critical days into coloured squares on the chart's axis and paints them.
// criticalMarks works in whole days, asks for the critical days that fit the width and gives each
// a box in canvas pixels. paintCriticalMarks then fills those boxes, so it must run after the
// chart is drawn, or the drawing would cover them.
QList<CriticalMark> criticalMarks(const ChartInput &in, const ChartLayout &l, int width)
{
    QList<CriticalMark> marks;
    const QDate birth = DateTime::toDate(in.birthDate);
    const QDate current = DateTime::toDate(in.currentDate);
    if (!birth.isValid() || !current.isValid() || width <= 0)
        return marks;
    // Day `count` of the chart starts at its tick, count × DayWidth.
    const int lastCount = width / l.dayWidth;
    // Days lived at the left edge: 1000 days lived with 7 shown gives 993, so the current date
    // stands at count 7, offset 0. Near the birth this goes negative.
    const qint64 firstDay = birth.daysTo(current) - l.daysShown;
    const int centreDx = int(Round(l.dayWidth / 2.0));
    for (const Critical::CriticalDay &day : Critical::criticalDays(firstDay, firstDay + lastCount, in.periods)) {
        const int count = int(day.daysLived - firstDay);
        const QDate date = birth.addDays(day.daysLived);
        if (!date.isValid() || date.year() > 9999)
            continue;
        CriticalMark mark;
        mark.dayOffset = count - l.daysShown;
        mark.cycles = day.cycles;
        // The enum's value sets the size, so renumbering Critical::Kind would resize the squares.
        const int half = int(Critical::kind(day.cycles));   // 1, 2 or 3
        const QPoint centre(count * l.dayWidth + centreDx, l.axisRow);
        mark.box = QRect(centre - QPoint(half, half), QSize(2 * half + 1, 2 * half + 1));
        if (Critical::kind(day.cycles) == Critical::Kind::Single) {
            for (const Cycles::Cycle cycle : Cycles::All)
                if (day.cycles.contains(cycle))
                    mark.colour = QColor(QRgb(Cycles::colour(cycle)));
        } else {
            mark.colour = in.windowText;
        }
        marks.append(mark);
    }
    return marks;
}

void paintCriticalMarks(Canvas &canvas, const QList<CriticalMark> &marks)
{
    // QRect's bottom() and right() are the last pixels inside, hence <=.
    for (const CriticalMark &mark : marks)
        for (int y = mark.box.top(); y <= mark.box.bottom(); ++y)
            for (int x = mark.box.left(); x <= mark.box.right(); ++x)
                canvas.setPixel(x, y, mark.colour);
}
