#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

"""Draws the five rating faces and the application icon as 32 x 32 XPM files.

Each picture is a stack of shapes given as functions of the continuous
position (x, y) in pixel units, y downward. A pixel takes the colour of the
last shape that covers at least half of it (sampled 4 x 4). The round face
covers exactly the pixels whose centre lies within 16 of (16, 16); the
others, the four corners, are transparent.

    make_faces.py [OUTDIR]             writes face1.xpm ... face5.xpm, appicon.xpm,
                                       each face at the FACE_SIZES (face1_48.xpm ...),
                                       facepaths.inc: the faces as paths, and
                                       icons/: the application icon at each of
                                       the ICON_SIZES and as biorhythms.svg
    make_faces.py --sheet FILE.png     also writes a contact sheet, each icon x8,
                                       plus every face at 30 x 30 as it is shown
"""

import math
import os
import struct
import sys
import zlib

SIZE = 32
CENTRE = 16.0
RADIUS = 16.0

# The 16-colour palette the icons draw from (transparent is not a colour).
BLACK = (0, 0, 0)
YELLOW = (255, 255, 0)
RED = (255, 0, 0)
MAROON = (128, 0, 0)
WHITE = (255, 255, 255)
SILVER = (192, 192, 192)
GRAY = (128, 128, 128)
OLIVE = (128, 128, 0)
GREEN = (0, 128, 0)
BLUE = (0, 0, 255)
NAVY = (0, 0, 128)
AQUA = (0, 255, 255)

SUB = 4  # samples per pixel along each axis


def inside_face(px, py):
    """The pixel belongs to the round face (else it is transparent)."""
    return (px + 0.5 - CENTRE) ** 2 + (py + 0.5 - CENTRE) ** 2 <= RADIUS ** 2


# --- shapes: each is a test of the continuous position (x, y), and the same
# region as a path program for drawing it at any resolution ----------------------
#
# A path program is a list of tokens read as a stack machine (numbers are
# pushed; each letter takes what it needs and pushes one path):
#   cx cy rx ry angle E      an ellipse turned by angle (radians)
#   x1 y1 x2 y2 half B       a stroke of half-width half with round ends
#   x1 y1 ... xn yn n P      a polygon
#   a b &   a b |   a b -    intersection, union, difference
#   a d G                    a widened by d in every direction


class Shape:
    """A region: test(x, y) for the pixel pictures, path for paths."""

    def __init__(self, test, path):
        self.test = test
        self.path = path

    def __call__(self, x, y):
        return self.test(x, y)


# Beyond the picture on every side: half-planes are drawn as polygons this far.
FAR_LOW, FAR_HIGH = -1.0, 33.0


def disc(cx, cy, r):
    return Shape(lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r, [cx, cy, r, r, 0.0, "E"])


def ellipse(cx, cy, rx, ry, angle=0.0):
    ca, sa = math.cos(angle), math.sin(angle)

    def f(x, y):
        dx, dy = x - cx, y - cy
        u = dx * ca + dy * sa
        v = -dx * sa + dy * ca
        return (u / rx) ** 2 + (v / ry) ** 2 <= 1.0
    return Shape(f, [cx, cy, rx, ry, angle, "E"])


def ring(cx, cy, r_in, r_out):
    return Shape(lambda x, y: r_in * r_in <= (x - cx) ** 2 + (y - cy) ** 2 <= r_out * r_out,
                 [cx, cy, r_out, r_out, 0.0, "E", cx, cy, r_in, r_in, 0.0, "E", "-"])


def band(x1, y1, x2, y2, half):
    """A stroke of half-width `half` from (x1, y1) to (x2, y2), round ends."""
    def f(x, y):
        vx, vy = x2 - x1, y2 - y1
        L2 = vx * vx + vy * vy
        t = 0.0 if L2 == 0 else max(0.0, min(1.0, ((x - x1) * vx + (y - y1) * vy) / L2))
        qx, qy = x1 + t * vx, y1 + t * vy
        return (x - qx) ** 2 + (y - qy) ** 2 <= half * half
    return Shape(f, [x1, y1, x2, y2, half, "B"])


