// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheetviewaccessible.h"

#include <QWidget>

namespace {

QAccessibleInterface *factory(const QString &className, QObject *object)
{
    if (className == QLatin1String("SheetView") && object && object->isWidgetType())
        return new SheetViewAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

} // namespace

SheetViewAccessible::SheetViewAccessible(QWidget *widget) : QAccessibleWidget(widget, QAccessible::Graphic)
{
}

void SheetViewAccessible::install()
{
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);
}
