// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "syscolors.h"

#include <QGuiApplication>
#include <QPalette>

#include <algorithm>
#include <cmath>

namespace SysColor {

static QColor role(QPalette::ColorRole r, QColor fallback)
{
    if (!qGuiApp)
        return fallback;
    // Opaque: a style may give a translucent tooltip colour, which the
    // pictures the program draws could not show as the desktop composes it.
    QColor c = QGuiApplication::palette().color(QPalette::Active, r);
    c.setAlpha(255);
    return c;
}

QColor infoBk() { return role(QPalette::ToolTipBase, QColor(255, 255, 225)); }
QColor infoText() { return role(QPalette::ToolTipText, QColor(0, 0, 0)); }
QColor btnFace() { return role(QPalette::Button, QColor(240, 240, 240)); }
QColor btnText() { return role(QPalette::ButtonText, QColor(0, 0, 0)); }
QColor btnShadow() { return role(QPalette::Dark, QColor(160, 160, 160)); }
QColor windowText() { return role(QPalette::WindowText, QColor(0, 0, 0)); }

static double luminance(const QColor &c)
{
    const auto channel = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableOn(const QColor &ink, const QColor &background)
{
    constexpr double Enough = 4.5;
    // The design's colours on its light faces read at 3.5 : 1 or better (its
    // red): on a light background they stay as they were chosen.
    constexpr double AsDesigned = 3.4;
    // The grey either side of which black or white reads better.
    constexpr double Middle = 0.18;
    const bool light = luminance(background) >= Middle;
    const double now = contrast(ink, background);
    if (now >= Enough || (light && now >= AsDesigned))
        return ink;
    // Away from the background in steps, hue kept, until it reads; black or
    // white always does.
    const QColor hsl = ink.toHsl();
    const int step = light ? -5 : 5;
    for (int lightness = hsl.lightness(); lightness >= 0 && lightness <= 255; lightness += step) {
        const QColor moved = QColor::fromHsl(hsl.hslHue(), hsl.hslSaturation(), lightness).toRgb();
        if (contrast(moved, background) >= Enough)
            return moved;
    }
    return light ? QColor(0, 0, 0) : QColor(255, 255, 255);
}

} // namespace SysColor
