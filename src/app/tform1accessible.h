// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QAccessibleWidget>

// What a screen reader learns of the main window: a window (a frame to
// AT-SPI) named by its title, where a plain widget would be a filler.
class TForm1Accessible : public QAccessibleWidget
{
public:
    explicit TForm1Accessible(QWidget *widget);

    // Makes every main window answer with this interface; once is enough.
    static void install();
    static constexpr const char *WidgetClass = "TForm1";
};
