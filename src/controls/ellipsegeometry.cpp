// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ellipsegeometry.h"
#include "rounding.h"

#include <cmath>
#include <cstdlib>

EllipseGeometry ellipseGeometry(int w, int h)
{
    const int a = w / 5;
    const int b = h / 5;
    EllipseGeometry g;
    g.ellipse = {0, 0, w - 2, h - 2};
    g.outerArc = {0, 0, w - 1, h - 1};
    g.innerArc = {1, 1, w - 2, h - 2};
    // 4 * (w div 5), not (4 * w) div 5: on a 57-pixel button Q lies at 44.
    g.lowerLeft = QPoint(a, 4 * b);
    g.upperRight = QPoint(4 * a, b);
    g.centre = QPoint(w / 2, h / 2);
    g.hitRadius = w / 2 - 1;
    g.shape = {-1, -1, w + 1, h + 1};
    return g;
}

bool pointInEllipseButton(int w, int h, int x, int y)
{
    const EllipseGeometry g = ellipseGeometry(w, h);
    const double dx = std::abs(g.centre.x() - x);
    const double dy = std::abs(g.centre.y() - y);
    return Round(std::sqrt(dx * dx + dy * dy)) <= g.hitRadius;
}

QPoint captionPlace(int w, int h, int tw, int th)
{
    return QPoint(std::abs(w - tw) / 2, std::abs(h - th) / 2);
}
