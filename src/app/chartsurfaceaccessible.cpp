// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "chartsurfaceaccessible.h"

#include <QWidget>

namespace {

QAccessibleInterface *factory(const QString &className, QObject *object)
{
    if (className == QLatin1String("ChartSurface") && object && object->isWidgetType())
        return new ChartSurfaceAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

} // namespace

ChartSurfaceAccessible::ChartSurfaceAccessible(QWidget *widget) : QAccessibleWidget(widget, QAccessible::Chart)
{
}

void ChartSurfaceAccessible::install()
{
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);
}

int ChartSurfaceAccessible::childCount() const
{
    return 0;
}

QAccessibleInterface *ChartSurfaceAccessible::child(int) const
{
    return nullptr;
}

int ChartSurfaceAccessible::indexOfChild(const QAccessibleInterface *) const
{
    return -1;
}

QAccessibleInterface *ChartSurfaceAccessible::childAt(int, int) const
{
    return nullptr;
}
