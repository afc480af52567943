// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "criticalreport.h"

#include "datetime.h"
#include "interfacelanguage.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// "05.01.2001", as the rating writes dates. A century is some 7 500 lines:
// written digit by digit, not through the general date format, but for the
// English one.
void appendDate(QString &out, const QDate &date)
{
    if (InterfaceLanguage::current() != InterfaceLanguage::Language::Russian) {
        out += DateTime::displayDate(date);
        return;
    }
    int year = 0, month = 0, day = 0;
    date.getDate(&year, &month, &day);
    const auto digit = [](int value) { return QChar(u'0' + value % 10); };
    out += digit(day / 10);
    out += digit(day);
    out += u'.';
    out += digit(month / 10);
    out += digit(month);
    out += u'.';
    out += digit(year / 1000);
    out += digit(year / 100);
    out += digit(year / 10);
    out += digit(year);
}

} // namespace

QString CriticalReport::cycleNames(Critical::CycleSet cycles)
{
    // Translated once a language, not once a line.
    static InterfaceLanguage::Language language = InterfaceLanguage::current();
    static QString names[3];
    if (names[0].isEmpty() || language != InterfaceLanguage::current()) {
        language = InterfaceLanguage::current();
        names[0] = QCoreApplication::translate("CriticalReport", "физический");
        names[1] = QCoreApplication::translate("CriticalReport", "эмоциональный");
        names[2] = QCoreApplication::translate("CriticalReport", "интеллектуальный");
    }
    QStringList words;
    for (Cycles::Cycle cycle : Cycles::All) {
        if (cycles.contains(cycle))
            words << names[int(cycle)];
    }
    return words.join(QStringLiteral(", "));
}

QString CriticalReport::text(const QList<CriticalCalendar::DatedDay> &days)
{
    // The names of each set of cycles once, not once a line.
    QString named[8];
    for (unsigned bits = 1; bits < 8; ++bits) {
        Critical::CycleSet cycles;
        for (Cycles::Cycle cycle : Cycles::All) {
            if (bits & (1u << int(cycle)))
                cycles.add(cycle);
        }
        named[bits] = QStringLiteral(": ") + cycleNames(cycles) + u'\n';
    }
    QString out;
    out.reserve(days.size() * 40);
    for (const CriticalCalendar::DatedDay &day : days) {
        unsigned bits = 0;
        for (Cycles::Cycle cycle : Cycles::All) {
            if (day.cycles.contains(cycle))
                bits |= 1u << int(cycle);
        }
        appendDate(out, day.date);
        out += named[bits];
    }
    return out;
}
