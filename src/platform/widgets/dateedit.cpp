// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dateedit.h"
#include "datetime.h"

DateEdit::DateEdit(QWidget *parent) : QDateEdit(parent)
{
    setCalendarPopup(true);
    setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    // Every date the program takes: the settings file holds birth years from
    // 1, and the current date may be stepped down to 01.01.0001.
    setDateRange(QDate(1, 1, 1), QDate(9999, 12, 31));
    m_value = DateTime::fromDate(date());
    connect(this, &QDateEdit::dateChanged, this, &DateEdit::onDateChanged);
}

void DateEdit::setValue(double value)
{
    // A day the control cannot show is refused, as the platform's date
    // control refuses it: the value and the text stay as they were.
    const QDate day = DateTime::toDate(value);
    if (!day.isValid() || day < minimumDate() || day > maximumDate())
        return;
    m_value = value;
    m_settingFromCode = true;
    setDate(DateTime::toDate(value));
    m_settingFromCode = false;
}

void DateEdit::setDateKeepingTime(const QDate &date)
{
    setValue(DateTime::withDate(m_value, date));
}

void DateEdit::onDateChanged(const QDate &date)
{
    if (m_settingFromCode || !date.isValid())
        return;
    m_value = DateTime::withDate(m_value, date);
    emit userChanged();
}
