// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QAccessibleWidget>

// What a screen reader learns of a picture control: an image, named by what
// the form that shows it says it shows (the control's accessible name).
class ImageBoxAccessible : public QAccessibleWidget
{
public:
    explicit ImageBoxAccessible(QWidget *widget);

    // Makes every picture control answer with this interface; once is enough.
    static void install();
    static constexpr const char *WidgetClass = "ImageBox";
};
