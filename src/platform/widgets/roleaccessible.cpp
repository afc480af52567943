// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "roleaccessible.h"

#include <QHash>
#include <QString>
#include <QWidget>

namespace {

// Gives widgets an accessible role chosen by class name and leaves marked widgets out of their
// parent's children. install() records the role in one shared table; the factory looks it up when
// Qt asks for an interface and passes it to a new RoleAccessible. That object answers its child
// queries from one filtered list, so count and indexes agree.
constexpr const char *KeptProperty = "biorhythms_keptFromScreenReaders";

QHash<QString, QAccessible::Role> &installedRoles()
{
    static QHash<QString, QAccessible::Role> roles;
    return roles;
}

// Qt asks with the widget's own class name first, then with those of its base classes; null sends
// it on.
QAccessibleInterface *roleFactory(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    const auto found = installedRoles().constFind(className);
    if (found == installedRoles().cend())
        return nullptr;
    return new RoleAccessible(static_cast<QWidget *>(object), *found);
}

} // namespace

RoleAccessible::RoleAccessible(QWidget *widget, QAccessible::Role role) : QAccessibleWidget(widget, role)
{
}

void RoleAccessible::install(const char *className, QAccessible::Role role)
{
    // One factory serves every class; a factory stays installed for the
    // program's life.
    static const bool installed = [] {
        QAccessible::installFactory(roleFactory);
        return true;
    }();
    Q_UNUSED(installed);
    // A second call for the same class replaces the role, but interfaces already created keep the
    // one they were built with.
    installedRoles().insert(QString::fromLatin1(className), role);
}

void RoleAccessible::keepFromScreenReaders(QWidget *widget)
{
    widget->setProperty(KeptProperty, true);
}

bool RoleAccessible::keptFromScreenReaders(const QObject *object)
{
    return object && object->property(KeptProperty).toBool();
}

// Qt's own list, which already leaves out windows, menus and the like, less
// the kept widgets.
QList<QAccessibleInterface *> RoleAccessible::readableChildren() const
{
    QList<QAccessibleInterface *> children;
    // The base class is named explicitly: the overriding childCount() and child() call this method
    // and would recurse without end.
    const int count = QAccessibleWidget::childCount();
    children.reserve(count);
    for (int i = 0; i < count; ++i) {
        QAccessibleInterface *iface = QAccessibleWidget::child(i);
        if (iface && !keptFromScreenReaders(iface->object()))
            children.append(iface);
    }
    return children;
}

int RoleAccessible::childCount() const
{
    return int(readableChildren().size());
}

QAccessibleInterface *RoleAccessible::child(int index) const
{
    // With children A, a kept K and B, index 1 is B and index 2 gives null.
    const QList<QAccessibleInterface *> children = readableChildren();
    return index >= 0 && index < children.size() ? children.at(index) : nullptr;
}

int RoleAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    if (!child || keptFromScreenReaders(child->object()))
        return -1;
    return int(readableChildren().indexOf(const_cast<QAccessibleInterface *>(child)));
}
