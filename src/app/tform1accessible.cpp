// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tform1accessible.h"

#include <QWidget>

namespace {

QAccessibleInterface *factory(const QString &className, QObject *object)
{
    if (className == QLatin1String("TForm1") && object && object->isWidgetType())
        return new TForm1Accessible(static_cast<QWidget *>(object));
    return nullptr;
}

} // namespace

TForm1Accessible::TForm1Accessible(QWidget *widget) : QAccessibleWidget(widget, QAccessible::Window)
{
}

void TForm1Accessible::install()
{
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);
}
