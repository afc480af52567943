// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formchart.h"
#include "canvas.h"
#include "chartsurface.h"

ChartOutput FormChart::redraw(const ChartInput &in, const QColor &window)
{
    m_surface.placeStrips();
    const int W = m_surface.Image11()->width();
    const int H = m_surface.Image11()->height();
    const int HB = m_surface.PB2()->height();
    const int HT = m_surface.PB1()->height();
    const Scene scene{in, window, QSize(W, H), HT, HB};
    if (m_shown && m_shown->scene == scene)
        return m_shown->out;

    QImage chart(qMax(W, 1), qMax(H, 1), QImage::Format_RGB32);
    chart.fill(Qt::white);
    QImage strip(qMax(W, 1), HB + 2, QImage::Format_RGB32);
    strip.fill(Qt::white);
    QImage &header = m_surface.headerImage();
    if (header.size() != QSize(qMax(W, 1), HT)) {
        header = QImage(qMax(W, 1), HT, QImage::Format_RGB32);
        header.fill(window);
    }

    const ChartOutput out = paintChart(in, chart, strip, header);

    // One copy each: the chart pixel for pixel, the strip squeezed by one row
    // (its last row on screen keeps what it had).
    m_surface.chartImage() = chart;
    QImage &shownStrip = m_surface.stripImage();
    if (shownStrip.size() != QSize(chart.width(), HB)) {
        shownStrip = QImage(chart.width(), qMax(HB, 1), QImage::Format_RGB32);
        shownStrip.fill(window);
    }
    if (HB > 1) {
        Canvas stripCanvas(shownStrip);
        stripCanvas.stretchDraw(QRect(0, 0, W, HB - 1), strip, QRect(0, 0, W, HB));
    }

    m_shown = Drawn{scene, out};
    m_surface.showNewPictures();
    return out;
}
