// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QAccessible>
#include <QAccessibleWidget>

class QWidget;

// What a screen reader learns of a widget that Qt's own interface would give
// the wrong role (a window that would be a filler, a picture that would be a
// client area): a plain widget of the role its class is installed with. Its
// children are the widget's own, less those kept from screen readers.
class RoleAccessible : public QAccessibleWidget
{
public:
    RoleAccessible(QWidget *widget, QAccessible::Role role);

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;

    // Makes every widget of the class className (or of a class derived from
    // it that has no interface of its own) answer with this interface and
    // that role.
    static void install(const char *className, QAccessible::Role role);

    // Keeps a widget out of the tree a screen reader walks: helpers that are
    // never shown (a layout's hidden markers) would otherwise be listed as
    // children of the window holding them. Takes effect under a parent that
    // answers with this interface.
    static void keepFromScreenReaders(QWidget *widget);
    static bool keptFromScreenReaders(const QObject *object);

private:
    QList<QAccessibleInterface *> readableChildren() const;
};
