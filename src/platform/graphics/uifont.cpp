// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "uifont.h"
#include "rounding.h"

namespace UiFont {

QString family()
{
    return QStringLiteral("Liberation Sans");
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
    f.setHintingPreference(QFont::PreferFullHinting);
    f.setKerning(false);
    return f;
}

} // namespace UiFont
