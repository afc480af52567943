// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QAccessibleWidget>

// What a screen reader learns of the month sheet in the preview: an image,
// named by the preview window after the month it shows.
class SheetViewAccessible : public QAccessibleWidget
{
public:
    explicit SheetViewAccessible(QWidget *widget);

    // Makes every sheet view answer with this interface; once is enough.
    static void install();
    static constexpr const char *WidgetClass = "SheetView";
};
