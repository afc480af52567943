// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "chartsurfaceaccessible.h"
#include "accessiblefactory.h"

#include <QWidget>

// Presents the surface to accessibility clients as a leaf: the child queries ignore the real child
// widgets and must agree with one another, while QAccessibleWidget answers the rest.
ChartSurfaceAccessible::ChartSurfaceAccessible(QWidget *widget) : QAccessibleWidget(widget, QAccessible::Chart)
{
}

void ChartSurfaceAccessible::install()
{
    installAccessibleFactory<ChartSurfaceAccessible>();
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
    // -1 is Qt's answer for an interface that is no child.
    return -1;
}

QAccessibleInterface *ChartSurfaceAccessible::childAt(int, int) const
{
    return nullptr;
}
