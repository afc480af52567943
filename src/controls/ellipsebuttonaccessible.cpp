// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ellipsebuttonaccessible.h"
#include "accessiblefactory.h"
#include "ellipsebutton.h"

#include <QAction>

// Answers a screen reader's questions about an elliptical button from the live widget: name and
// description are worked out at each call, so a changed caption or action needs no update here.
// Presses arrive at click() through the base class's queued call.
EllipseButtonAccessible::EllipseButtonAccessible(QWidget *widget)
    : LaterPressAccessible(widget, QAccessible::Button)
{
}

void EllipseButtonAccessible::install()
{
    installAccessibleFactory<EllipseButtonAccessible>();
}

EllipseButton *EllipseButtonAccessible::button() const
{
    // The cast is unchecked, so the widget given to the constructor must be an EllipseButton.
    return static_cast<EllipseButton *>(widget());
}

QString EllipseButtonAccessible::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name:
        if (!widget()->accessibleName().isEmpty())
            return widget()->accessibleName();
        return button()->caption();
    case QAccessible::Description: {
        const QString own = QAccessibleWidget::text(t);   // the explicit description or the hint
        if (!own.isEmpty())
            return own;
        // The caption may be a mere sign; the action says what it does.
        if (const QAction *action = button()->action()) {
            // Text equal to the caption is skipped below, since it would add nothing to it.
            const QString what = action->iconText();
            if (what != button()->caption())
                return what;
        }
        return {};
    }
    default:
        return QAccessibleWidget::text(t);
    }
}

void EllipseButtonAccessible::click()
{
    button()->click();
}
