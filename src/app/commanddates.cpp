// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "commanddates.h"
#include "commanderror.h"

#include <QRegularExpression>
#include <QCoreApplication>

namespace CommandDates {

// Tries two anchored patterns in turn, day.month.year and then year-month-day, and builds the
// QDate from the captured numbers. Text that fits neither leaves the date null, so it ends in the
// same ECommandError as a day that does not exist.
QDate day(const QString &text)
{
    static const QRegularExpression russian(QStringLiteral("^(\\d{1,2})\\.(\\d{1,2})\\.(\\d{4})$"));
    static const QRegularExpression iso(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})$"));
    QDate date;
    if (const QRegularExpressionMatch m = russian.match(text); m.hasMatch())
        date = QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    else if (const QRegularExpressionMatch m = iso.match(text); m.hasMatch())
        date = QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    // isValid() catches 31.02.2026, which fits the pattern; the year limits catch 0099-12-31,
    // which QDate itself would accept.
    if (!date.isValid() || date.year() < FirstYear || date.year() > LastYear)
        throw ECommandError(QCoreApplication::translate("CommandDates", "нет такой даты «%1»: нужна ДД.ММ.ГГГГ или ГГГГ-ММ-ДД, "
                                           "например 16.12.2026 или 2026-12-16").arg(text));
    return date;
}

} // namespace CommandDates
