// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QColor>
#include <QImage>
#include <QList>
#include <QPainterPath>
#include <utility>

// The pictures the program ships: the five faces that rate a cycle and the
// application's start icon, each 32 x 32 with its four corners transparent.
namespace Faces {

// 1 laughing, 2 smiling, 3 neutral, 4 sad, 5 angry; Format_ARGB32 with alpha
// 0 or 255. A level outside 1 .. 5 gives a null image.
QImage face(int level);
// The face drawn for a screen with `ratio` device pixels a pixel: at 1.25,
// 1.5, 1.75 and 2 drawn at that size (40 ... 64 pixels), never enlarged, with
// that device pixel ratio set so that it covers the same 32 x 32 pixels;
// between those sizes the next larger one made smaller, above 2 the 64-pixel
// one. At 1 (or less) exactly face(level).
QImage face(int level, qreal ratio);
QImage startIcon();

// A face as shapes in its 32 x 32 picture's units, filled in order: the
// round face, the layers its pictures are drawn from, its outline; each
// within the round face. For paper and any other resolution, where the
// face is drawn as paths. Empty for a level outside 1 .. 5.
using Shapes = QList<std::pair<QPainterPath, QColor>>;
const Shapes &shapes(int level);

} // namespace Faces
