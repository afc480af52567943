// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QAccessibleWidget>

// What a screen reader learns of the chart: one chart, named and described by
// the main window after each redraw (the date, the days shown, the phases).
// The header, the chart and the weekday strip are parts of one picture, so
// they are not offered as children of their own.
class ChartSurfaceAccessible : public QAccessibleWidget
{
public:
    explicit ChartSurfaceAccessible(QWidget *widget);

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;

    // Makes every chart surface answer with this interface; once is enough.
    static void install();
    static constexpr const char *WidgetClass = "ChartSurface";
};
