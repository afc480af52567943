// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A frame's bevel on a screen of more device pixels than pixels: along a
// line across it, every device pixel is one of the frame's own colours (no
// blended step), and each band of a bevel colour is a whole number of
// pixels, `ratio` device pixels each, give or take less than a device pixel
// (a line a pixel wide is 2 device pixels at 2, 1 or 2 at 1.5). A bevel
// enlarged after drawing smoothly, or drawn a device pixel thin, fails.
#include <QImage>
#include <QList>
#include <QPalette>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <cmath>
#include <utility>

namespace BevelProfile {

inline constexpr QRgb Background = 0xff00ff;

// The frame alone (no children) on a background of its own, at `ratio`.
inline QImage drawn(QWidget *frame, qreal ratio)
{
    QImage image(int(std::ceil(frame->width() * ratio)), int(std::ceil(frame->height() * ratio)),
                 QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(QColor(QRgb(Background)));
    frame->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    image.setDevicePixelRatio(1);
    return image;
}

// The bands of one colour along row (or column) `at` of the image.
inline QList<std::pair<QRgb, int>> bands(const QImage &image, Qt::Orientation along, int at)
{
    QList<std::pair<QRgb, int>> out;
    const int n = along == Qt::Horizontal ? image.width() : image.height();
    for (int i = 0; i < n; ++i) {
        const QRgb c = (along == Qt::Horizontal ? image.pixel(i, at) : image.pixel(at, i)) & 0xffffff;
        if (!out.isEmpty() && out.last().first == c)
            ++out.last().second;
        else
            out.append({c, 1});
    }
    return out;
}

// Empty when the bevel along the line through the frame's middle (a row
// when `along` is horizontal) is drawn at the device pixels as above; else
// what is wrong, with the line's bands.
inline QString difference(QWidget *frame, Qt::Orientation along, qreal ratio)
{
    const QPalette &pal = frame->palette();
    const auto rgb = [&pal](QPalette::ColorRole role) { return pal.color(role).rgb() & 0xffffff; };
    const QList<QRgb> lines{rgb(QPalette::Light), rgb(QPalette::Midlight), rgb(QPalette::Mid), rgb(QPalette::Dark),
                            rgb(QPalette::Shadow)};
    const QList<QRgb> faces{rgb(QPalette::Window), rgb(QPalette::Button), Background};
    const QImage device = drawn(frame, ratio);
    const int at = int(((along == Qt::Horizontal ? frame->height() : frame->width()) / 2 + 0.5) * ratio);
    const auto found = bands(device, along, at);
    QStringList parts, faults;
    bool light = false, dark = false;
    for (const auto &[c, n] : found) {
        parts << QStringLiteral("#%1 x%2").arg(c, 6, 16, QLatin1Char('0')).arg(n);
        if (!lines.contains(c) && !faces.contains(c)) {
            faults << QStringLiteral("#%1 is none of the frame's colours").arg(c, 6, 16, QLatin1Char('0'));
            continue;
        }
        if (faces.contains(c) && !lines.contains(c))
            continue;
        light |= c == rgb(QPalette::Light);
        dark |= c == rgb(QPalette::Dark) || c == rgb(QPalette::Shadow);
        const long pixels = std::lround(n / ratio);
        if (pixels < 1 || std::abs(n - pixels * ratio) >= 1.0)
            faults << QStringLiteral("a band of %1 device pixels is no whole number of pixels").arg(n);
    }
    if (!light || !dark)
        faults << QStringLiteral("no light and dark line");
    if (faults.isEmpty())
        return {};
    return faults.join(QStringLiteral("; ")) + QStringLiteral(" (") + parts.join(QStringLiteral(", ")) + u')';
}

} // namespace BevelProfile
