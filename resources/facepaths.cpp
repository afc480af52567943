// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The faces as shapes: make_faces.py writes each face's layers as the same
// shapes it tests its pixels against, as small path programs (facepaths.inc);
// they are run here once into Qt paths.
#include "faces.h"

#include <QByteArrayList>
#include <QPainterPathStroker>
#include <QTransform>
#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>

namespace {

struct FaceLayer
{
    unsigned rgb;
    const char *program;
};

struct FacePaths
{
    bool outlined;
    unsigned outline;
    const FaceLayer *layers;
    std::size_t count;
};

#include "facepaths.inc"

constexpr QRgb Yellow = 0xFFFF00;

// Qt flattens curves into short lines when it intersects or joins paths: the
// programs run this many times larger, so that the lines follow the curves
// closely however large the face is drawn...
constexpr double Fine = 16.0;
// ...and what a cut leaves is thinned out again to the corners that stray
// more than this from the lines between them (in the face's pixels), which
// keeps a page of 93 faces small and quick to write.
constexpr double Leeway = 0.02;

double distance(QPointF p, QPointF a, QPointF b)
{
    const QPointF ab = b - a;
    const double length2 = QPointF::dotProduct(ab, ab);
    const double t = length2 == 0 ? 0 : std::clamp(QPointF::dotProduct(p - a, ab) / length2, 0.0, 1.0);
    const QPointF d = p - (a + t * ab);
    return std::sqrt(QPointF::dotProduct(d, d));
}

// Douglas and Peucker's thinning of the corners from..to of a line.
void thin(const QPolygonF &line, qsizetype from, qsizetype to, double leeway, QList<bool> &keep)
{
    double farthest = -1;
    qsizetype at = -1;
    for (qsizetype i = from + 1; i < to; ++i) {
        const double d = distance(line[i], line[from], line[to]);
        if (d > farthest) {
            farthest = d;
            at = i;
        }
    }
    if (at < 0 || farthest <= leeway)
        return;
    keep[at] = true;
    thin(line, from, at, leeway, keep);
    thin(line, at, to, leeway, keep);
}

// A path of straight lines (what Qt's cuts give) with its needless corners left out.
QPainterPath thinned(const QPainterPath &path)
{
    QPainterPath out;
    out.setFillRule(path.fillRule());
    for (const QPolygonF &polygon : path.toSubpathPolygons()) {
        if (polygon.size() < 3) {
            out.addPolygon(polygon);
            continue;
        }
        QList<bool> keep(polygon.size(), false);
        keep.first() = keep.last() = true;
        thin(polygon, 0, polygon.size() - 1, Leeway * Fine, keep);
        QPolygonF kept;
        for (qsizetype i = 0; i < polygon.size(); ++i)
            if (keep[i])
                kept << polygon[i];
        out.addPolygon(kept);
        out.closeSubpath();
    }
    return out;
}

// A band of half-width `half` along the path, round at its ends. Its joins
// are bevelled: where a cut flattened a curve into short lines, a round join
// at every corner would add a curve for a turn of a degree or two.
QPainterPath stroke(const QPainterPath &path, double half)
{
    QPainterPathStroker stroker;
    stroker.setWidth(2 * half * Fine);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::BevelJoin);
    return stroker.createStroke(path);
}

// A union as both outlines filled with the nonzero rule: unlike Qt's
// united(), which flattens curves into many short lines, it keeps them, and
// so the page small.
QPainterPath joined(QPainterPath a, const QPainterPath &b)
{
    a.setFillRule(Qt::WindingFill);
    a.addPath(b);
    return a;
}

// Whether a layer lies inside the round face of radius 16 (scaled by Fine):
// then it needs no cutting, which would flatten its curves.
bool insideRound(const QPainterPath &layer)
{
    const QRectF r = layer.boundingRect();
    const QPointF centre = QPointF(16, 16) * Fine;
    for (const QPointF &corner : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()}) {
        const QPointF d = corner - centre;
        if (d.x() * d.x() + d.y() * d.y() > 16 * Fine * 16 * Fine)
            return false;
    }
    return true;
}

// Runs one program (see make_faces.py): numbers are pushed, each letter
// takes its numbers and paths and pushes its path.
QPainterPath run(const char *program)
{
    QList<double> numbers;
    QList<QPainterPath> paths;
    const auto number = [&numbers] { return numbers.takeLast(); };
    for (const QByteArray &token : QByteArray(program).split(' ')) {
        const char op = token.size() == 1 ? token.at(0) : 0;
        if (op == 'E') {
            const double angle = number(), ry = number(), rx = number(), cy = number(), cx = number();
            QPainterPath ellipse;
            ellipse.addEllipse(QPointF(0, 0), rx * Fine, ry * Fine);
            paths << QTransform().translate(cx * Fine, cy * Fine).rotateRadians(angle).map(ellipse);
        } else if (op == 'B') {
            const double half = number(), y2 = number(), x2 = number(), y1 = number(), x1 = number();
            QPainterPath line(QPointF(x1, y1) * Fine);
            line.lineTo(QPointF(x2, y2) * Fine);
            paths << stroke(line, half);
        } else if (op == 'P') {
            const int n = int(number());
            QPolygonF polygon(n);
            for (int i = n - 1; i >= 0; --i) {
                const double y = number();
                polygon[i] = QPointF(number(), y) * Fine;
            }
            QPainterPath path;
            path.addPolygon(polygon);
            path.closeSubpath();
            paths << path;
        } else if (op == 'G') {
            const double d = number();
            const QPainterPath shape = paths.takeLast();
            paths << joined(shape, stroke(shape, d));
        } else if (op == '|') {
            const QPainterPath b = paths.takeLast();
            paths << joined(paths.takeLast(), b);
        } else if (op == '&' || op == '-') {
            const QPainterPath b = paths.takeLast();
            const QPainterPath a = paths.takeLast();
            paths << thinned(op == '&' ? a.intersected(b) : a.subtracted(b));
        } else {
            numbers << token.toDouble();
        }
    }
    Q_ASSERT(paths.size() == 1 && numbers.isEmpty());
    return paths.value(0);
}

Faces::Shapes shapesOf(const FacePaths &face)
{
    QPainterPath round;
    round.addEllipse(QPointF(16, 16) * Fine, 16 * Fine, 16 * Fine);
    const QTransform back = QTransform::fromScale(1 / Fine, 1 / Fine);
    Faces::Shapes shapes;
    shapes.append({back.map(round), QColor(Yellow)});
    for (std::size_t i = 0; i < face.count; ++i) {
        const QPainterPath layer = run(face.layers[i].program);
        shapes.append({back.map(insideRound(layer) ? layer : thinned(layer.intersected(round))),
                       QColor(QRgb(face.layers[i].rgb))});
    }
    if (face.outlined) {
        // One unit wide inside the edge, as the pictures' outline is a pixel.
        QPainterPath ring;
        ring.setFillRule(Qt::OddEvenFill);
        ring.addEllipse(QPointF(16, 16), 16, 16);
        ring.addEllipse(QPointF(16, 16), 15, 15);
        shapes.append({ring, QColor(QRgb(face.outline))});
    }
    return shapes;
}

} // namespace

namespace Faces {

const Shapes &shapes(int level)
{
    static const std::array<Shapes, 5> all = [] {
        std::array<Shapes, 5> faces;
        for (std::size_t i = 0; i < faces.size(); ++i)
            faces[i] = shapesOf(face_paths[i]);
        return faces;
    }();
    static const Shapes none;
    return level >= 1 && level <= 5 ? all[std::size_t(level - 1)] : none;
}

} // namespace Faces
