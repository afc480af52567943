// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "uifont.h"
#include "rounding.h"

#include <QGuiApplication>

namespace UiFont {

QString family()
{
    return QStringLiteral("Liberation Sans");
}

QFont::HintingPreference hintingForScreens()
{
    // Qt lays text out with the advances of the font's own pixel size and
    // draws the glyphs at the device size: fully hinted, each advance is
    // rounded at the small size and the letters drift apart unevenly once
    // scaled ("Ив ан"). Hinted only vertically the advances stay exact.
    if (qGuiApp && !qFuzzyCompare(qGuiApp->devicePixelRatio(), 1.0))
        return QFont::PreferVerticalHinting;
    return QFont::PreferFullHinting;
}

int pixelsForPoints(int points)
{
    return static_cast<int>(Round(points * double(ScreenDpi) / 72.0));
}

QFont font(int points, bool bold)
{
    QFont f(family());
    f.setPixelSize(pixelsForPoints(points));
    f.setBold(bold);
    f.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias));
    f.setHintingPreference(hintingForScreens());
    f.setKerning(false);
    return f;
}

QFont ownTextFont(int points, bool bold)
{
    QFont f = font(points, bold);
    f.setStyleStrategy(QFont::StyleStrategy(f.styleStrategy() | QFont::PreferNoShaping));
    return f;
}

bool needsShaping(QStringView text)
{
    for (const QChar c : text) {
        if (c.isSurrogate())
            return true;
        switch (c.category()) {
        case QChar::Mark_NonSpacing:
        case QChar::Mark_SpacingCombining:
        case QChar::Mark_Enclosing:
        case QChar::Other_Format:
            return true;
        default:
            break;
        }
        switch (c.script()) {
        case QChar::Script_Common:
        case QChar::Script_Latin:
        case QChar::Script_Cyrillic:
        case QChar::Script_Greek:
            break;
        default:
            return true;
        }
    }
    return false;
}

} // namespace UiFont
