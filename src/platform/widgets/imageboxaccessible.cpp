// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "imageboxaccessible.h"
#include "accessiblefactory.h"

#include <QWidget>

// Gives a widget an accessible interface with the fixed role Graphic; install() registers the
// class with the shared factory template.
ImageBoxAccessible::ImageBoxAccessible(QWidget *widget) : QAccessibleWidget(widget, QAccessible::Graphic)
{
}

void ImageBoxAccessible::install()
{
    installAccessibleFactory<ImageBoxAccessible>();
}
