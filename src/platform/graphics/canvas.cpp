// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "canvas.h"
#include "arcsweep.h"
#include "rounding.h"
#include "syscolors.h"
#include "uifont.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cstdlib>

namespace {

// The pixels of the ellipse inscribed in a box, one span per row. Worked in
// doubled coordinates so that every quantity is an integer: the ellipse
// touches the outer edges of the box, and a pixel belongs to it when its
// centre lies inside. Rows come out symmetric about both axes.
struct EllipseSpans
{
    int left = 0, top = 0, right = 0, bottom = 0;   // the box, right and bottom exclusive
    QList<int> from, to;                            // per row: first and last column, from > to when empty

    bool contains(int x, int y) const
    {
        if (y < top || y >= bottom)
            return false;
        const int row = y - top;
        return x >= from[row] && x <= to[row];
    }
    bool onOutline(int x, int y) const
    {
        return contains(x, y)
               && (!contains(x - 1, y) || !contains(x + 1, y) || !contains(x, y - 1) || !contains(x, y + 1));
    }
};

EllipseSpans ellipseSpans(int x1, int y1, int x2, int y2)
{
    EllipseSpans e;
    e.left = std::min(x1, x2);
    e.right = std::max(x1, x2);
    e.top = std::min(y1, y2);
    e.bottom = std::max(y1, y2);
    const qint64 w = e.right - e.left;
    const qint64 h = e.bottom - e.top;
    for (int y = e.top; y < e.bottom; ++y) {
        // Doubled distance of the row's centre from the box centre.
        const qint64 dy = 2 * qint64(y) + 1 - (e.top + e.bottom);
        // Inside: dx^2 * h^2 + dy^2 * w^2 <= w^2 * h^2, with dx of the parity of w - 1.
        const qint64 room = w * w * (h * h - dy * dy);
        qint64 dx = w - 1;
        while (dx >= 0 && dx * dx * h * h > room)
            dx -= 2;
        if (dx < 0) {
            e.from.append(1);
            e.to.append(0);
            continue;
        }
        // Column of doubled offset dx: (2x + 1 - (left + right)) = +-dx.
        e.from.append(int((e.left + e.right - 1 - dx) / 2));
        e.to.append(int((e.left + e.right - 1 + dx) / 2));
    }
    return e;
}

} // namespace

Canvas::Canvas(QImage &image)
    : m_image(image), m_font(UiFont::font(8)), m_fontColor(SysColor::windowText())
{
    m_font.setHintingPreference(QFont::PreferFullHinting);
}

QFont::HintingPreference Canvas::hinting() const
{
    // Where the canvas's pixels are the device's, full hinting spaces the
    // letters evenly, whatever a scaled screen's widgets use; where a
    // painter scales them, the letters keep their advances only when hinted
    // vertically.
    if (!m_painter)
        return QFont::PreferFullHinting;
    const qreal device = m_transform.m11() * m_painter->device()->devicePixelRatioF();
    return qFuzzyCompare(device, 1.0) ? QFont::PreferFullHinting : QFont::PreferVerticalHinting;
}

void Canvas::setFont(const QFont &f)
{
    m_font = f;
    m_font.setHintingPreference(hinting());
    m_metrics.reset();
    if (f.pixelSize() > 0)
        m_fontPoints = int(Round(f.pixelSize() * 72.0 / UiFont::ScreenDpi));
}

void Canvas::setFontSize(int points)
{
    m_fontPoints = points;
    m_font.setPixelSize(UiFont::pixelsForPoints(points));
    m_metrics.reset();
}

const QFontMetrics &Canvas::metrics() const
{
    // Fonts are sized in pixels, so the metrics do not depend on the image's
    // resolution; measuring anew for every caption costs a font lookup each.
    if (!m_metrics)
        m_metrics.emplace(m_font, m_painter ? measuringDevice() : &m_image);
    return *m_metrics;
}

void Canvas::setPixel(int x, int y, const QColor &c)
{
    if (m_painter) {
        paintRect(QRectF(x, y, 1, 1), c);
        return;
    }
    if (x < 0 || y < 0 || x >= m_image.width() || y >= m_image.height())
        return;
    switch (m_image.format()) {
    case QImage::Format_RGB32:
        reinterpret_cast<QRgb *>(m_image.scanLine(y))[x] = c.rgb();
        break;
    case QImage::Format_ARGB32:
        reinterpret_cast<QRgb *>(m_image.scanLine(y))[x] = c.rgba();
        break;
    default:
        m_image.setPixelColor(x, y, c);
        break;
    }
}

