// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QAccessibleWidget>

class QComboBox;

// What a screen reader learns of a combo box whose text is no name: Qt on
// Linux names a combo box by its current text, so a box that shows a prompt
// ("принтеры") or one of many entries would be announced by that. This one
// is named by its accessible name and reports its text as its value; its
// children (the list, the edit field) and its actions are a combo box's.
class NamedComboBoxAccessible : public QAccessibleWidget
{
public:
    explicit NamedComboBoxAccessible(QComboBox *box);

    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;

    // Gives the box its name for screen readers. Call it right after creating
    // the box, before a screen reader can have asked for it.
    static void name(QComboBox *box, const QString &name);

private:
    QComboBox *box() const;
};
