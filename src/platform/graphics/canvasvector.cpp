// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The canvas on a painter: every call as a filled shape over the pixels it
// would colour on an image, so that a PDF or a printer gets paths and text
// at its own resolution.

#include "canvas.h"
#include "syscolors.h"
#include "uifont.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// A painter draws fonts sized in pixels at that many of its units.
QFont inPixels(QFont font)
{
    if (font.pixelSize() <= 0)
        font.setPixelSize(int(std::nearbyint(font.pointSizeF() * UiFont::ScreenDpi / 72.0)));
    return font;
}

// An image writes a colour's value as it is; a painter would blend it.
QColor opaque(const QColor &c)
{
    return QColor(c.rgb());
}

// The ellipse inscribed in a box and its outline, a pixel wide inside it.
struct EllipsePaths
{
    QPainterPath face, ring;
};

EllipsePaths ellipsePaths(const QRectF &outer)
{
    EllipsePaths p;
    p.face.addEllipse(outer);
    p.ring.setFillRule(Qt::OddEvenFill);
    p.ring.addEllipse(outer);
    const QRectF inner = outer.adjusted(1, 1, -1, -1);
    if (inner.width() > 0 && inner.height() > 0)
        p.ring.addEllipse(inner);
    return p;
}

} // namespace

Canvas::Canvas(QPainter &painter, QSize size, qreal scale)
    : m_image(m_none),
      m_painter(&painter),
      m_size(size),
      m_scale(scale),
      m_font(UiFont::font(8)),
      m_fontColor(SysColor::windowText())
{
    // The painter's own coordinates, not those of a canvas drawing on it.
    if (Canvas *active = activeCanvas().value(&painter))
        active->deactivate();
    m_transform = QTransform::fromScale(scale, scale) * painter.worldTransform();
}

Canvas::Canvas(const Canvas &onto, const QRectF &box, QSize size)
    : m_image(m_none),
      m_painter(onto.m_painter),
      m_size(size),
      m_scale(onto.m_scale * std::min(box.width() / size.width(), box.height() / size.height())),
      m_font(UiFont::font(8)),
      m_fontColor(SysColor::windowText())
{
    Q_ASSERT(m_painter);
    m_transform = QTransform::fromScale(box.width() / size.width(), box.height() / size.height())
                  * QTransform::fromTranslate(box.x(), box.y()) * onto.m_transform;
}

Canvas::~Canvas()
{
    if (m_painter)
        deactivate();
}

// Which canvas has its coordinates set on a painter: switching between two
// costs a save and a restore, not one for every pixel.
QHash<QPainter *, Canvas *> &Canvas::activeCanvas()
{
    static QHash<QPainter *, Canvas *> active;
    return active;
}

void Canvas::activate()
{
    auto &active = activeCanvas();
    Canvas *current = active.value(m_painter);
    if (current == this)
        return;
    if (current)
        current->deactivate();
    m_painter->save();
    m_painter->setWorldTransform(m_transform);
    m_painter->setClipRect(QRectF(0, 0, m_size.width(), m_size.height()), Qt::IntersectClip);
    // The pixel picture's look: hard edges, icons not smoothed.
    m_painter->setRenderHint(QPainter::Antialiasing, false);
    m_painter->setRenderHint(QPainter::TextAntialiasing, false);
    m_painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    // A PDF keeps icons as they are, not as JPEG.
    m_painter->setRenderHint(QPainter::LosslessImageRendering, true);
    m_painter->setPen(Qt::NoPen);
    m_painter->setBrush(Qt::NoBrush);
    active.insert(m_painter, this);
}

void Canvas::deactivate()
{
    auto &active = activeCanvas();
    if (active.value(m_painter) != this)
        return;
    m_painter->restore();
    active.remove(m_painter);
}

const QPaintDevice *Canvas::measuringDevice()
{
    // An image's resolution: a sheet is laid out on paper as on screen.
    static const QImage image(1, 1, QImage::Format_RGB32);
    return &image;
}

void Canvas::fillPath(const QPainterPath &path, const QColor &c)
{
    activate();
    m_painter->fillPath(path, opaque(c));
}

void Canvas::paintRect(const QRectF &r, const QColor &c)
{
    activate();
    m_painter->fillRect(r, opaque(c));
}

