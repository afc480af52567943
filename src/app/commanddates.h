// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDate>
#include <QString>

// The days the command line takes, written as people write them here
// (16.12.2026, 6.7.2001) or as scripts and calendars do (2026-12-16).
namespace CommandDates {

// The years the date controls accept.
constexpr int FirstYear = 100;
constexpr int LastYear = 9999;

// The day `text` names: ДД.ММ.ГГГГ (a one-digit day or month allowed) or
// ГГГГ-ММ-ДД (exactly two digits each), from 01.01.0100 to 31.12.9999.
// Throws ECommandError quoting the text for anything else.
QDate day(const QString &text);

} // namespace CommandDates
