// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QAccessible>
#include <QLatin1String>
#include <QObject>
#include <QWidget>

// Makes every widget of the class Interface::WidgetClass names answer a screen
// reader with Interface, built on the widget. A factory stays installed for
// the program's life, so each interface installs its own only once.
template<typename Interface>
void installAccessibleFactory()
{
    static const bool installed = [] {
        QAccessible::installFactory([](const QString &className, QObject *object) -> QAccessibleInterface * {
            if (className == QLatin1String(Interface::WidgetClass) && object && object->isWidgetType())
                return new Interface(static_cast<QWidget *>(object));
            return nullptr;
        });
        return true;
    }();
    Q_UNUSED(installed);
}
