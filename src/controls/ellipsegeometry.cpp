// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ellipsegeometry.h"
#include "canvas.h"
#include "rounding.h"

#include <algorithm>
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

GdiBox scaledBox(const GdiBox &box, qreal ratio)
{
    auto scaled = [ratio](int v) { return int(std::llrint(v * ratio)); };
    return {scaled(box.left), scaled(box.top), scaled(box.right), scaled(box.bottom)};
}

QPoint scaledPoint(QPoint p, qreal ratio)
{
    return QPoint(int(std::llrint(p.x() * ratio)), int(std::llrint(p.y() * ratio)));
}

int lineWidthAt(qreal ratio)
{
    return std::max(1, int(std::llrint(ratio)));
}

namespace {

// Doubled coordinates about the box's pixel centre, y pointing up, so that
// counterclockwise on screen is counterclockwise in the usual sense.
struct Ray
{
    qint64 x = 0, y = 0;
};

qint64 cross(Ray a, Ray b) { return a.x * b.y - a.y * b.x; }
qint64 dot(Ray a, Ray b) { return a.x * b.x + a.y * b.y; }

// Whether the counterclockwise sweep from s reaches v no later than e.
bool withinSweep(Ray s, Ray v, Ray e)
{
    auto half = [s](Ray u) {
        const qint64 c = cross(s, u);
        return (c < 0 || (c == 0 && dot(s, u) < 0)) ? 1 : 0;
    };
    const int hv = half(v), he = half(e);
    if (hv != he)
        return hv < he;
    return cross(v, e) >= 0;
}

} // namespace

QList<QRect> ellipseRim(const GdiBox &box, int thickness, QPoint from, QPoint to)
{
    QList<QRect> runs;
    const QRegion outer = Canvas::ellipseRegion(box.toRect());
    const GdiBox shrunk{box.left + thickness, box.top + thickness, box.right - thickness, box.bottom - thickness};
    // The inner ellipse's span on each row of the box; empty rows stay (1, 0).
    QList<QPair<int, int>> inner(std::max(0, box.bottom - box.top), {1, 0});
    if (shrunk.right > shrunk.left && shrunk.bottom > shrunk.top)
        for (const QRect &row : Canvas::ellipseRegion(shrunk.toRect()))
            inner[row.top() - box.top] = {row.left(), row.right()};
    const qint64 cx = qint64(box.left) + box.right - 1;
    const qint64 cy = qint64(box.top) + box.bottom - 1;
    const Ray s{2 * qint64(from.x()) - cx, cy - 2 * qint64(from.y())};
    const Ray e{2 * qint64(to.x()) - cx, cy - 2 * qint64(to.y())};
    const bool whole = (s.x == 0 && s.y == 0) || (e.x == 0 && e.y == 0) || (cross(s, e) == 0 && dot(s, e) > 0);
    for (const QRect &row : outer) {
        const int y = row.top();
        int runStart = 0;
        bool inRun = false;
        for (int x = row.left(); x <= row.right() + 1; ++x) {
            const auto [innerFrom, innerTo] = inner[y - box.top];
            const bool on = x <= row.right() && !(x >= innerFrom && x <= innerTo)
                            && (whole || withinSweep(s, Ray{2 * qint64(x) - cx, cy - 2 * qint64(y)}, e));
            if (on && !inRun) {
                runStart = x;
                inRun = true;
            } else if (!on && inRun) {
                runs.append(QRect(runStart, y, x - runStart, 1));
                inRun = false;
            }
        }
    }
    return runs;
}
