// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheetviewaccessible.h"
#include "accessiblefactory.h"

#include <QWidget>

// Only the role is fixed here; QAccessibleWidget takes the name from the widget's accessibleName
// when asked, so it follows month changes.
SheetViewAccessible::SheetViewAccessible(QWidget *widget) : QAccessibleWidget(widget, QAccessible::Graphic)
{
}

void SheetViewAccessible::install()
{
    installAccessibleFactory<SheetViewAccessible>();
}
