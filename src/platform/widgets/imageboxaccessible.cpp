// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "imageboxaccessible.h"

#include <QWidget>

namespace {

QAccessibleInterface *factory(const QString &className, QObject *object)
{
    if (className == QLatin1String("ImageBox") && object && object->isWidgetType())
        return new ImageBoxAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

} // namespace

ImageBoxAccessible::ImageBoxAccessible(QWidget *widget) : QAccessibleWidget(widget, QAccessible::Graphic)
{
}

void ImageBoxAccessible::install()
{
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);
}
