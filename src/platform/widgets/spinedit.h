// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QAbstractSpinBox>

// A spin edit whose value is the number its text spells. The range is imposed
// only when the value is stepped (buttons, arrow keys) and when the field
// loses the focus; while the user types, any number reaches changed(). A text
// that spells no number ("", "-") counts as the minimum. The mouse wheel
// steps it only while it has the keyboard focus. Unlike the other
// controls, setting a new value from code emits changed() as a user's change does.
class SpinEdit : public QAbstractSpinBox
{
    Q_OBJECT
    // What a screen reader reads as the field's value and its range.
    Q_PROPERTY(int value READ value WRITE setValue)
    Q_PROPERTY(int minimum READ minimum)
    Q_PROPERTY(int maximum READ maximum)
    Q_PROPERTY(int stepSize READ stepSize CONSTANT)
public:
    explicit SpinEdit(QWidget *parent = nullptr);

    void setRange(int minimum, int maximum);

    int minimum() const { return m_min; }
    int maximum() const { return m_max; }
    static constexpr int stepSize() { return 1; }

    int value() const;          // the number the text spells, or the minimum
    void setValue(int value);   // brought into the range; emits changed() when the value differs

    void stepBy(int steps) override;

    // The widest text the field has to show whole in any style. Without
    // buttons it then takes back the room some styles keep for them anyway,
    // and narrows the style's text margins as far as that text needs.
    void setWidestText(const QString &text);

signals:
    void changed();

protected:
    QValidator::State validate(QString &input, int &pos) const override;
    StepEnabled stepEnabled() const override;
    void focusOutEvent(QFocusEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void onTextEdited(const QString &text);
    void fitTextRoom();

    QString m_widestText;
    int m_min = 0;
    int m_max = 100;
    int m_lastValue = 0;
};
