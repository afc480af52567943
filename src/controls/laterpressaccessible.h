// SPDX-FileCopyrightText: 2027 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QAccessibleWidget>

// A button as a screen reader presses it: later, from the event loop, as a
// push button's press is. The click may open a modal window, and the screen
// reader's call must return first.
class LaterPressAccessible : public QAccessibleWidget
{
public:
    using QAccessibleWidget::QAccessibleWidget;

    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;

protected:
    // The button's own click.
    virtual void click() = 0;
};
