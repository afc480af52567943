// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "comparisonreport.h"
#include "criticalcalendar.h"

#include <QDate>
#include <QList>
#include <QString>

// The rating, the comparison and the critical days for scripts: JSON (one
// document) or CSV (a header line, then one record a line, RFC 4180 quoting).
// Keys and values in English, dates as ГГГГ-ММ-ДД, numbers as numbers; the
// cycles are "physical", "emotional" and "intellectual".
namespace ReportFormats {

enum class Format { Json, Csv };

// {"name", "birth", "date", "algorithm", "days_lived", "cycles": [{"name",
// "phase", "period", "value" (the sine on that moment, -1 to 1), "face"
// ("laughing", "smiling", "neutral", "sad", "angry" or null), "critical"}]};
// CSV: one line a cycle, the person's fields repeated.
QString rating(Format format, const QString &name, const QDate &birth, const QDate &date, bool precise);

// {"first": {"name", "birth"}, "second": {…}, "days_apart", "algorithm",
// "cycles": [{"name", "percent"}], "average"}: the exact shares in percent,
// 0 to 100. CSV: one line a cycle and one for "average".
QString comparison(Format format, const ComparisonReport::Person &first,
                   const ComparisonReport::Person &second, bool precise);

// The critical days a stretch at a time: begin, then each stretch's days,
// then end. JSON: an array of {"date", "cycles": ["physical", …]}; CSV:
// "date,physical,emotional,intellectual" with 1 or 0.
class CriticalList
{
public:
    explicit CriticalList(Format format) : m_format(format) {}
    QString begin() const;
    QString days(const QList<CriticalCalendar::DatedDay> &days);
    QString end() const;

private:
    Format m_format;
    bool m_any = false;
};

} // namespace ReportFormats
