// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tqexellipsebuttonaccessible.h"
#include "accessiblefactory.h"
#include "tqexellipsebutton.h"

#include <QAction>

TqexEllipseButtonAccessible::TqexEllipseButtonAccessible(QWidget *widget)
    : QAccessibleWidget(widget, QAccessible::Button)
{
}

void TqexEllipseButtonAccessible::install()
{
    installAccessibleFactory<TqexEllipseButtonAccessible>();
}

TqexEllipseButton *TqexEllipseButtonAccessible::button() const
{
    return static_cast<TqexEllipseButton *>(widget());
}

QString TqexEllipseButtonAccessible::text(QAccessible::Text t) const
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

QStringList TqexEllipseButtonAccessible::actionNames() const
{
    QStringList names = QAccessibleWidget::actionNames();
    if (widget()->isEnabled())
        names.prepend(pressAction());
    return names;
}

void TqexEllipseButtonAccessible::doAction(const QString &actionName)
{
    if (actionName == pressAction()) {
        // Later, from the event loop, as a push button's press is: the click
        // may open a modal window, and the screen reader's call must return.
        if (widget()->isEnabled())
            QMetaObject::invokeMethod(button(), &TqexEllipseButton::Click, Qt::QueuedConnection);
        return;
    }
    QAccessibleWidget::doAction(actionName);
}