QColor Canvas::pixel(int x, int y) const
{
    if (m_painter || x < 0 || y < 0 || x >= m_image.width() || y >= m_image.height())
        return {};
    return m_image.pixelColor(x, y);
}

void Canvas::fillRect(const QRect &r)
{
    if (m_painter) {
        paintRect(QRectF(r.normalized()), m_brush);
        return;
    }
    const QRect clipped = r.normalized() & m_image.rect();
    if (clipped.isEmpty())
        return;
    const QImage::Format format = m_image.format();
    if (format == QImage::Format_RGB32 || format == QImage::Format_ARGB32) {
        // Whole sheets are cleared this way: fill the rows directly.
        const QRgb value = format == QImage::Format_RGB32 ? m_brush.rgb() : m_brush.rgba();
        for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
            QRgb *line = reinterpret_cast<QRgb *>(m_image.scanLine(y));
            std::fill(line + clipped.left(), line + clipped.right() + 1, value);
        }
        return;
    }
    for (int y = clipped.top(); y <= clipped.bottom(); ++y)
        for (int x = clipped.left(); x <= clipped.right(); ++x)
            setPixel(x, y, m_brush);
}

void Canvas::rectangle(int x1, int y1, int x2, int y2)
{
    const int left = std::min(x1, x2), right = std::max(x1, x2) - 1;
    const int top = std::min(y1, y2), bottom = std::max(y1, y2) - 1;
    if (right < left || bottom < top)
        return;
    fillRect(QRect(QPoint(left, top), QPoint(right, bottom)));
    if (m_painter) {
        paintOutline(left, top, right, bottom);
        return;
    }
    for (int x = left; x <= right; ++x) {
        setPixel(x, top, m_pen);
        setPixel(x, bottom, m_pen);
    }
    for (int y = top; y <= bottom; ++y) {
        setPixel(left, y, m_pen);
        setPixel(right, y, m_pen);
    }
}

void Canvas::ellipse(int x1, int y1, int x2, int y2)
{
    if (m_painter) {
        paintEllipse(x1, y1, x2, y2);
        return;
    }
    const EllipseSpans e = ellipseSpans(x1, y1, x2, y2);
    for (int y = e.top; y < e.bottom; ++y) {
        const int row = y - e.top;
        for (int x = e.from[row]; x <= e.to[row]; ++x)
            setPixel(x, y, e.onOutline(x, y) ? m_pen : m_brush);
    }
}

QRegion Canvas::ellipseRegion(const QRect &box)
{
    if (box.isEmpty())
        return {};
    const EllipseSpans e = ellipseSpans(box.left(), box.top(), box.left() + box.width(), box.top() + box.height());
    QList<QRect> rows;
    rows.reserve(e.bottom - e.top);
    for (int y = e.top; y < e.bottom; ++y) {
        const int row = y - e.top;
        if (e.from[row] <= e.to[row])
            rows.append(QRect(e.from[row], y, e.to[row] - e.from[row] + 1, 1));
    }
    // Already banded, sorted and apart, as setRects wants them; no merging.
    QRegion region;
    region.setRects(rows.constData(), int(rows.size()));
    return region;
}

void Canvas::arc(int x1, int y1, int x2, int y2, QPoint start, QPoint end)
{
    const EllipseSpans e = ellipseSpans(x1, y1, x2, y2);
    // A ray point names a pixel too, so the ray through (x2 + 4, centre row)
    // is exactly the rightward one.
    const ArcSweep sweep(e.left, e.top, e.right, e.bottom, start, end);
    if (m_painter) {
        paintArc(QRect(QPoint(e.left, e.top), QPoint(e.right - 1, e.bottom - 1)), start, end, sweep.whole());
        return;
    }
    for (int y = e.top; y < e.bottom; ++y) {
        const int row = y - e.top;
        for (int x = e.from[row]; x <= e.to[row]; ++x) {
            if (!e.onOutline(x, y))
                continue;
            if (sweep.contains(x, y))
                setPixel(x, y, m_pen);
        }
    }
}

