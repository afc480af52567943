// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ellipsebuttonaccessible.h"
#include "accessiblefactory.h"
#include "ellipsebutton.h"

#include <QAction>

EllipseButtonAccessible::EllipseButtonAccessible(QWidget *widget)
    : QAccessibleWidget(widget, QAccessible::Button)
{
}

void EllipseButtonAccessible::install()
{
    installAccessibleFactory<EllipseButtonAccessible>();
}

EllipseButton *EllipseButtonAccessible::button() const
{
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

QStringList EllipseButtonAccessible::actionNames() const
{
    QStringList names = QAccessibleWidget::actionNames();
    if (widget()->isEnabled())
        names.prepend(pressAction());
    return names;
}

void EllipseButtonAccessible::doAction(const QString &actionName)
{
    if (actionName == pressAction()) {
        // Later, from the event loop, as a push button's press is: the click
        // may open a modal window, and the screen reader's call must return.
        if (widget()->isEnabled())
            QMetaObject::invokeMethod(button(), &EllipseButton::click, Qt::QueuedConnection);
        return;
    }
    QAccessibleWidget::doAction(actionName);
}
