// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ratingreport.h"
#include "datetime.h"
#include "formdates.h"
#include "potential.h"
#include <QCoreApplication>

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
    out += QCoreApplication::translate("RatingReport", "Имя: ") + oneLine(name) + u'\n';
    out += QCoreApplication::translate("RatingReport", "Дата рождения: ") + DateTime::displayDate(birth) + u'\n';
    out += QCoreApplication::translate("RatingReport", "Дата: ") + DateTime::displayDate(date) + u'\n';
    out += QCoreApplication::translate("RatingReport", "Алгоритм: ")
           + (precise ? QCoreApplication::translate("RatingReport", "более точный") : QCoreApplication::translate("RatingReport", "стандартный")) + u'\n';
    out += QCoreApplication::translate("RatingReport", "Прожито дней: ") + QString::number(Cycles::daysLived(D)) + u'\n';

    // The captions of the main window's cycle labels; the faces always rate
    // against the whole lengths 23, 28 and 33.
    const struct { QString caption; double period; int length; } cycles[3] = {
        {QCoreApplication::translate("RatingReport", "Физический"), periods.phys, 23},
        {QCoreApplication::translate("RatingReport", "Эмоциональный"), periods.emo, 28},
        {QCoreApplication::translate("RatingReport", "Интелектуальный"), periods.intel, 33},
    };
    for (const auto &c : cycles) {
        const int phase = Cycles::phase(D, c.period);
        const auto level = Potential::level(c.length, phase);
        out += c.caption + QCoreApplication::translate("RatingReport", ": фаза ") + QString::number(phase) + QCoreApplication::translate("RatingReport", ", период ")
               + QString::number(c.period, 'g', 12) + QStringLiteral(", ")
               + (level ? QCoreApplication::translate("Potential", Potential::word(Potential::Level(*level))) : noFace()) + u'\n';
    }
    return out;
}