void Canvas::lineTo(int x, int y)
{
    if (m_painter) {
        paintLine(m_penPos, QPoint(x, y));
        m_penPos = QPoint(x, y);
        return;
    }
    // Bresenham from the pen position; the end point is left out.
    int cx = m_penPos.x(), cy = m_penPos.y();
    const int dx = std::abs(x - cx), dy = -std::abs(y - cy);
    const int sx = cx < x ? 1 : -1, sy = cy < y ? 1 : -1;
    int err = dx + dy;
    while (cx != x || cy != y) {
        setPixel(cx, cy, m_pen);
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            cx += sx;
        }
        if (e2 <= dx) {
            err += dx;
            cy += sy;
        }
    }
    m_penPos = QPoint(x, y);
}

int Canvas::textWidth(const QString &text) const
{
    return metrics().horizontalAdvance(text);
}

int Canvas::textHeight(const QString &) const
{
    return metrics().height();
}

void Canvas::textOut(int x, int y, const QString &text)
{
    if (!m_painter && m_image.isNull())
        return;
    const QFontMetrics &metrics = this->metrics();
    fillRect(QRect(x, y, metrics.horizontalAdvance(text), metrics.height()));
    if (m_painter) {
        paintText(QPointF(x, y + metrics.ascent()), text);
        return;
    }
    QPainter painter(&m_image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(m_font);
    painter.setPen(m_fontColor);
    painter.drawText(x, y + metrics.ascent(), text);
}

void Canvas::stretchDraw(const QRect &dst, const QImage &src, const QRect &srcRect)
{
    const int dw = dst.width(), dh = dst.height();
    const int sw = srcRect.width(), sh = srcRect.height();
    if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0 || src.isNull())
        return;
    if (m_painter) {
        paintImage(QRectF(dst), src, QRectF(srcRect));
        return;
    }
    const QImage source = src.convertToFormat(QImage::Format_ARGB32);
    // Nearest neighbour, each target pixel taking the source pixel its
    // top-left corner falls in: the same picture on every run.
    for (int j = 0; j < dh; ++j) {
        const int sy = srcRect.top() + int(qint64(j) * sh / dh);
        if (sy < 0 || sy >= source.height())
            continue;
        const QRgb *line = reinterpret_cast<const QRgb *>(source.constScanLine(sy));
        for (int i = 0; i < dw; ++i) {
            const int sx = srcRect.left() + int(qint64(i) * sw / dw);
            if (sx < 0 || sx >= source.width())
                continue;
            setPixel(dst.left() + i, dst.top() + j, QColor::fromRgba(line[sx]));
        }
    }
}

void Canvas::drawIcon(int x, int y, const QImage &icon)
{
    if (m_painter) {
        if (!icon.isNull())
            paintImage(QRectF(QPointF(x, y), icon.deviceIndependentSize()), icon, QRectF(icon.rect()));
        return;
    }
    const QImage source = icon.convertToFormat(QImage::Format_ARGB32);
    const QImage::Format format = m_image.format();
    // Opaque pixels go straight into the rows when the format allows it: the
    // chart copies its cached captions this way on every redraw.
    const bool direct = format == QImage::Format_RGB32 || format == QImage::Format_ARGB32;
    for (int j = 0; j < source.height(); ++j) {
        const QRgb *line = reinterpret_cast<const QRgb *>(source.constScanLine(j));
        const int ty = y + j;
        QRgb *target = direct && ty >= 0 && ty < m_image.height()
                           ? reinterpret_cast<QRgb *>(m_image.scanLine(ty)) : nullptr;
        for (int i = 0; i < source.width(); ++i) {
            const QRgb p = line[i];
            const int alpha = qAlpha(p);
            if (alpha == 0)
                continue;
            if (alpha == 255) {
                const int tx = x + i;
                if (target) {
                    if (tx >= 0 && tx < m_image.width())
                        target[tx] = p;
                } else {
                    setPixel(tx, ty, QColor::fromRgba(p));
                }
                continue;
            }
            // A partly transparent pixel (not in our icons) is laid over what is there.
            const QColor under = pixel(x + i, y + j);
            if (!under.isValid())
                continue;
            auto mix = [alpha](int a, int b) { return (a * alpha + b * (255 - alpha) + 127) / 255; };
            setPixel(x + i, y + j,
                     QColor(mix(qRed(p), under.red()), mix(qGreen(p), under.green()),
                            mix(qBlue(p), under.blue()), under.alpha()));
        }
    }
}
