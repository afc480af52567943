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

static constexpr double Enough = 4.5;
// The grey either side of which black or white reads better.
static constexpr double Middle = 0.18;

static bool readsOnAll(const QColor &ink, const QList<QColor> &backgrounds)
{
    return std::all_of(backgrounds.cbegin(), backgrounds.cend(),
                       [&ink](const QColor &b) { return contrast(ink, b) >= Enough; });
}

// The lightness of c moved by steps in one direction, hue and saturation
// kept, until it reads on every background; the last one tried, black or
// white, when none does.
static QColor movedUntilReadable(const QColor &c, int step, const QList<QColor> &backgrounds)
{
    const QColor hsl = c.toHsl();
    QColor moved = c;
    for (int lightness = hsl.lightness(); lightness >= 0 && lightness <= 255; lightness += step) {
        moved = QColor::fromHsl(hsl.hslHue(), hsl.hslSaturation(), lightness, c.alpha()).toRgb();
        if (readsOnAll(moved, backgrounds))
            return moved;
    }
    return moved;
}

QColor readableOn(const QColor &ink, const QColor &background)
{
    return readableOn(ink, QList<QColor>{background});
}

QColor readableOn(const QColor &ink, const QList<QColor> &backgrounds)
{
    if (backgrounds.isEmpty())
        return ink;
    // The design's red and green on its light faces read at 3.5 and 4.47 : 1:
    // on a light background they stay as they were chosen.
    constexpr double AsDesigned = 3.4;
    const bool designColour = ink.rgb() == qRgb(255, 0, 0) || ink.rgb() == qRgb(0, 128, 0);
    // The background the ink reads worst on decides.
    const QColor worst = *std::min_element(backgrounds.cbegin(), backgrounds.cend(),
                                           [&ink](const QColor &a, const QColor &b) {
                                               return contrast(ink, a) < contrast(ink, b);
                                           });
    const bool light = luminance(worst) >= Middle;
    const double now = contrast(ink, worst);
    if (now >= Enough || (designColour && light && now >= AsDesigned))
        return ink;
    // Away from the background, hue kept, until it reads; where nothing
    // does, the move ends at black (on light) or white (on dark).
    return movedUntilReadable(ink, light ? -1 : 1, backgrounds);
}

QPalette readablePalette(QPalette palette)
{
    static constexpr std::pair<QPalette::ColorRole, QPalette::ColorRole> pairs[] = {
        {QPalette::Window, QPalette::WindowText},   {QPalette::Base, QPalette::Text},
        {QPalette::Button, QPalette::ButtonText},   {QPalette::ToolTipBase, QPalette::ToolTipText},
        {QPalette::Highlight, QPalette::HighlightedText},
    };
    // A disabled control's text is meant to recede.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        for (const auto &[backRole, textRole] : pairs) {
            const QColor givenBack = palette.color(group, backRole);
            QColor back = givenBack;
            QColor text = palette.color(group, textRole);
            // Measured as shown: a translucent colour as if it were opaque.
            const QColor opaqueBack = QColor(back.rgb());
            if (contrast(text, opaqueBack) >= Enough)
                continue;
            // The text stays on its side of the background, lighter or darker.
            const bool lighter = luminance(text) > luminance(opaqueBack)
                                 || (luminance(text) == luminance(opaqueBack) && luminance(opaqueBack) < Middle);
            text = movedUntilReadable(QColor(text.rgb()), lighter ? 1 : -1, {opaqueBack});
            if (contrast(text, opaqueBack) < Enough)
                back = movedUntilReadable(back, lighter ? -1 : 1, {text});
            palette.setColor(group, textRole, text);
            if (back != givenBack)
                palette.setColor(group, backRole, back);
        }
    }
    return palette;
}

void installReadablePalette()
{
    const QPalette desktop = QGuiApplication::palette();
    const QPalette readable = readablePalette(desktop);
    // Setting a palette equal to the desktop's would still stop the
    // application from following the desktop's own changes.
    if (readable != desktop)
        QGuiApplication::setPalette(readable);
}

} // namespace SysColor
