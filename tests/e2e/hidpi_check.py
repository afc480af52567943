#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

"""Checks of screenshots taken at a scale factor, for journey_hidpi.sh.

    hidpi_check.py enlarged FILE W H X Y
        exit 0 when the box is made of 2 x 2 blocks of one colour each (a
        picture of half the size enlarged), 1 when it is not.
    hidpi_check.py rim FILE W H X Y
        exit 0 when, on every row and column of the box that has black, the
        first pixel from each side that is not the colour of the box's
        top-left corner is black: an outline nothing cut.
    hidpi_check.py ring FILE CX CY RX RY TOL [W H X Y]
        exit 0 when every row of the ellipse about (CX, CY) with radii RX, RY
        has black within TOL pixels of the ellipse on both sides, but inside
        the box W x H at (X, Y), which something else covers.
    hidpi_check.py shows FILE X Y PICTURE...
        exit 0 when one of the PICTUREs (with transparency) lies at (X, Y):
        each of its opaque pixels is the same there.
    hidpi_check.py runs FILE X Y0 Y1 COLOUR
        prints the lengths of the runs of COLOUR (#RRGGBB) in column X from
        row Y0 to Y1.
    hidpi_check.py curve FILE X0 X1 Y0 Y1 COLOUR
        prints, for each column from X0 to X1, the middle row of COLOUR
        between rows Y0 and Y1, or -1 where the column has none.
The picture is read as PPM from ImageMagick's convert.
"""

import math
import subprocess
import sys


def load(path):
    data = subprocess.run(["convert", path, "-depth", "8", "ppm:-"], check=True,
                          capture_output=True).stdout
    # P6 header: magic, width, height, maximum, each followed by white space;
    # a comment runs from "#" to the end of its line.
    fields = []
    pos = 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b"#":
            pos = data.index(b"\n", pos) + 1
            continue
        start = pos
        while not data[pos:pos + 1].isspace():
            pos += 1
        fields.append(data[start:pos])
    pos += 1
    width, height = int(fields[1]), int(fields[2])
    pixels = data[pos:]

    def at(x, y):
        if x < 0 or y < 0 or x >= width or y >= height:
            return None
        i = 3 * (y * width + x)
        return pixels[i], pixels[i + 1], pixels[i + 2]

    return width, height, at


def colour(text):
    text = text.lstrip("#")
    return int(text[0:2], 16), int(text[2:4], 16), int(text[4:6], 16)


BLACK = (0, 0, 0)


def enlarged(path, w, h, x, y):
    _, _, at = load(path)
    for by in range(y, y + h - 1, 2):
        for bx in range(x, x + w - 1, 2):
            c = at(bx, by)
            if at(bx + 1, by) != c or at(bx, by + 1) != c or at(bx + 1, by + 1) != c:
                return 1
    return 0


def rim(path, w, h, x, y):
    _, _, at = load(path)
    background = at(x, y)
    bad = []

    def first(points):
        for p in points:
            c = at(*p)
            if c != background:
                return p, c
        return None, None

    for row in range(y, y + h):
        if BLACK not in [at(i, row) for i in range(x, x + w)]:
            continue
        for points in (((i, row) for i in range(x, x + w)), ((i, row) for i in range(x + w - 1, x - 1, -1))):
            p, c = first(points)
            if c != BLACK:
                bad.append(f"row {row}: {p} is {c}")
    for col in range(x, x + w):
        if BLACK not in [at(col, j) for j in range(y, y + h)]:
            continue
        for points in (((col, j) for j in range(y, y + h)), ((col, j) for j in range(y + h - 1, y - 1, -1))):
            p, c = first(points)
            if c != BLACK:
                bad.append(f"column {col}: {p} is {c}")
    for line in bad[:10]:
        print(line)
    return 1 if bad else 0


def ring(path, cx, cy, rx, ry, tol, *covered):
    _, _, at = load(path)
    cw, ch, cx0, cy0 = covered if covered else (0, 0, 0, 0)
    bad = []
    top = math.ceil(cy - ry + tol)
    bottom = math.floor(cy + ry - tol)
    for row in range(top, bottom + 1):
        half = rx * math.sqrt(max(0.0, 1 - ((row + 0.5 - cy) / ry) ** 2))
        for edge in (cx - half, cx + half):
            if cx0 <= edge < cx0 + cw and cy0 <= row < cy0 + ch:
                continue
            # Near the top and bottom the outline runs along the rows: look
            # a little above and below too.
            span = range(math.floor(edge - tol), math.ceil(edge + tol) + 1)
            rows = range(row - math.ceil(tol), row + math.ceil(tol) + 1)
            if not any(at(i, j) == BLACK for i in span for j in rows):
                bad.append(f"row {row}: no black near column {edge:.1f}")
    for line in bad[:10]:
        print(line)
    return 1 if bad else 0


def load_rgba(path):
    size = subprocess.run(["identify", "-format", "%w %h", path], check=True,
                          capture_output=True, text=True).stdout.split()
    width, height = int(size[0]), int(size[1])
    data = subprocess.run(["convert", path, "-depth", "8", "rgba:-"], check=True,
                          capture_output=True).stdout
    return width, height, data


def shows(path, x, y, pictures):
    _, _, at = load(path)
    for picture in pictures:
        width, height, data = load_rgba(picture)
        differ = 0
        for j in range(height):
            for i in range(width):
                k = 4 * (j * width + i)
                if data[k + 3] == 255 and at(x + i, y + j) != tuple(data[k:k + 3]):
                    differ += 1
        if differ == 0:
            return 0
    return 1


def runs(path, x, y0, y1, want):
    _, _, at = load(path)
    lengths, run = [], 0
    for y in range(y0, y1 + 1):
        if at(x, y) == want:
            run += 1
        elif run:
            lengths.append(run)
            run = 0
    if run:
        lengths.append(run)
    print(" ".join(map(str, lengths)))
    return 0


def curve(path, x0, x1, y0, y1, want):
    _, _, at = load(path)
    rows = []
    for x in range(x0, x1 + 1):
        hits = [y for y in range(y0, y1 + 1) if at(x, y) == want]
        rows.append((hits[0] + hits[-1]) // 2 if hits else -1)
    print(" ".join(map(str, rows)))
    return 0


def main(argv):
    command, path, *rest = argv[1:]
    if command == "enlarged":
        return enlarged(path, *map(int, rest))
    if command == "rim":
        return rim(path, *map(int, rest))
    if command == "ring":
        return ring(path, *map(float, rest))
    if command == "shows":
        return shows(path, int(rest[0]), int(rest[1]), rest[2:])
    if command == "runs":
        return runs(path, int(rest[0]), int(rest[1]), int(rest[2]), colour(rest[3]))
    if command == "curve":
        return curve(path, *map(int, rest[:4]), colour(rest[4]))
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
