// SPDX-FileCopyrightText: 2027 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "speedbutton.h"
#include "accessiblefactory.h"

#include <QRegularExpression>

// Lets a screen reader read and press the button: the constructor installs the accessible factory,
// and the accessible object takes name, state and click from the live widget, storing none itself.
SpeedButton::SpeedButton(QWidget *parent)
    : QToolButton(parent)
{
    installAccessibleFactory<SpeedButtonAccessible>();
}

SpeedButtonAccessible::SpeedButtonAccessible(QWidget *widget)
    : LaterPressAccessible(widget, QAccessible::Button)
{
}

SpeedButton *SpeedButtonAccessible::button() const
{
    // Unchecked cast: the constructor must have been given a SpeedButton.
    return static_cast<SpeedButton *>(widget());
}

QString SpeedButtonAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name) {
        if (!widget()->accessibleName().isEmpty())
            return widget()->accessibleName();
        // The caption as read, without the mark of its mnemonic.
        QString caption = button()->text();
        // Each "&" goes and the character after it stays, so "&&" leaves one "&": "A && &B" reads
        // "A & B".
        caption.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
        return caption;
    }
    return QAccessibleWidget::text(t);
}

QAccessible::State SpeedButtonAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.checkable = button()->isCheckable();
    s.checked = button()->isChecked();
    s.pressed = button()->isDown();
    return s;
}

void SpeedButtonAccessible::click()
{
    // Qt ignores click() on a disabled button, so one disabled before the delayed press stays
    // unclicked.
    button()->click();
}
