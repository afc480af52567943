// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dateedit.h"
#include "datetime.h"

#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QWheelEvent>

DateEdit::DateEdit(QWidget *parent) : QDateEdit(parent)
{
    setCalendarPopup(true);
    setDisplayFormat(DateTime::displayFormat());
    // Every date the program takes: the settings file holds birth years from
    // 1, and the current date may be stepped down to 01.01.0001.
    setDateRange(QDate(1, 1, 1), QDate(9999, 12, 31));
    // A wheel turned over the field while scrolling past it takes no focus.
    setFocusPolicy(Qt::StrongFocus);
    m_value = DateTime::fromDate(date());
    connect(this, &QDateEdit::dateChanged, this, &DateEdit::onDateChanged);
}

double DateEdit::minimumValue() const
{
    return DateTime::fromDate(minimumDate());
}

double DateEdit::maximumValue() const
{
    return DateTime::fromDate(maximumDate());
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

QString DateEdit::widestDate() const
{
    return QDate(2026, 12, 17).toString(displayFormat());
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

bool DateEdit::focusNextPrevChild(bool next)
{
    // Qt's date edit spends Tab on its sections; here Tab leaves the field.
    return QWidget::focusNextPrevChild(next);
}

void DateEdit::mousePressEvent(QMouseEvent *event)
{
    // With the drop-down calendar Qt hit-tests the control as a combo box but
    // reads the part it finds as a spin box's: the frame's code is that of
    // the up button, so a click on the frame would step the date. Only the
    // arrow opens the calendar; the text field takes its own clicks.
    QStyleOptionComboBox option;
    option.initFrom(this);
    option.editable = true;
    option.subControls = QStyle::SC_All;
    const QStyle::SubControl part =
        style()->hitTestComplexControl(QStyle::CC_ComboBox, &option, event->position().toPoint(), this);
    if (part != QStyle::SC_ComboBoxArrow) {
        event->accept();
        return;
    }
    QDateEdit::mousePressEvent(event);
}

void DateEdit::wheelEvent(QWheelEvent *event)
{
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    QDateEdit::wheelEvent(event);
}
