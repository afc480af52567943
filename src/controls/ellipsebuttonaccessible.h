// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "laterpressaccessible.h"

class EllipseButton;

// What a screen reader learns of an elliptical button: a push button named by
// its caption, described by its hint (or, when it has none, by the text of
// the action it runs: the "?" button is "О программе"), pressed as a click.
class EllipseButtonAccessible : public LaterPressAccessible
{
public:
    explicit EllipseButtonAccessible(QWidget *widget);

    QString text(QAccessible::Text t) const override;

    // Makes every elliptical button answer with this interface; once is enough.
    static void install();
    static constexpr const char *WidgetClass = "EllipseButton";

protected:
    void click() override;

private:
    EllipseButton *button() const;
};
