// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QList>
#include <QPoint>
#include <QRect>

// A box as the canvas takes it: left, top, right and bottom, the right and
// bottom edges exclusive.
struct GdiBox
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    QRect toRect() const { return QRect(left, top, right - left, bottom - top); }

    friend bool operator==(const GdiBox &, const GdiBox &) = default;
};

// Where the elliptical button draws, for a button of w x h pixels. Painting,
// the hit test and the tests all take their numbers from here.
struct EllipseGeometry
{
    GdiBox ellipse;       // the face: (0, 0, w - 2, h - 2)
    GdiBox outerArc;      // the dark outer rim: (0, 0, w - 1, h - 1)
    GdiBox innerArc;      // the inner rim: (1, 1, w - 2, h - 2)
    QPoint lowerLeft;     // P = (w div 5, 4 * (h div 5)): where the rims swap colour
    QPoint upperRight;    // Q = (4 * (w div 5), h div 5)
    QPoint centre;        // (w div 2, h div 2), the hit test's centre
    int hitRadius = 0;    // w div 2 - 1: the width alone decides
    GdiBox shape;         // the window shape's ellipse box: (-1, -1, w + 1, h + 1)
};

EllipseGeometry ellipseGeometry(int w, int h);

// True when (x, y) counts as a press on the button: the distance from the
// centre, rounded to a whole pixel, is at most the hit radius.
bool pointInEllipseButton(int w, int h, int x, int y);

// Top-left corner of a caption of tw x th pixels on a w x h button. The
// difference is made positive before halving, so a caption wider than the
// button is not moved off its left edge.
QPoint captionPlace(int w, int h, int tw, int th);

// Drawing for a screen of `ratio` device pixels a pixel: the same geometry
// with every coordinate scaled and rounded to a device pixel, and lines one
// pixel wide made `ratio` device pixels wide, rounded (at least one).
GdiBox scaledBox(const GdiBox &box, qreal ratio);
QPoint scaledPoint(QPoint p, qreal ratio);
int lineWidthAt(qreal ratio);

// The rim `thickness` pixels wide just inside the ellipse of `box` (the
// ellipse's pixels that the ellipse of the box shrunk by `thickness` on every
// side leaves out), one run of pixels a row or two. From the ray (box centre
// -> from) counterclockwise as seen on screen to the ray (-> to), both
// included, as the canvas draws an arc; the same ray twice gives the whole rim.
QList<QRect> ellipseRim(const GdiBox &box, int thickness, QPoint from, QPoint to);
