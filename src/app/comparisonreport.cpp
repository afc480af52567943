// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "comparisonreport.h"
#include "datetime.h"
#include "ratingreport.h"
#include "rounding.h"
#include <QCoreApplication>

// Turns two birth dates into the text of a comparison. The signed distance in days and the periods
// of the chosen algorithm go to Comparison::compare, and text prints the shares it returns through
// percent, which settles the last digit in whole tenths.
QString ComparisonReport::percent(double share)
{
    // In tenths, so that nothing but Round decides the last digit.
    const std::int64_t tenths = Round(share * 10.0);
    // Quotient and remainder give the two sides of the point: 748 tenths become "74.8 %", 1000
    // become "100.0 %". This relies on a share of zero or more, as a negative remainder would
    // carry its own minus sign.
    return QStringLiteral("%1.%2 %").arg(tenths / 10).arg(tenths % 10);
}

QString ComparisonReport::text(const Person &first, const Person &second, bool precise)
{
    const Cycles::Periods periods = precise ? Cycles::precisePeriods() : Cycles::standardPeriods();
    const std::int64_t apart = first.birth.daysTo(second.birth);
    const Comparison::Shares shares = Comparison::compare(apart, periods);

    QString out;
    out += QCoreApplication::translate("ComparisonReport", "Первый: ") + RatingReport::oneLine(first.name) + QStringLiteral(", ")
           + DateTime::displayDate(first.birth) + u'\n';
    out += QCoreApplication::translate("ComparisonReport", "Второй: ") + RatingReport::oneLine(second.name) + QStringLiteral(", ")
           + DateTime::displayDate(second.birth) + u'\n';
    // The sign only tells which of the two was born first, so it is dropped for the reader: 9204
    // and -9204 both print as 9204.
    out += QCoreApplication::translate("ComparisonReport", "Разница дат рождения, дней: ") + QString::number(apart < 0 ? -apart : apart) + u'\n';
    out += QCoreApplication::translate("ComparisonReport", "Алгоритм: ")
           + (precise ? QCoreApplication::translate("ComparisonReport", "более точный") : QCoreApplication::translate("ComparisonReport", "стандартный")) + u'\n';
    out += QCoreApplication::translate("ComparisonReport", "Физический: ") + percent(shares.of(Cycles::Cycle::Physical)) + u'\n';
    out += QCoreApplication::translate("ComparisonReport", "Эмоциональный: ") + percent(shares.of(Cycles::Cycle::Emotional)) + u'\n';
    out += QCoreApplication::translate("ComparisonReport", "Интеллектуальный: ") + percent(shares.of(Cycles::Cycle::Intellectual)) + u'\n';
    out += QCoreApplication::translate("ComparisonReport", "В среднем: ") + percent(shares.average) + u'\n';
    return out;
}
