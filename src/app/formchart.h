// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "chartpainter.h"

#include <QColor>
#include <QImage>
#include <QSize>

#include <optional>

class ChartSurface;

// The main window's chart on screen: one redraw paints the header strip, the
// chart and the weekday strip at the surface's present size into the
// surface's pictures, at the screen's device pixels.
class FormChart
{
public:
    explicit FormChart(ChartSurface &surface) : m_surface(surface) {}

    // `window` is the colour the header and the strip start with.
    // A redraw that would paint the surface with what it already shows
    // (same input, colours and sizes) only returns what the last one
    // computed: every repaint of the window asks for one.
    ChartOutput redraw(const ChartInput &in, const QColor &window);

private:
    // What a redraw paints from: its input, the window colour and the sizes.
    struct Scene
    {
        ChartInput in;
        QColor window;
        QSize chartSize;
        int headerHeight;
        int stripHeight;
        qreal ratio;   // the screen's device pixels a pixel
        bool operator==(const Scene &) const = default;
    };
    struct Drawn
    {
        Scene scene;
        ChartOutput out;
    };

    ChartSurface &m_surface;
    std::optional<Drawn> m_shown;
};