def polygon_path(points):
    return [v for p in points for v in p] + [len(points), "P"]


def union_path(shapes):
    path = list(shapes[0].path)
    for s in shapes[1:]:
        path += s.path + ["|"]
    return path


def polyline(points, half):
    parts = [band(*points[i], *points[i + 1], half) for i in range(len(points) - 1)]
    return Shape(lambda x, y: any(p(x, y) for p in parts), union_path(parts))


def both(a, b):
    return Shape(lambda x, y: a(x, y) and b(x, y), a.path + b.path + ["&"])


def either(*shapes):
    return Shape(lambda x, y: any(s(x, y) for s in shapes), union_path(shapes))


def minus(a, b):
    return Shape(lambda x, y: a(x, y) and not b(x, y), a.path + b.path + ["-"])


def straight(fn):
    """The line y = fn(x) at the far sides; fn must be a straight line."""
    low, high = fn(FAR_LOW), fn(FAR_HIGH)
    assert abs(fn(16.0) - (low + high) / 2) < 1e-9, "a half-plane's edge must be straight"
    return (FAR_LOW, low), (FAR_HIGH, high)


def below(fn):
    """The area under the straight line y = fn(x) (larger y)."""
    a, b = straight(fn)
    return Shape(lambda x, y: y >= fn(x), polygon_path([a, b, (FAR_HIGH, FAR_HIGH), (FAR_LOW, FAR_HIGH)]))


def above(fn):
    a, b = straight(fn)
    return Shape(lambda x, y: y <= fn(x), polygon_path([a, b, (FAR_HIGH, FAR_LOW), (FAR_LOW, FAR_LOW)]))


def box(x1, y1, x2, y2):
    """Columns x1 <= x < x2, rows y1 <= y < y2."""
    return Shape(lambda x, y: x1 <= x < x2 and y1 <= y < y2,
                 polygon_path([(x1, y1), (x2, y1), (x2, y2), (x1, y2)]))


def between(low, high, x1, x2):
    """x1 <= x <= x2 between the straight lines y = low(x) and y = high(x)."""
    return Shape(lambda x, y: x1 <= x <= x2 and low(x) <= y <= high(x),
                 polygon_path([(x1, low(x1)), (x2, low(x2)), (x2, high(x2)), (x1, high(x1))]))


def grow(shape, d):
    """The shape widened by d in every direction (sampled on a small ring)."""
    offsets = [(d * math.cos(k * math.pi / 8), d * math.sin(k * math.pi / 8)) for k in range(16)]
    return Shape(lambda x, y: shape(x, y) or any(shape(x + ox, y + oy) for ox, oy in offsets),
                 shape.path + [d, "G"])


# --- rendering -----------------------------------------------------------------

def render(layers, outline=BLACK, size=SIZE):
    """Returns rows of colours (None for transparent), drawn at size x size.

    The shapes are given in the 32-unit picture; at another size each pixel
    samples them at its own place, so a larger picture has finer steps, never
    enlarged ones. At 32 this is the shipped picture itself.
    """
    unit = SIZE / size          # picture units per pixel
    half = size / 2.0
    sub = SUB if size <= 64 else 2   # finer pixels need fewer samples each

    def inside(px, py):
        return (px + 0.5 - half) ** 2 + (py + 0.5 - half) ** 2 <= half * half

    img = []
    for py in range(size):
        row = []
        for px in range(size):
            if not inside(px, py):
                row.append(None)
                continue
            colour = YELLOW
            for shape, c in layers:
                hits = 0
                for sy in range(sub):
                    for sx in range(sub):
                        if shape((px + (sx + 0.5) / sub) * unit, (py + (sy + 0.5) / sub) * unit):
                            hits += 1
                if hits * 2 >= sub * sub:
                    colour = c
            row.append(colour)
        img.append(row)
    if outline is not None:
        # The outline, one picture unit wide: every face pixel within that
        # many pixels (8-neighbour steps) of a transparent one.
        width = max(1, round(size / SIZE))
        edge = []
        for py in range(size):
            for px in range(size):
                if img[py][px] is None:
                    continue
                near = False
                for dy in range(-width, width + 1):
                    for dx in range(-width, width + 1):
                        qx, qy = px + dx, py + dy
                        if not (0 <= qx < size and 0 <= qy < size) or img[qy][qx] is None:
                            near = True
                if near:
                    edge.append((px, py))
        for px, py in edge:
            img[py][px] = outline
    return img


