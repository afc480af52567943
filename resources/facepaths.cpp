// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The faces as shapes: make_faces.py writes each face's layers as the same
// shapes it tests its pixels against, as small path programs (facepaths.inc);
// they are run here once into Qt paths.
#include "faces.h"

#include <QByteArrayList>
#include <QPainterPathStroker>
#include <QTransform>
#include <array>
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

// Qt flattens curves to half a unit when it intersects or joins paths: the
// programs run this many times larger, so that a face stays round to a
// sixteenth of a pixel of its 32 however large it is drawn.
constexpr double Fine = 16.0;

QPainterPath stroke(const QPainterPath &path, double half)
{
    QPainterPathStroker stroker;
    stroker.setWidth(2 * half * Fine);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(path);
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
            paths << stroke(line, half).simplified();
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
            paths << shape.united(stroke(shape, d));
        } else if (op == '&' || op == '|' || op == '-') {
            const QPainterPath b = paths.takeLast();
            const QPainterPath a = paths.takeLast();
            paths << (op == '&' ? a.intersected(b) : op == '|' ? a.united(b) : a.subtracted(b));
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
    for (std::size_t i = 0; i < face.count; ++i)
        shapes.append({back.map(run(face.layers[i].program).intersected(round)), QColor(QRgb(face.layers[i].rgb))});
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
