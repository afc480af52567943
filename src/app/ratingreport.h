// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "cycles.h"

#include <QDate>
#include <QString>
#include <QCoreApplication>

// The rating of one day as plain text, the values the main window shows for
// that person and date: days lived, and for each cycle its phase, period and
// face. One "key: value" line each, for people and for scripts:
//
//   Имя: Иван Петров
//   Дата рождения: 15.06.1976
//   Дата: 06.07.2001
//   Алгоритм: стандартный
//   Прожито дней: 9152
//   Физический: фаза 21, период 23, грусть
//   Эмоциональный: фаза 24, период 28, грусть
//   Интелектуальный: фаза 11, период 33, улыбка
//
// A control character in the name is shown as a blank.
// A phase no face rates (before the birth date; with the precise periods a
// phase one past the cycle's length) says "нет оценки" instead of a face.
class RatingReport
{
public:
    static QString text(const QString &name, const QDate &birth, const QDate &date, bool precise);
    static QString noFace() { return QCoreApplication::translate("RatingReport", "нет оценки"); }
    // The name with each control character as a blank, for one line of any report.
    static QString oneLine(QString name);
};
