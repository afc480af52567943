// SPDX-FileCopyrightText: 2027 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "laterpressaccessible.h"

#include <QWidget>

QStringList LaterPressAccessible::actionNames() const
{
    QStringList names = QAccessibleWidget::actionNames();
    if (widget()->isEnabled())
        names.prepend(pressAction());
    return names;
}

void LaterPressAccessible::doAction(const QString &actionName)
{
    if (actionName == pressAction()) {
        // The widget as the context: a button gone meanwhile is not clicked.
        if (widget()->isEnabled())
            QMetaObject::invokeMethod(widget(), [this] { click(); }, Qt::QueuedConnection);
        return;
    }
    QAccessibleWidget::doAction(actionName);
}
