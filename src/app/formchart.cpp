// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formchart.h"
#include "canvas.h"
#include "chartsurface.h"

#include <cmath>

// Paints the chart window's three pictures and hands them to the surface, which owns what is
// shown. The sizes are read only after the strips are placed, and together with the input and
// colour they form the key that decides whether anything is painted. The chart and weekday strip
// are drawn on local images and copied over, while the header is painted directly in the surface's
// own image. The result is remembered last, so a later call with an equal key returns it at once.
ChartOutput FormChart::redraw(const ChartInput &in, const QColor &window)
{
    m_surface.placeStrips();
    const int W = m_surface.chartView()->width();
    const int H = m_surface.chartView()->height();
    const int HB = m_surface.weekdayStrip()->height();
    const int HT = m_surface.chartHeader()->height();
    const qreal ratio = m_surface.devicePixelRatioF();
    const Scene scene{in, window, QSize(W, H), HT, HB, ratio};
    if (m_shown && m_shown->scene == scene)
        return m_shown->out;

    // Device pixels of a size in pixels.
    const auto device = [ratio](int w, int h) {
        // Rounded up so that a fraction of a device pixel is still covered: 101 pixels at a ratio
        // of 1.25 make 126.25, so 127.
        return ratio == 1.0 ? QSize(w, h) : QSize(int(std::ceil(w * ratio)), int(std::ceil(h * ratio)));
    };
    // At least one pixel each way, as a QImage of zero width or height is null and cannot be
    // painted on.
    QImage chart(device(qMax(W, 1), qMax(H, 1)), QImage::Format_RGB32);
    chart.fill(Qt::white);
    QImage strip(device(qMax(W, 1), HB + 2), QImage::Format_RGB32);
    strip.fill(Qt::white);
    QImage &header = m_surface.headerImage();
    if (header.size() != device(qMax(W, 1), HT)) {
        header = QImage(device(qMax(W, 1), HT), QImage::Format_RGB32);
        header.fill(window);
    }

    const ChartOutput out = paintChart(in, chart, strip, header, ratio);

    // One copy each: the chart pixel for pixel, the strip squeezed by one row
    // (its last row on screen keeps what it had).
    m_surface.chartImage() = chart;
    QImage &shownStrip = m_surface.stripImage();
    if (shownStrip.size() != device(qMax(W, 1), HB) || shownStrip.devicePixelRatio() != ratio) {
        shownStrip = QImage(device(qMax(W, 1), qMax(HB, 1)), QImage::Format_RGB32);
        shownStrip.fill(window);
        shownStrip.setDevicePixelRatio(ratio);
    }
    // With HB 20 at ratio 1, source rows 0 to 19 are squeezed into 19 rows and row 19 of the shown
    // strip stays untouched; at ratio 2, 40 rows go into 38.
    if (HB > 1) {
        Canvas stripCanvas(shownStrip);
        const int wide = ratio == 1.0 ? W : strip.width();
        const int rows = int(std::llrint((HB - 1) * ratio));
        const int from = int(std::llrint(HB * ratio));
        stripCanvas.stretchDraw(QRect(0, 0, wide, rows), strip, QRect(0, 0, wide, from));
    }

    m_shown = Drawn{scene, out};
    m_surface.showNewPictures();
    return out;
}
