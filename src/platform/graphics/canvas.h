// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPainterPath>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QString>
#include <QTransform>
#include <optional>
#include <utility>

class QPainter;

// A GDI-style canvas over a QImage. Every picture of the program is drawn
// through it, with these conventions (and nowhere else):
//  - a rectangle or ellipse from (x1, y1) to (x2, y2) covers columns x1 .. x2-1
//    and rows y1 .. y2-1, outlined with the pen on its outermost pixels and
//    filled with the brush;
//  - a line includes its start point and leaves out its end point;
//  - text is placed by its cell's top-left corner and drawn opaque on the brush;
//  - a copy between rectangles of different sizes scales the source;
//  - pixels outside the image are dropped; antialiasing is always off.
// The default pen is black, the brush white, the font UiFont at 8 points in the
// window-text colour.
//
// The same calls also draw onto any painter (a PDF's, a printer's, an image's
// at a higher resolution) as shapes instead of pixels: each pixel of the
// picture becomes a square of `scale` units of the painter's coordinates, so
// a rectangle's outline, a line or a dot is `scale` units wide; rectangles,
// ellipses, arcs and lines are filled paths laid over the pixels they cover
// (lines still leave out their end point), text is text at the scaled size,
// icons are drawn into their box at the resolution they carry. Text is laid
// out with the image's metrics, so the layout is the same at any scale.
class Canvas
{
public:
    explicit Canvas(QImage &image);
    // A canvas of size pixels onto painter, from the painter's origin and
    // in its coordinates as they are now, each pixel `scale` units wide;
    // drawing is clipped to those pixels, colours are drawn opaque. A painter
    // on an image that carries a device pixel ratio already counts in its
    // logical pixels: scale 1 there. Several canvases may take turns on one
    // painter; each sets its coordinates while it draws and gives the
    // painter's state back when another draws or it goes, so leave the
    // painter alone between a canvas's calls.
    Canvas(QPainter &painter, QSize size, qreal scale = 1.0);
    // A canvas of size pixels stretched into box (in onto's pixels) of a
    // canvas on a painter: a picture squeezed into part of another.
    Canvas(const Canvas &onto, const QRectF &box, QSize size);
    ~Canvas();
    Canvas(const Canvas &) = delete;
    Canvas &operator=(const Canvas &) = delete;

    int width() const { return m_painter ? m_size.width() : m_image.width(); }
    int height() const { return m_painter ? m_size.height() : m_image.height(); }
    // The painter's units to a pixel (1 on an image).
    qreal scale() const { return m_scale; }
    // The painter drawn on, or null for an image.
    QPainter *painter() const { return m_painter; }

    QColor penColor() const { return m_pen; }
    void setPenColor(const QColor &c) { m_pen = c; }
    QColor brushColor() const { return m_brush; }
    void setBrushColor(const QColor &c) { m_brush = c; }

    const QFont &font() const { return m_font; }
    void setFont(const QFont &f);                        // a pixel-sized font sets fontSize() too
    int fontSize() const { return m_fontPoints; }       // points
    void setFontSize(int points);                        // keeps face and style
    QColor fontColor() const { return m_fontColor; }
    void setFontColor(const QColor &c) { m_fontColor = c; }

    void rectangle(int x1, int y1, int x2, int y2);
    void fillRect(const QRect &r);                       // brush only, no outline
    void ellipse(int x1, int y1, int x2, int y2);
    // Arc of the ellipse inscribed in the box (x1, y1)-(x2, y2), counterclockwise
    // as seen on screen from the ray (box centre -> start) to the ray (-> end),
    // both ends included. The centre is that of the box's pixels,
    // ((x1 + x2 - 1) / 2, (y1 + y2 - 1) / 2). The arc is made of the outline
    // pixels ellipse() draws for the same box; one ray twice gives the whole outline.
    void arc(int x1, int y1, int x2, int y2, QPoint start, QPoint end);
    void moveTo(int x, int y) { m_penPos = QPoint(x, y); }
    void lineTo(int x, int y);
    void line(int x1, int y1, int x2, int y2) { moveTo(x1, y1); lineTo(x2, y2); }
    void setPixel(int x, int y, const QColor &c);
    QColor pixel(int x, int y) const;                    // invalid on a painter

    // A QRect covering columns x1 .. x2-1 and rows y1 .. y2-1.
    static QRect box(int x1, int y1, int x2, int y2) { return QRect(x1, y1, x2 - x1, y2 - y1); }
    // Exactly the pixels ellipse() covers for the same box, one rectangle a
    // row: a window shaped by it shows all that is drawn in that box and
    // nothing of the corners. Empty for an empty box.
    static QRegion ellipseRegion(const QRect &box);

    void textOut(int x, int y, const QString &text);
    int textWidth(const QString &text) const;
    int textHeight(const QString &text) const;

    // Copies src's rectangle srcRect scaled into dst (right and bottom exclusive:
    // the box (x1, y1)-(x2, y2) is box(x1, y1, x2, y2)), nearest neighbour.
    void stretchDraw(const QRect &dst, const QImage &src, const QRect &srcRect);
    void stretchDraw(const QRect &dst, const QImage &src) { stretchDraw(dst, src, src.rect()); }
    // Draws an icon at its own size (its device-independent size on a
    // painter); its transparent pixels leave the canvas as it was.
    void drawIcon(int x, int y, const QImage &icon);
    // Fills shapes given in pixels from (x, y), in order, each in its
    // colour: on a painter as paths, on an image the pixels Qt's aliased
    // fill covers.
    void fillShapes(int x, int y, const QList<std::pair<QPainterPath, QColor>> &shapes);

private:
    // The shapes on a painter.
    void activate();
    void deactivate();
    static const class QPaintDevice *measuringDevice();
    void fillPath(const class QPainterPath &path, const QColor &c);
    void paintRect(const QRectF &r, const QColor &c);
    void paintOutline(int left, int top, int right, int bottom);
    void paintEllipse(int x1, int y1, int x2, int y2);
    void paintArc(const QRect &box, QPoint start, QPoint end, bool whole);
    void paintLine(QPoint from, QPoint to);
    void paintText(QPointF baseline, const QString &text);
    void paintImage(const QRectF &target, const QImage &image, const QRectF &source);
    static QHash<QPainter *, Canvas *> &activeCanvas();

    QImage m_none;           // what m_image refers to on a painter
    QImage &m_image;
    QPainter *m_painter = nullptr;
    QSize m_size;
    qreal m_scale = 1.0;
    QTransform m_transform;   // from the canvas's pixels to the painter's device
    QColor m_pen = Qt::black;
    QColor m_brush = Qt::white;
    const QFontMetrics &metrics() const;
    QFont::HintingPreference hinting() const;

    QFont m_font;
    mutable std::optional<QFontMetrics> m_metrics;   // of m_font; dropped when the font changes
    int m_fontPoints = 8;
    QColor m_fontColor;
    QPoint m_penPos;
};
