// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a rendered page has anything but paper: the bounding box of the
// pixels that are not (nearly) white, for tests that check where a print or a
// PDF put the sheet.
#include <QImage>
#include <QRect>

inline QRect inkBounds(const QImage &page)
{
    QRect ink;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QRgb c = page.pixel(x, y);
            if (qRed(c) < 230 || qGreen(c) < 230 || qBlue(c) < 230)
                ink |= QRect(x, y, 1, 1);
        }
    return ink;
}
