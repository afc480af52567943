// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Comparing pictures pixel by pixel, for tests that check exact pixels: the
// first pixel that differs, named with both colours, so that a failure says
// where to look. Colours are compared without their alpha: the pictures are
// opaque, whatever their format.
#include <QImage>
#include <QRect>
#include <QString>
#include <QtTest>

// "#rrggbb".
inline QString colourText(QRgb c)
{
    return QStringLiteral("#%1").arg(c & 0xffffff, 6, 16, QLatin1Char('0'));
}

// Empty when the pictures agree inside `area` (the whole picture when null),
// else their sizes or the first pixel that differs.
inline QString firstDifference(const QImage &got, const QImage &expected, QRect area = {})
{
    if (got.size() != expected.size())
        return QStringLiteral("size %1x%2, expected %3x%4")
            .arg(got.width()).arg(got.height()).arg(expected.width()).arg(expected.height());
    if (area.isNull())
        area = got.rect();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if ((got.pixel(x, y) & 0xffffff) != (expected.pixel(x, y) & 0xffffff))
                return QStringLiteral("pixel (%1, %2) is %3, expected %4")
                    .arg(x).arg(y).arg(colourText(got.pixel(x, y)), colourText(expected.pixel(x, y)));
    return {};
}

// Fails the test with the first differing pixel.
#define COMPARE_PICTURE(got, expected)                                          \
    do {                                                                        \
        const QString diff_ = firstDifference((got), (expected));               \
        QVERIFY2(diff_.isEmpty(), qPrintable(QStringLiteral(#got ": ") + diff_)); \
    } while (false)
