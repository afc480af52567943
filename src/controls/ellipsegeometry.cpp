// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ellipsegeometry.h"
#include "arcsweep.h"
#include "canvas.h"
#include "rounding.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

// Works out where an elliptical button draws and which presses it takes, and cuts its rim into
// runs of pixels. ellipseGeometry derives every box and point from the button's size by
// whole-number division, and pointInEllipseButton reads the same numbers, so the two cannot drift
// apart. The scaling helpers carry such values to device pixels, and ellipseRim turns a box and
// two ray points into rectangles one pixel high.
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
    // At w = 57 the centre is 28 and the radius 27: a distance of 27.4 still counts, 27.6 does
    // not.
    return Round(std::sqrt(dx * dx + dy * dy)) <= g.hitRadius;
}

QPoint captionPlace(int w, int h, int tw, int th)
{
    // A caption 60 wide on a button 50 wide lands at 5, not -5.
    return QPoint(std::abs(w - tw) / 2, std::abs(h - th) / 2);
}

GdiBox scaledBox(const GdiBox &box, qreal ratio)
{
    // Edges are scaled, not sizes, so boxes that share an edge still share it after rounding.
    auto scaled = [ratio](int v) { return int(std::llrint(v * ratio)); };
    return {scaled(box.left), scaled(box.top), scaled(box.right), scaled(box.bottom)};
}

QPoint scaledPoint(QPoint p, qreal ratio)
{
    return QPoint(int(std::llrint(p.x() * ratio)), int(std::llrint(p.y() * ratio)));
}

int lineWidthAt(qreal ratio)
{
    // 1.25 gives 1 and 1.75 gives 2; a ratio that rounds to 0 still gives a visible line.
    return std::max(1, int(std::llrint(ratio)));
}

QList<QRect> ellipseRim(const GdiBox &box, int thickness, QPoint from, QPoint to)
{
    QList<QRect> runs;
    const QRegion outer = Canvas::ellipseRegion(box.toRect());
    const GdiBox shrunk{box.left + thickness, box.top + thickness, box.right - thickness, box.bottom - thickness};
    // The inner ellipse's span on each row of the box; empty rows stay (1, 0).
    QList<QPair<int, int>> inner(std::max(0, box.bottom - box.top), {1, 0});
    // When the thickness uses up the box, every row stays empty and the whole ellipse counts as
    // rim.
    if (shrunk.right > shrunk.left && shrunk.bottom > shrunk.top)
        for (const QRect &row : Canvas::ellipseRegion(shrunk.toRect()))
            inner[row.top() - box.top] = {row.left(), row.right()};
    const ArcSweep sweep(box.left, box.top, box.right, box.bottom, from, to);
    for (const QRect &row : outer) {
        const int y = row.top();
        int runStart = 0;
        bool inRun = false;
        // Goes one pixel past the row's end, where `on` is false, to close a run that reaches the
        // edge.
        for (int x = row.left(); x <= row.right() + 1; ++x) {
            const auto [innerFrom, innerTo] = inner[y - box.top];
            const bool on = x <= row.right() && !(x >= innerFrom && x <= innerTo)
                            && sweep.contains(x, y);
            if (on && !inRun) {
                runStart = x;
                inRun = true;
            } else if (!on && inRun) {
                // x is already the first pixel outside the run, so the width needs no + 1.
                runs.append(QRect(runStart, y, x - runStart, 1));
                inRun = false;
            }
        }
    }
    return runs;
}
