// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "previewgeometry.h"
#include "rounding.h"

namespace PreviewGeometry {

QSize outerSize(QSize client)
{
    return client + QSize(FrameWidth, FrameHeight);
}

QSize clientSize(QSize outer)
{
    // The inverse of outerSize; an outer size smaller than the frame gives negative results.
    return outer - QSize(FrameWidth, FrameHeight);
}

QRect shapeEllipse(QSize outer, int halfWidth, int halfHeight)
{
    const int cx = int(Round(outer.width() / 2.0));
    const int cy = int(Round(outer.height() / 2.0));
    // Built from a point and a size, because QRect's two-point form would count the far corner as
    // inside and add a pixel each way.
    return QRect(QPoint(cx - halfWidth, cy - halfHeight), QSize(2 * halfWidth, 2 * halfHeight));
}

QRect toClient(const QRect &outerRect)
{
    return outerRect.translated(-FrameLeft, -FrameTop);
}

bool animationDone(QSize outer, int halfWidth, int halfHeight)
{
    // Strict on both axes: an outer width of 600 needs a half-width of at least 601.
    return outer.width() - halfWidth < 0 && outer.height() - halfHeight < 0;
}

int pixelsPerMm(int dpi)
{
    // At 96 dpi this is 3.78, so 4.
    return int(Round(dpi / 2.54 / 10));
}

QSize scaledCopySize(QSize printableMm, int dpi, int divisor)
{
    // The density is rounded before multiplying: 210 mm at 96 dpi with divisor 2 gives 840 / 2 =
    // 420. The divisor must not be zero.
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
    // A page of 800 x 1200 gives (100, 150) to (700, 1000), a box of 600 x 850.
    const int right = pw - int(Round(pw / 8.0));
    const int bottom = ph - int(Round(ph / 6.0));
    return QRect(QPoint(left, top), QSize(right - left, bottom - top));
}

} // namespace PreviewGeometry
