// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "comparisonreport.h"
#include "datetime.h"
#include "ratingreport.h"
#include "rounding.h"

// Turns two persons into a plain-text comparison. The signed number of days between their births
// and the chosen set of periods go once into Comparison::compare, and the four share lines are all
// printed from that one result through percent(). Nothing is kept between calls.
QString ComparisonReport::percent(double share)
{
    // In tenths, so that nothing but Round decides the last digit.
    const std::int64_t tenths = Round(share * 10.0);
    // Quotient and remainder of the same integer: 748 tenths give "74.8 %", 5 give "0.5 %".
    return QStringLiteral("%1.%2 %").arg(tenths / 10).arg(tenths % 10);
}

QString ComparisonReport::text(const Person &first, const Person &second, bool precise)
{
    const Cycles::Periods periods = precise ? Cycles::precisePeriods() : Cycles::standardPeriods();
    // Negative when the second person is the elder. The comparison gets the signed value; the sign
    // is dropped just for the printed line.
    const std::int64_t apart = first.birth.daysTo(second.birth);
    const Comparison::Shares shares = Comparison::compare(apart, periods);

    QString out;
    out += QStringLiteral("Первый: ") + RatingReport::oneLine(first.name) + QStringLiteral(", ")
           + DateTime::shortDate(first.birth) + u'\n';
    out += QStringLiteral("Второй: ") + RatingReport::oneLine(second.name) + QStringLiteral(", ")
           + DateTime::shortDate(second.birth) + u'\n';
    out += QStringLiteral("Разница дат рождения, дней: ") + QString::number(apart < 0 ? -apart : apart) + u'\n';
    out += QStringLiteral("Алгоритм: ")
           + (precise ? QStringLiteral("более точный") : QStringLiteral("стандартный")) + u'\n';
    out += QStringLiteral("Физический: ") + percent(shares.of(Cycles::Cycle::Physical)) + u'\n';
    out += QStringLiteral("Эмоциональный: ") + percent(shares.of(Cycles::Cycle::Emotional)) + u'\n';
    out += QStringLiteral("Интеллектуальный: ") + percent(shares.of(Cycles::Cycle::Intellectual)) + u'\n';
    out += QStringLiteral("В среднем: ") + percent(shares.average) + u'\n';
    return out;
}
