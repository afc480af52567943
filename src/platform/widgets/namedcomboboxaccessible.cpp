// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "namedcomboboxaccessible.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>

namespace {

// Gives chosen combo boxes an accessible interface that reports their text as the value. name()
// marks a box with this dynamic property and, on its first call, installs the factory; when Qt
// asks for an interface, the factory answers for marked boxes alone. The interface keeps no copy
// of the box's state: its value and children are read from the live widget on each query.
constexpr const char *NamedProperty = "biorhythms_namedComboBox";

// Returning null lets Qt try its other factories and, in the end, its own interface.
QAccessibleInterface *namedComboBoxFactory(const QString &className, QObject *object)
{
    // Only the boxes given a name; every other combo box keeps Qt's interface.
    if (className != QLatin1String("QComboBox") || !object || !object->property(NamedProperty).toBool())
        return nullptr;
    auto *box = qobject_cast<QComboBox *>(object);
    return box ? new NamedComboBoxAccessible(box) : nullptr;
}

} // namespace

NamedComboBoxAccessible::NamedComboBoxAccessible(QComboBox *box) : QAccessibleWidget(box, QAccessible::ComboBox)
{
}

void NamedComboBoxAccessible::name(QComboBox *box, const QString &name)
{
    static const bool installed = [] {
        QAccessible::installFactory(namedComboBoxFactory);
        return true;
    }();
    Q_UNUSED(installed);
    // Marked before the name is set: setting the name can already make Qt look up the interface,
    // and an unmarked box would get Qt's own, which is then cached.
    box->setProperty(NamedProperty, true);
    box->setAccessibleName(name);
}

QComboBox *NamedComboBoxAccessible::box() const
{
    // The constructor takes nothing but a QComboBox, so the cast needs no check.
    return static_cast<QComboBox *>(widget());
}

QString NamedComboBoxAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return box()->isEditable() ? box()->lineEdit()->text() : box()->currentText();
    return QAccessibleWidget::text(t);
}

// The list first, then the edit field of an editable box, as Qt offers them.
int NamedComboBoxAccessible::childCount() const
{
    return box()->isEditable() ? 2 : 1;
}

QAccessibleInterface *NamedComboBoxAccessible::child(int index) const
{
    if (index == 0)
        return QAccessible::queryAccessibleInterface(box()->view());
    if (index == 1 && box()->isEditable())
        return QAccessible::queryAccessibleInterface(box()->lineEdit());
    return nullptr;
}

// Must agree with child(): 0 is the list, 1 the edit field while the box is editable, -1 anything
// else, null included.
int NamedComboBoxAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    if (!child)
        return -1;
    if (child->object() == box()->view())
        return 0;
    if (box()->isEditable() && child->object() == box()->lineEdit())
        return 1;
    return -1;
}

QStringList NamedComboBoxAccessible::actionNames() const
{
    return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
}

// Either opens the list, or closes it when it is open.
void NamedComboBoxAccessible::doAction(const QString &actionName)
{
    if (actionName == showMenuAction() || actionName == pressAction()) {
        if (box()->view()->isVisible())
            box()->hidePopup();
        else
            box()->showPopup();
        return;
    }
    QAccessibleWidget::doAction(actionName);
}
