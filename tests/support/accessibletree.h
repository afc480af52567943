// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window's tree as a screen reader walks it through QAccessible.
#include <QAccessible>
#include <QList>
#include <QSet>
#include <QStringList>
#include <functional>

namespace AccessibleTree {

struct Walk
{
    // Visible objects without children that a screen reader cannot tell
    // apart: no name, or a bare filler. Bevels, lines and frames (role
    // Border), which only decorate, need no name.
    QStringList unnamed;
    // Every visible object reached.
    QSet<QObject *> reached;
};

inline Walk walk(QObject *window)
{
    Walk result;
    std::function<void(QAccessibleInterface *, const QString &)> visit =
        [&](QAccessibleInterface *iface, const QString &path) {
            if (!iface || iface->state().invisible)
                return;
            const QString here = path + u'/' + (iface->object() ? iface->object()->objectName() : QString());
            if (iface->object())
                result.reached.insert(iface->object());
            if (iface->childCount() == 0 && iface->role() != QAccessible::Border
                && (iface->text(QAccessible::Name).isEmpty() || iface->role() == QAccessible::Client))
                result.unnamed << QStringLiteral("%1 (role 0x%2, class %3)")
                                      .arg(here)
                                      .arg(int(iface->role()), 0, 16)
                                      .arg(iface->object() ? iface->object()->metaObject()->className() : "?");
            for (int i = 0; i < iface->childCount(); ++i)
                visit(iface->child(i), here);
        };
    visit(QAccessible::queryAccessibleInterface(window), QString());
    return result;
}

// Every object the tree holds, shown or hidden, as a screen reader could list
// it by walking the children: what must never be there is checked here.
inline QList<QAccessibleInterface *> everything(QObject *window)
{
    QList<QAccessibleInterface *> result;
    std::function<void(QAccessibleInterface *)> visit = [&](QAccessibleInterface *iface) {
        if (!iface)
            return;
        result << iface;
        for (int i = 0; i < iface->childCount(); ++i)
            visit(iface->child(i));
    };
    visit(QAccessible::queryAccessibleInterface(window));
    return result;
}

} // namespace AccessibleTree
