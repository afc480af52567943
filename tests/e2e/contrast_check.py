#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
"""How well each text of a window reads, measured on its screenshot.

  contrast_check.py SHOT EXTENTS TITLE [--box NAME X Y W H]... [--min M]

SHOT is the window's screenshot (its client area), EXTENTS what
atspi_tree.py's "extents" command printed, TITLE the window's name there.
Every label, field, list line and button of that window is measured in the
box where it shows its text: its AT-SPI box less its frame and arrows, or
the middle of a button's face. --box adds a box the accessibility tree does
not name, such as the chart's month names. In each box every letter is read
against the background it stands on (a field's face, a selection's block),
lines crossing the box (a frame's, a neighbour's) left out. A box whose text
reads below M : 1 (4.5, WCAG AA) fails, and so does a box with no text at
all; the design's red (255, 0, 0) and green (0, 128, 0) on a light
background are kept as designed down to 3.4 : 1.

Prints one line a box and exits with 1 when any fails, 2 on a usage error.
"""
import sys
from collections import Counter

from PIL import Image

DESIGN_INKS = {(255, 0, 0), (0, 128, 0)}
AS_DESIGNED = 3.4
# Shades this close to the background are a style's gradient or bevel, not
# text.
FAINT = 1.3


def luminance(rgb):
    def channel(v):
        v /= 255.0
        return v / 12.92 if v <= 0.03928 else ((v + 0.055) / 1.055) ** 2.4
    r, g, b = rgb
    return 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b)


def contrast(a, b):
    la, lb = luminance(a), luminance(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)


def hexname(rgb):
    return "#%02x%02x%02x" % rgb


def inset(box, left, top, right, bottom):
    x, y, w, h = box
    return (x + left, y + top, w - left - right, h - top - bottom)


def intersect(a, b):
    x1, y1 = max(a[0], b[0]), max(a[1], b[1])
    x2, y2 = min(a[0] + a[2], b[0] + b[2]), min(a[1] + a[3], b[1] + b[3])
    return (x1, y1, max(0, x2 - x1), max(0, y2 - y1))


# Roles whose objects show no text of their own (containers, pictures, the
# chart, measured through --box instead).
NO_TEXT = {"frame", "filler", "chart", "image", "list", "panel", "scroll pane", "scroll bar",
           "menu", "window", "dialog"}