def oval_eyes():
    """Two upright oval eyes with a white glint each."""
    return [
        (ellipse(11.0, 12.0, 2.2, 3.9), BLACK),
        (ellipse(21.0, 12.0, 2.2, 3.9), BLACK),
        (box(10, 10, 11, 11), WHITE),
        (box(20, 10, 21, 11), WHITE),
    ]


def face_laughing():
    # A wide open mouth: flat top, deep round bottom.
    mouth = both(ellipse(16.0, 17.5, 9.6, 9.2), below(lambda x: 17.5))
    inner = both(ellipse(16.0, 17.5, 8.3, 7.9), below(lambda x: 18.8))
    tongue = both(inner, ellipse(16.0, 25.5, 4.8, 3.2))
    return oval_eyes() + [
        (mouth, BLACK),
        (inner, RED),
        (tongue, MAROON),
        # creases at the corners of the mouth
        (polyline([(5.3, 15.2), (6.2, 17.6), (5.6, 19.8)], 0.55), BLACK),
        (polyline([(26.7, 15.2), (25.8, 17.6), (26.4, 19.8)], 0.55), BLACK),
    ]


def face_smiling():
    # Lips: the crescent between two arcs, red inside a black rim.
    lower = disc(16.0, 12.0, 11.0)
    upper = disc(16.0, 8.6, 11.6)
    lips = both(minus(lower, upper), below(lambda x: 17.0))
    return oval_eyes() + [
        (polyline([(16.2, 16.2), (15.4, 18.0), (16.8, 18.2)], 0.5), BLACK),
        (grow(lips, 0.8), BLACK),
        (lips, RED),
        (polyline([(6.0, 17.6), (6.6, 20.4)], 0.55), BLACK),
        (polyline([(26.0, 17.6), (25.4, 20.4)], 0.55), BLACK),
    ]


def face_neutral():
    return oval_eyes() + [
        (band(11.0, 22.5, 21.0, 22.5, 0.85), BLACK),
    ]


def face_sad():
    mouth = both(ring(16.0, 30.5, 7.4, 9.0), above(lambda x: 25.2))
    return oval_eyes() + [
        (mouth, BLACK),
    ]


def face_angry():
    # Frowning eyes: ovals cut by brows that slant down toward the nose.
    left_eye = both(ellipse(11.0, 13.5, 2.6, 3.0), below(lambda x: 10.5 + 0.55 * (x - 8.0)))
    right_eye = both(ellipse(21.0, 13.5, 2.6, 3.0), below(lambda x: 10.5 + 0.55 * (24.0 - x)))
    brows = either(band(6.2, 8.4, 14.2, 12.6, 1.05), band(25.8, 8.4, 17.8, 12.6, 1.05))
    # Clenched teeth in a crooked grimace: pulled up on the left, narrowing
    # and dropping toward the right.
    def top(x):
        return 19.4 + 0.24 * (x - 7.0)

    def bottom(x):
        return 25.0 + 0.06 * (x - 7.0)

    mouth = between(top, bottom, 7.0, 25.0)
    teeth_gaps = both(mouth, either(*(box(gx, FAR_LOW, gx + 1.0, FAR_HIGH) for gx in (10.0, 13.0, 16.0, 19.0, 22.0))))
    bite = both(mouth, between(lambda x: (top(x) + bottom(x)) / 2.0 - 0.5,
                               lambda x: (top(x) + bottom(x)) / 2.0 + 0.5, FAR_LOW, FAR_HIGH))
    return [
        (left_eye, BLACK),
        (right_eye, BLACK),
        (brows, BLACK),
        (grow(mouth, 0.9), BLACK),
        (mouth, WHITE),
        (teeth_gaps, BLACK),
        (bite, BLACK),
    ]


