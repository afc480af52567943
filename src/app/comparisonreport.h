// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "comparison.h"

#include <QDate>
#include <QString>

// Two persons compared, as plain text: who, how many days apart they were
// born, and for each cycle the share in phase, then the average. One
// "key: value" line each, like the rating:
//
//   Первый: Иван Петров, 15.06.1976
//   Второй: Ольга, 27.08.2001
//   Разница дат рождения, дней: 9204
//   Алгоритм: стандартный
//   Физический: 74.8 %
//   Эмоциональный: 62.3 %
//   Интеллектуальный: 28.1 %
//   В среднем: 55.1 %
//
// The average is that of the exact shares, rounded once.
class ComparisonReport
{
public:
    struct Person
    {
        QString name;
        QDate birth;
    };
    static QString text(const Person &first, const Person &second, bool precise);

    // A share with one decimal, the half to the even neighbour (12.25 is
    // "12.2", 12.75 "12.8"): the tenth people read a share in, rounded as
    // the program rounds everything.
    static QString percent(double share);
};
