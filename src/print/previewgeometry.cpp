// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "previewgeometry.h"
#include "rounding.h"

#include <QList>
#include <cmath>

namespace PreviewGeometry {

QSize outerSize(QSize client)
{
    return client + QSize(FrameWidth, FrameHeight);
}

QSize clientSize(QSize outer)
{
    return outer - QSize(FrameWidth, FrameHeight);
}

QRect shapeEllipse(QSize outer, int halfWidth, int halfHeight)
{
    const int cx = int(Round(outer.width() / 2.0));
    const int cy = int(Round(outer.height() / 2.0));
    return QRect(QPoint(cx - halfWidth, cy - halfHeight), QSize(2 * halfWidth, 2 * halfHeight));
}

QRect toClient(const QRect &outerRect)
{
    return outerRect.translated(-FrameLeft, -FrameTop);
}

QRegion ellipseRegion(const QRect &box)
{
    const int w = box.width();
    const int h = box.height();
    if (w <= 0 || h <= 0)
        return {};
    QList<QRect> rows;
    rows.reserve(h);
    const double a = w / 2.0;
    const double b = h / 2.0;
    for (int j = 0; j < h; ++j) {
        const double dy = (j + 0.5 - b) / b;
        const double half = a * std::sqrt(qMax(0.0, 1.0 - dy * dy));
        int left = int(Round(a - half));
        int right = int(Round(a + half));
        if (right <= left) {          // a sliver of a row still shows its middle pixel
            left = int(Trunc(a - 0.5));
            right = left + 1;
        }
        rows << QRect(box.x() + left, box.y() + j, right - left, 1);
    }
    QRegion region;
    region.setRects(rows.constData(), int(rows.size()));
    return region;
}

bool animationDone(QSize outer, int halfWidth, int halfHeight)
{
    return outer.width() - halfWidth < 0 && outer.height() - halfHeight < 0;
}

int pixelsPerMm(int dpi)
{
    return int(Round(dpi / 2.54 / 10));
}

QSize scaledCopySize(QSize printableMm, int dpi, int divisor)
{
    const int p = pixelsPerMm(dpi);
    return QSize(int(Round(double(printableMm.width() * p) / divisor)),
                 int(Round(double(printableMm.height() * p) / divisor)));
}

QRect pageRect(QSize page)
{
    const int pw = page.width();
    const int ph = page.height();
    const int left = int(Round(pw / 8.0));
    const int top = int(Round(ph / 8.0));
    const int right = pw - int(Round(pw / 8.0));
    const int bottom = ph - int(Round(ph / 6.0));
    return QRect(QPoint(left, top), QSize(right - left, bottom - top));
}

} // namespace PreviewGeometry
