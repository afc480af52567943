// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "spinedit.h"
#include "fieldwidth.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QWheelEvent>
#include <algorithm>

SpinEdit::SpinEdit(QWidget *parent) : QAbstractSpinBox(parent)
{
    lineEdit()->setText(QStringLiteral("0"));
    m_lastValue = value();
    // A wheel turned over the field while scrolling past it takes no focus.
    setFocusPolicy(Qt::StrongFocus);
    // Every change of the text counts, whoever made it: typing, stepping,
    // the correction on leaving the field, or setValue().
    connect(lineEdit(), &QLineEdit::textChanged, this, &SpinEdit::onTextEdited);
}

void SpinEdit::setRange(int minimum, int maximum)
{
    m_min = minimum;
    m_max = std::max(minimum, maximum);
    // An empty text now spells the new minimum; that is no change of the user's.
    m_lastValue = value();
}

int SpinEdit::value() const
{
    bool ok = false;
    const int number = lineEdit()->text().toInt(&ok);
    return ok ? number : m_min;
}

void SpinEdit::setValue(int value)
{
    const QString text = QString::number(std::clamp(value, m_min, m_max));
    if (text != lineEdit()->text())
        lineEdit()->setText(text);
}

void SpinEdit::stepBy(int steps)
{
    // Steps start from whatever the text spells, even out of range, and land inside it.
    const qint64 target = qint64(value()) + steps;
    setValue(int(std::clamp<qint64>(target, m_min, m_max)));
    lineEdit()->selectAll();
}

QValidator::State SpinEdit::validate(QString &input, int &) const
{
    const QChar decimal = locale().decimalPoint().isEmpty() ? QChar(u'.') : locale().decimalPoint().front();
    for (const QChar ch : std::as_const(input)) {
        if ((ch < u'0' || ch > u'9') && ch != u'+' && ch != u'-' && ch != decimal)
            return QValidator::Invalid;
    }
    return QValidator::Acceptable;
}

QAbstractSpinBox::StepEnabled SpinEdit::stepEnabled() const
{
    return StepUpEnabled | StepDownEnabled;
}

void SpinEdit::focusOutEvent(QFocusEvent *event)
{
    QAbstractSpinBox::focusOutEvent(event);
    // Leaving the field brings a typed value back into the range.
    const int typed = value();
    if (std::clamp(typed, m_min, m_max) != typed)
        setValue(typed);
}

void SpinEdit::wheelEvent(QWheelEvent *event)
{
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    QAbstractSpinBox::wheelEvent(event);
}

void SpinEdit::setWidestText(const QString &text)
{
    m_widestText = text;
    fitTextRoom();
}

void SpinEdit::fitTextRoom()
{
    if (m_widestText.isEmpty() || buttonSymbols() != NoButtons)
        return;
    // Adwaita keeps room for arrows a field does not have; the text takes it,
    // as far from the right edge as the style's field stands from the left.
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    QRect field = style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxEditField, this);
    field.setRight(width() - 1 - field.left());
    lineEdit()->setGeometry(field);
    FieldWidth::narrowMargins(*lineEdit(), m_widestText);
}

// The box lays its line edit out again as it is resized or restyled, and
// the style's polish sets its margins before the first show.
void SpinEdit::resizeEvent(QResizeEvent *event)
{
    QAbstractSpinBox::resizeEvent(event);
    fitTextRoom();
}

void SpinEdit::showEvent(QShowEvent *event)
{
    QAbstractSpinBox::showEvent(event);
    fitTextRoom();
}

void SpinEdit::changeEvent(QEvent *event)
{
    QAbstractSpinBox::changeEvent(event);
    if (event->type() == QEvent::StyleChange)
        fitTextRoom();
}

void SpinEdit::onTextEdited(const QString &)
{
    const int now = value();
    if (now == m_lastValue)
        return;
    m_lastValue = now;
    emit changed();
}