# The icon's three waves: period and phase along x from 2 to 30, amplitude,
# colour. Both the pixel pictures and the scalable one are drawn from these.
ICON_WAVES = [(28.0, 0.0, 9.0, BLUE), (24.0, 0.9, 9.0, GREEN), (20.0, 1.8, 9.0, RED)]
ICON_WAVE_HALF = 0.9
ICON_RING = (13.6, 15.0)
ICON_AXIS_HALF = 0.5


def wave_points(period, phase, amp):
    pts = []
    x = 2.0
    while x <= 30.01:
        pts.append((x, 16.0 - amp * math.sin(2 * math.pi * (x - 2.0) / period + phase)))
        x += 0.5
    return pts


def app_icon():
    """Three sine waves, red, green and blue, on a light disc."""
    return [
        (lambda x, y: True, WHITE),
        (ring(16.0, 16.0, *ICON_RING), SILVER),
        (band(2.0, 16.0, 30.0, 16.0, ICON_AXIS_HALF), SILVER),
    ] + [(polyline(wave_points(p, ph, a), ICON_WAVE_HALF), c) for p, ph, a, c in ICON_WAVES]


def app_icon_svg():
    """The icon as a scalable picture, from the same geometry."""
    def hexcolour(c):
        return "#%02X%02X%02X" % c

    r_in, r_out = ICON_RING
    lines = [
        '<?xml version="1.0" encoding="UTF-8"?>',
        '<!-- SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org> -->',
        '<!-- SPDX-License-Identifier: GPL-3.0-or-later -->',
        '<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">',
        '  <title>Биоритмы</title>',
        '  <circle cx="16" cy="16" r="16" fill="%s"/>' % hexcolour(WHITE),
        '  <circle cx="16" cy="16" r="%g" fill="none" stroke="%s" stroke-width="%g"/>'
        % ((r_in + r_out) / 2, hexcolour(SILVER), r_out - r_in),
        '  <line x1="2" y1="16" x2="30" y2="16" stroke="%s" stroke-width="%g" stroke-linecap="round"/>'
        % (hexcolour(SILVER), 2 * ICON_AXIS_HALF),
    ]
    for period, phase, amp, colour in ICON_WAVES:
        pts = " ".join("%.3f,%.3f" % p for p in wave_points(period, phase, amp))
        lines.append('  <polyline points="%s" fill="none" stroke="%s" stroke-width="%g" '
                     'stroke-linecap="round" stroke-linejoin="round"/>'
                     % (pts, hexcolour(colour), 2 * ICON_WAVE_HALF))
    lines.append('  <circle cx="16" cy="16" r="15.5" fill="none" stroke="%s" stroke-width="1"/>'
                 % hexcolour(GRAY))
    lines.append('</svg>')
    return "\n".join(lines) + "\n"


ICONS = [
    ("face1", face_laughing, BLACK),
    ("face2", face_smiling, BLACK),
    ("face3", face_neutral, BLACK),
    ("face4", face_sad, BLACK),
    ("face5", face_angry, None),
    ("appicon", app_icon, GRAY),
]


# --- output ----------------------------------------------------------------------

def to_xpm(name, img):
    colours = []
    for row in img:
        for c in row:
            if c is not None and c not in colours:
                colours.append(c)
    assert len(colours) <= 16, name
    keys = ".#abcdefghijklmnop"
    key = {None: " "}
    for i, c in enumerate(colours):
        key[c] = keys[i]
    lines = ["/* XPM */", "static const char *%s[] = {" % name,
             '"%d %d %d 1",' % (len(img[0]), len(img), len(colours) + 1),
             '"  c None",']
    for c in colours:
        lines.append('"%s c #%02X%02X%02X",' % (key[c], *c))
    for i, row in enumerate(img):
        text = "".join(key[c] for c in row)
        lines.append('"%s"%s' % (text, "," if i + 1 < len(img) else ""))
    lines.append("};")
    return "\n".join(lines) + "\n"


def write_png(path, pixels, w, h):
    raw = b"".join(b"\x00" + bytes(v for p in row for v in p) for row in pixels)

    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        f.write(chunk(b"IEND", b""))


