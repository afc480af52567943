// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QPoint>
#include <QtGlobal>

// Which pixels of an ellipse's outline an arc takes: those whose ray from the
// box's pixel centre lies within the counterclockwise sweep (as seen on
// screen) from the ray through `start` to the ray through `end`, both ends
// included. Exact integer arithmetic in doubled coordinates, so that a ray
// through a pixel's centre never falls between two pixels.
class ArcSweep
{
public:
    // The box covers columns left .. right-1 and rows top .. bottom-1.
    ArcSweep(int left, int top, int right, int bottom, QPoint start, QPoint end)
        : m_cx(qint64(left) + right - 1), m_cy(qint64(top) + bottom - 1), m_start(ray(start)), m_end(ray(end))
    {
        // The same ray twice (or a ray with no direction) means the whole ellipse.
        m_whole = (m_start.x == 0 && m_start.y == 0) || (m_end.x == 0 && m_end.y == 0)
                  || (cross(m_start, m_end) == 0 && dot(m_start, m_end) > 0);
    }

    bool whole() const { return m_whole; }
    bool contains(int x, int y) const { return m_whole || within(ray(QPoint(x, y))); }

private:
    // Doubled coordinates about the centre, y pointing up: counterclockwise
    // on screen is then counterclockwise in the usual sense.
    struct Ray
    {
        qint64 x = 0, y = 0;
    };
    static qint64 cross(Ray a, Ray b) { return a.x * b.y - a.y * b.x; }
    static qint64 dot(Ray a, Ray b) { return a.x * b.x + a.y * b.y; }
    Ray ray(QPoint p) const { return {2 * qint64(p.x()) - m_cx, m_cy - 2 * qint64(p.y())}; }

    // Whether the sweep from the start reaches v no later than the end.
    bool within(Ray v) const
    {
        const auto half = [this](Ray u) {
            const qint64 c = cross(m_start, u);
            return (c < 0 || (c == 0 && dot(m_start, u) < 0)) ? 1 : 0;
        };
        const int hv = half(v), he = half(m_end);
        if (hv != he)
            return hv < he;
        return cross(v, m_end) >= 0;
    }

    qint64 m_cx, m_cy;
    Ray m_start, m_end;
    bool m_whole = false;
};