def text_box(role, box):
    """Where an object of that role shows its text, or None for no text."""
    x, y, w, h = box
    if role in NO_TEXT:
        return None
    if role == "label":
        return box
    if role == "list item":
        return inset(box, 1, 1, 1, 1)              # the focus frame
    if role == "push button":
        # The middle of the face: clear of frames, bevels and an ellipse's
        # outline and shadow arc.
        return inset(box, max(3, w // 5), max(3, h // 4), max(3, w // 5), max(3, h // 4))
    if role == "text":
        return inset(box, 3, 3, 3, 3)              # the frame
    if role in ("spin button", "combo box"):
        return inset(box, 3, 3, h, 3)              # the frame and the arrows
    raise ValueError(f"no text box known for the role '{role}'")


# A thin straight run of one shade this long, or right across the box, is a
# frame's or a neighbour's line crossing it, not a letter's stroke (the texts
# are 8 points).
LINE_ACROSS = 10
LINE_DOWN = 12
LINE_THICK = 2
# A background is an area of one shade wider and taller than a letter's
# stroke (a field's face, a selection's block): the connected pixels of one
# shade among which at least this many have all eight neighbours of it.
BACK_LEAST = 16
# How far from a letter's pixel its background is looked for.
NEAR = 4


def shades(counts):
    """The colours grouped into shades: each group is led by its commonest
    colour, and takes every colour that is only faintly different from it.
    Returns the leaders, most pixels first, and the group of each colour."""
    leaders, sizes, group_of = [], [], {}
    for colour, n in counts.most_common():
        for g, leader in enumerate(leaders):
            if contrast(colour, leader) < FAINT:
                group_of[colour] = g
                sizes[g] += n
                break
        else:
            group_of[colour] = len(leaders)
            leaders.append(colour)
            sizes.append(n)
    order = sorted(range(len(leaders)), key=lambda g: -sizes[g])
    rank = {g: r for r, g in enumerate(order)}
    return [leaders[g] for g in order], {c: rank[g] for c, g in group_of.items()}


def line_pixels(label, w, h, background):
    """The pixels of thin straight lines through the box: long runs of one
    shade, other than the background's, with other shades LINE_THICK pixels
    away on the sides of the run that lie in the box."""
    lines = set()

    def scan(length, least, across, at, beside):
        for k in range(across):
            start = 0
            for i in range(1, length + 1):
                if i < length and label[at(k, i)] == label[at(k, start)]:
                    continue
                g = label[at(k, start)]
                if i - start >= least and g != background:
                    run = [at(k, m) for m in range(start, i)]
                    sides = [[beside(p, d) for p in run] for d in (LINE_THICK, -LINE_THICK)]
                    sides = [side for side in sides if None not in side]
                    if sides and all(sum(label[q] != g for q in side) * 5 >= 4 * len(side)
                                     for side in sides):
                        lines.update(run)
                start = i

    def across(p, d):
        y = p // w + d
        return y * w + p % w if 0 <= y < h else None

    def down(p, d):
        x = p % w + d
        return p - p % w + x if 0 <= x < w else None

    scan(w, min(LINE_ACROSS, w), h, lambda k, i: k * w + i, across)
    scan(h, min(LINE_DOWN, h), w, lambda k, i: i * w + k, down)
    return lines


def backgrounds(label, w, h, lines):
    """Which pixels are background, as a list of flags."""
    def same(p, g):
        x, y = p % w, p // w
        for dy in (-1, 0, 1):
            for dx in (-1, 0, 1):
                nx, ny = x + dx, y + dy
                # Beyond the box's edge, and under a line crossing it, the
                # area goes on as it is.
                q = ny * w + nx
                if 0 <= nx < w and 0 <= ny < h and label[q] != g and q not in lines:
                    return False
        return True

    solid = bytearray(w * h)
    for p in range(w * h):
        if p not in lines and same(p, label[p]):
            solid[p] = 1
    # The areas of one shade; those with too few solid pixels are letters,
    # whose strokes may be thick.
    back = bytearray(w * h)
    seen = bytearray(w * h)
    for p in lines:
        seen[p] = 1
    for start in range(w * h):
        if seen[start]:
            continue
        g = label[start]
        seen[start] = 1
        stack, area = [start], []
        while stack:
            p = stack.pop()
            area.append(p)
            x, y = p % w, p // w
            for q, ok in ((p - 1, x > 0), (p + 1, x < w - 1), (p - w, y > 0), (p + w, y < h - 1)):
                if ok and not seen[q] and label[q] == g:
                    seen[q] = 1
                    stack.append(q)
        if sum(solid[p] for p in area) >= BACK_LEAST:
            for p in area:
                back[p] = 1
    return back


def ground_of(p, label, back, w, h):
    """The shade of the background nearest the pixel, or None."""
    x, y = p % w, p // w
    for d in range(1, NEAR + 1):
        found = Counter()
        for dy in range(-d, d + 1):
            for dx in range(-d, d + 1):
                if max(abs(dx), abs(dy)) != d:
                    continue
                nx, ny = x + dx, y + dy
                if 0 <= nx < w and 0 <= ny < h and back[ny * w + nx]:
                    found[label[ny * w + nx]] += 1
        if found:
            return found.most_common(1)[0][0]
    return None


def read(image, box):
    """How the text in the box reads: the worst contrast of an ink against
    the background around it, the two colours, and whether the ink is a
    design colour on light; None for a box outside the picture.

    Each letter is measured against the background it stands on: a field's
    face, or a selection's block inside it."""
    x, y, w, h = intersect(box, (0, 0, image.width, image.height))
    if w <= 0 or h <= 0:
        return None
    pixels = image.load()
    colours = [pixels[i, j][:3] for j in range(y, y + h) for i in range(x, x + w)]
    leaders, group_of = shades(Counter(colours))
    label = [group_of[c] for c in colours]
    lines = line_pixels(label, w, h, 0)
    back = backgrounds(label, w, h, lines)
    on = {}
    for p in range(w * h):
        if back[p] or p in lines:
            continue
        g = ground_of(p, label, back, w, h)
        # A pixel of its background's own shade (between letters, in a
        # letter's hole) is no ink.
        if g is None or g == label[p]:
            continue
        on.setdefault(g, Counter())[label[p]] += 1
    worst = None
    everything = sum(sum(inks.values()) for inks in on.values())
    for g, inks in on.items():
        ground = leaders[g]
        total = sum(inks.values())
        # An ink is a good part of the text on its background and in the box:
        # a frame's stray pixels, or a selection's edge, are not.
        kept = [leaders[i] for i, n in inks.most_common() if n * 5 >= total and n * 10 >= everything]
        if not kept:
            continue
        # The text lies on one side of its background, lighter or darker, as
        # its commonest ink does; a style's shadow or emboss on the other side
        # is no text of its own.
        lighter = luminance(kept[0]) > luminance(ground)
        for ink in kept:
            if (luminance(ink) > luminance(ground)) != lighter:
                continue
            k = contrast(ink, ground)
            if worst is None or k < worst[0]:
                worst = (k, ink, ground)
    if worst is None:
        return (0.0, None, leaders[0], False)
    k, ink, ground = worst
    return (k, ink, ground, ink in DESIGN_INKS and contrast(ground, (0, 0, 0)) >= 4.5)


def verdicts(image, boxes, least):
    """One (failed, line) pair a box."""
    for name, role, box in boxes:
        where = "%d,%d %dx%d" % box
        if box[2] <= 0 or box[3] <= 0:
            yield True, f"{role} '{name}' at {where}: too small to show any text"
            continue
        found = read(image, box)
        if found is None:
            yield True, f"{role} '{name}' at {where}: outside the picture"
            continue
        k, ink, back, design = found
        if ink is None:
            yield True, f"{role} '{name}' at {where}: no text at all on {hexname(back)}"
            continue
        ok = k >= least or (design and k >= AS_DESIGNED)
        note = " (the design's colour on light)" if ok and k < least else ""
        yield not ok, f"{role} '{name}' at {where}: {k:.2f} : 1, {hexname(ink)} on {hexname(back)}{note}"


def main(argv):
    args = argv[1:]
    boxes = []
    least = 4.5
    rest = []
    i = 0
    try:
        while i < len(args):
            if args[i] == "--box":
                boxes.append((args[i + 1], "chart text", tuple(int(v) for v in args[i + 2:i + 6])))
                i += 6
            elif args[i] == "--min":
                least = float(args[i + 1])
                i += 2
            else:
                rest.append(args[i])
                i += 1
    except (IndexError, ValueError):
        rest = []
    if len(rest) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    shot, extents, title = rest
    image = Image.open(shot).convert("RGB")
    failed = 0
    for line in open(extents, encoding="utf-8"):
        fields = line.rstrip("\n").split("\t")
        if len(fields) < 4 or fields[0] != title:
            continue
        _, role, name, where = fields[:4]
        box = tuple(int(v) for v in where.split())
        # A popup's lines that are not open, and what the window is too small
        # to show, lie (mostly) outside the window: no one sees them.
        seen = intersect(box, (0, 0, image.width, image.height))
        if seen[2] * seen[3] * 2 < box[2] * box[3]:
            if seen[2] * seen[3]:
                print(f"---- {role} '{name}' at {'%d,%d %dx%d' % box}: mostly outside the window")
            continue
        try:
            place = text_box(role, box)
        except ValueError as e:
            print(f"FAIL {role} '{name}': {e}")
            failed += 1
            continue
        if place is not None:
            boxes.append((name, role, place))
    if not boxes:
        print(f"FAIL no object of the window '{title}' in {extents}")
        return 1
    for bad, line in verdicts(image, boxes, least):
        print(("FAIL " if bad else "ok   ") + line)
        failed += bad
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
