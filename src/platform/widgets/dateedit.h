// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QDateEdit>

// A date control with a drop-down calendar that keeps a fixed time of day:
// setting its date replaces only the whole day, and value() gives the whole
// date-time value (days from 30 December 1899, time of day included).
// Setting it from code emits nothing; userChanged() fires only when the user
// picks or types another date. The mouse wheel steps it only while it has the
// keyboard focus, and a click on its frame does nothing. It is one Tab stop:
// the arrow keys and typing move between the day, the month and the year.
class DateEdit : public QDateEdit
{
    Q_OBJECT
    // What a screen reader reads as the field's value and its range: the
    // date values of the day shown, the first and the last day.
    Q_PROPERTY(double value READ value)
    Q_PROPERTY(double minimum READ minimumValue)
    Q_PROPERTY(double maximum READ maximumValue)
    Q_PROPERTY(double stepSize READ stepSize CONSTANT)
public:
    explicit DateEdit(QWidget *parent = nullptr);

    double value() const { return m_value; }
    double minimumValue() const;
    double maximumValue() const;
    static constexpr double stepSize() { return 1.0; }
    // From code: no signal. A day outside the range (01.01.0001 to
    // 31.12.9999) is refused and the control keeps its value.
    void setValue(double value);
    void setDateKeepingTime(const QDate &date);  // from code: no signal
    // A date as wide as a date gets in the field's format, for sizing it.
    QString widestDate() const;

signals:
    void userChanged();

protected:
    bool focusNextPrevChild(bool next) override;
    void mousePressEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void onDateChanged(const QDate &date);

    double m_value = 0.0;
    bool m_settingFromCode = false;
};
