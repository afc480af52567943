// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tform1accessible.h"
#include "accessiblefactory.h"

#include <QWidget>

// Presents the widget to assistive tools under the Window role, and install() registers this class
// through the accessibility factory template.
TForm1Accessible::TForm1Accessible(QWidget *widget) : QAccessibleWidget(widget, QAccessible::Window)
{
}

void TForm1Accessible::install()
{
    installAccessibleFactory<TForm1Accessible>();
}