void Canvas::paintOutline(int left, int top, int right, int bottom)
{
    // Four bands a pixel wide on the outermost pixels, as one shape.
    QPainterPath outline;
    outline.setFillRule(Qt::WindingFill);
    outline.addRect(QRectF(left, top, right - left + 1, 1));
    outline.addRect(QRectF(left, bottom, right - left + 1, 1));
    outline.addRect(QRectF(left, top, 1, bottom - top + 1));
    outline.addRect(QRectF(right, top, 1, bottom - top + 1));
    fillPath(outline, m_pen);
}

void Canvas::paintEllipse(int x1, int y1, int x2, int y2)
{
    if (x1 == x2 || y1 == y2)
        return;
    const EllipsePaths p = ellipsePaths(QRectF(QPointF(std::min(x1, x2), std::min(y1, y2)),
                                               QPointF(std::max(x1, x2), std::max(y1, y2))));
    fillPath(p.face, m_brush);
    fillPath(p.ring, m_pen);
}

void Canvas::paintArc(const QRect &box, QPoint start, QPoint end, bool whole)
{
    if (box.isEmpty())
        return;
    const QRectF outer(box);
    const EllipsePaths p = ellipsePaths(outer);
    if (whole) {
        fillPath(p.ring, m_pen);
        return;
    }
    // The ring cut by the wedge swept counterclockwise (on screen) from the
    // ray through one pixel's centre to the ray through the other's.
    const QPointF centre = outer.center();
    auto angle = [centre](QPoint at) {
        const QPointF v = QPointF(at) + QPointF(0.5, 0.5) - centre;
        return std::atan2(-v.y(), v.x());
    };
    const double from = angle(start);
    double sweep = angle(end) - from;
    while (sweep < 0)
        sweep += 2 * std::numbers::pi;
    const double reach = outer.width() + outer.height();
    QPolygonF wedge{centre};
    const int steps = std::max(1, int(std::ceil(sweep / (std::numbers::pi / 8))));
    for (int k = 0; k <= steps; ++k) {
        const double a = from + sweep * k / steps;
        wedge << centre + QPointF(reach * std::cos(a), -reach * std::sin(a));
    }
    QPainterPath cut;
    cut.addPolygon(wedge);
    cut.closeSubpath();
    fillPath(p.ring.intersected(cut), m_pen);
}

// A line as the band its pixels cover: a pixel wide, from the near edge of
// the first pixel to the near edge of the end pixel, which stays out.
void Canvas::paintLine(QPoint from, QPoint to)
{
    const QPointF d = to - from;
    const double major = std::max(std::abs(d.x()), std::abs(d.y()));
    if (major == 0)
        return;
    const QPointF half = d / (2 * major);   // half a pixel's step along the line
    const QPointF a = QPointF(from) + QPointF(0.5, 0.5) - half;
    const QPointF b = QPointF(to) + QPointF(0.5, 0.5) - half;
    // Half a pixel either side, measured across the major axis as the
    // pixels of a stepped line reach.
    const QPointF across = std::abs(d.x()) >= std::abs(d.y()) ? QPointF(0, 0.5) : QPointF(0.5, 0);
    if (d.x() == 0 || d.y() == 0) {
        paintRect(QRectF(a - across, b + across).normalized(), m_pen);
        return;
    }
    QPainterPath band;
    band.addPolygon(QPolygonF{a - across, b - across, b + across, a + across});
    band.closeSubpath();
    fillPath(band, m_pen);
}

void Canvas::fillShapes(int x, int y, const QList<std::pair<QPainterPath, QColor>> &shapes)
{
    if (!m_painter) {
        QPainter painter(&m_image);
        painter.translate(x, y);
        for (const auto &[path, colour] : shapes)
            painter.fillPath(path, opaque(colour));
        return;
    }
    for (const auto &[path, colour] : shapes)
        fillPath(path.translated(x, y), colour);
}

void Canvas::paintText(QPointF baseline, const QString &text)
{
    activate();
    m_painter->setFont(inPixels(m_font));
    m_painter->setPen(opaque(m_fontColor));
    m_painter->drawText(baseline, text);
    m_painter->setPen(Qt::NoPen);
}

void Canvas::paintImage(const QRectF &target, const QImage &image, const QRectF &source)
{
    activate();
    m_painter->drawImage(target, image, source);
}
