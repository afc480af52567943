// SPDX-FileCopyrightText: 2027 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "laterpressaccessible.h"

#include <QToolButton>

// The windows' small sign and word buttons ("+", "<", "Ок"): a tool button
// whose press by a screen reader clicks it later, from the event loop. Qt's
// own tool button clicks at once, and a click that opens a modal window (the
// persons editor, an error box) would hold the screen reader's call until
// that window closed.
class SpeedButton : public QToolButton
{
    Q_OBJECT

public:
    explicit SpeedButton(QWidget *parent = nullptr);
};

// What a screen reader learns of a speed button: a push button named by its
// name or its caption, described by its hint, checked and pressed as it is.
class SpeedButtonAccessible : public LaterPressAccessible
{
public:
    explicit SpeedButtonAccessible(QWidget *widget);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;

    static constexpr const char *WidgetClass = "SpeedButton";

protected:
    void click() override;

private:
    SpeedButton *button() const;
};