def scaled(img, n):
    """Nearest-neighbour resize to n x n, as a 32 -> 30 copy would look."""
    return [[img[(y * SIZE) // n][(x * SIZE) // n] for x in range(n)] for y in range(n)]


def contact_sheet(path, images):
    scale, gap = 8, 16
    back = (212, 208, 200)
    w = len(images) * (SIZE * scale + gap) + gap
    h = SIZE * scale + 2 * gap + 30 * 3 + gap
    pixels = [[back] * w for _ in range(h)]
    for i, img in enumerate(images):
        ox = gap + i * (SIZE * scale + gap)
        for y in range(SIZE * scale):
            for x in range(SIZE * scale):
                c = img[y // scale][x // scale]
                if c is None:
                    c = (255, 0, 255) if ((x // scale + y // scale) % 2) else (255, 160, 255)
                pixels[gap + y][ox + x] = c
        small = scaled(img, 30)
        oy = gap * 2 + SIZE * scale
        for y in range(30 * 3):
            for x in range(30 * 3):
                c = small[y // 3][x // 3]
                pixels[oy + y][ox + x] = back if c is None else c
        for y in range(30):
            for x in range(30):
                c = small[y][x]
                pixels[oy + y][ox + 30 * 3 + gap + x] = back if c is None else c
    write_png(path, pixels, w, h)


def write_png_rgba(path, img):
    """The picture as an 8-bit RGBA PNG, transparent where it has no colour."""
    h, w = len(img), len(img[0])
    raw = b"".join(b"\x00" + bytes(v for c in row for v in ((*c, 255) if c else (0, 0, 0, 0))) for row in img)

    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        f.write(chunk(b"IEND", b""))


def token(t):
    return t if isinstance(t, str) else "%.9g" % t


def face_paths(faces):
    """The faces as path programs, a C++ table for faces.cpp: per face its
    outline colour (or none) and its layers, each a colour and a program."""
    lines = [
        "// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>",
        "// SPDX-License-Identifier: GPL-3.0-or-later",
        "",
        "// Drawn by make_faces.py from the same shapes as the face pictures.",
        "",
    ]
    for name, make, outline in faces:
        lines.append("const FaceLayer %s_layers[] = {" % name)
        for shape, colour in make():
            lines.append('    {0x%02X%02X%02Xu, "%s"},' % (*colour, " ".join(token(t) for t in shape.path)))
        lines.append("};")
    lines.append("const FacePaths face_paths[] = {")
    for name, make, outline in faces:
        has = outline is not None
        lines.append("    {%s, 0x%02X%02X%02Xu, %s_layers, std::size(%s_layers)},"
                     % ("true" if has else "false", *(outline if has else BLACK), name, name))
    lines.append("};")
    return "\n".join(lines) + "\n"


# The faces for screens at 1.25, 1.5, 1.75 and 2 device pixels a pixel, and
# the icon theme's sizes of the application icon.
FACE_SIZES = (40, 48, 56, 64)
ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)


def main(argv):
    outdir = os.path.dirname(os.path.abspath(__file__))
    sheet = None
    args = list(argv)
    while args:
        a = args.pop(0)
        if a == "--sheet":
            sheet = args.pop(0)
        else:
            outdir = a
    images = []
    for name, make, outline in ICONS:
        img = render(make(), outline)
        images.append(img)
        with open(os.path.join(outdir, name + ".xpm"), "w") as f:
            f.write(to_xpm(name, img))
        if name.startswith("face"):
            for size in FACE_SIZES:
                sized = "%s_%d" % (name, size)
                with open(os.path.join(outdir, sized + ".xpm"), "w") as f:
                    f.write(to_xpm(sized, render(make(), outline, size)))
    with open(os.path.join(outdir, "facepaths.inc"), "w") as f:
        f.write(face_paths([i for i in ICONS if i[0].startswith("face")]))
    icons = os.path.join(outdir, "icons")
    os.makedirs(icons, exist_ok=True)
    for size in ICON_SIZES:
        write_png_rgba(os.path.join(icons, "biorhythms-%d.png" % size), render(app_icon(), GRAY, size))
    with open(os.path.join(icons, "biorhythms.svg"), "w") as f:
        f.write(app_icon_svg())
    if sheet:
        contact_sheet(sheet, images)


if __name__ == "__main__":
    main(sys.argv[1:])
