// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ratingreport.h"
#include "datetime.h"
#include "formdates.h"
#include "potential.h"

// A control character from the settings file (a NUL, a carriage return, a
// terminal's escape) would cut, overwrite or recolour the name's line.
QString RatingReport::oneLine(QString name)
{
    for (QChar &c : name) {
        if (c.category() == QChar::Other_Control)
            c = u' ';
    }
    return name;
}

QString RatingReport::text(const QString &name, const QDate &birth, const QDate &date, bool precise)
{
    const Cycles::Periods periods = precise ? Cycles::precisePeriods() : Cycles::standardPeriods();
    // The main window's date controls, with their times of day.
    const double D = DateTime::withDate(FormDates::CurrentValue, date)
                     - DateTime::withDate(FormDates::BirthValue, birth);

    QString out;
    out += QStringLiteral("Имя: ") + oneLine(name) + u'\n';
    out += QStringLiteral("Дата рождения: ") + DateTime::shortDate(birth) + u'\n';
    out += QStringLiteral("Дата: ") + DateTime::shortDate(date) + u'\n';
    out += QStringLiteral("Алгоритм: ")
           + (precise ? QStringLiteral("более точный") : QStringLiteral("стандартный")) + u'\n';
    out += QStringLiteral("Прожито дней: ") + QString::number(Cycles::daysLived(D)) + u'\n';

    // The captions of the main window's cycle labels; the faces always rate
    // against the whole lengths 23, 28 and 33.
    const struct { QString caption; double period; int length; } cycles[3] = {
        {QStringLiteral("Физический"), periods.phys, 23},
        {QStringLiteral("Эмоциональный"), periods.emo, 28},
        {QStringLiteral("Интелектуальный"), periods.intel, 33},
    };
    for (const auto &c : cycles) {
        const int phase = Cycles::phase(D, c.period);
        const auto level = Potential::level(c.length, phase);
        out += c.caption + QStringLiteral(": фаза ") + QString::number(phase) + QStringLiteral(", период ")
               + QString::number(c.period, 'g', 12) + QStringLiteral(", ")
               + (level ? QString::fromUtf8(Potential::word(Potential::Level(*level))) : noFace()) + u'\n';
    }
    return out;
}
