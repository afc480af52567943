#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
"""The top-level windows of a Wayland client: what it asked for, where they are.

  wayland_windows.py made LOG
      LOG is what the client wrote with WAYLAND_DEBUG=client. One line per
      xdg_toplevel in the order they were made, fields separated by tabs: its
      title and its parent's title (the last ones set; the parent empty: none,
      or set back to none). A window's object id is used again once the window
      is gone, so each id names the window made last under it.
  wayland_windows.py keyboard LOG
      The title of the window that has the keyboard now (wl_keyboard's
      last enter, not left since); nothing when none has.
  wayland_windows.py placed TITLE
      Where weston shows the client's top-level window of that title, from
      the compositor's scene graph (weston-debug, weston run with --debug):
      "X1 Y1 X2 Y2" of the whole surface (the client's decorations too), and
      four more of its opaque part when it declared one. Exit code 1 when no
      such window is shown.
"""
import re
import subprocess
import sys

REQUEST = re.compile(r"->\s*(xdg_wm_base|xdg_surface|xdg_toplevel)@(\d+)\.(\w+)\((.*)\)\s*$")
NEW_TOPLEVEL = re.compile(r"new id xdg_toplevel@(\d+)")
NEW_XDG_SURFACE = re.compile(r"new id xdg_surface@(\d+), wl_surface@(\d+)")
KEYBOARD = re.compile(r"\]\s*wl_keyboard@\d+\.(enter|leave)\(\d+, (?:wl_surface@(\d+)|nil)")
PARENT = re.compile(r"xdg_toplevel@(\d+)")
TITLE = re.compile(r'^"(.*)"$')


def made(lines):
    """Every window, in order, as {"title", "parent" (a window or None)}, and
    the window that has the keyboard at the end (or None)."""
    windows = []
    alive = {}      # object id -> its window now
    surfaces = {}   # xdg_surface id -> wl_surface id
    shown_on = {}   # wl_surface id -> the window it shows now
    keyboard = None
    for line in lines:
        focus = KEYBOARD.search(line)
        if focus:
            keyboard = shown_on.get(focus.group(2)) if focus.group(1) == "enter" else None
            continue
        match = REQUEST.search(line)
        if not match:
            continue
        interface, oid, request, args = match.groups()
        if interface == "xdg_wm_base":
            new = NEW_XDG_SURFACE.search(args) if request == "get_xdg_surface" else None
            if new:
                surfaces[new.group(1)] = new.group(2)
            continue
        if interface == "xdg_surface" and request == "get_toplevel":
            new = NEW_TOPLEVEL.search(args)
            if new:
                window = {"title": "", "parent": None}
                windows.append(window)
                alive[new.group(1)] = window
                shown_on[surfaces.get(oid)] = window
            continue
        window = alive.get(oid) if interface == "xdg_toplevel" else None
        if window is None:
            continue
        if request == "set_title":
            title = TITLE.match(args)
            window["title"] = title.group(1) if title else args
        elif request == "set_parent":
            parent = PARENT.search(args)
            window["parent"] = alive.get(parent.group(1)) if parent else None
        elif request == "destroy":
            del alive[oid]
    return windows, keyboard


VIEW = re.compile(r"role xdg_toplevel,.* top-level window '(.*)' of ")
BOX = re.compile(r"^\s*(\[opaque: |position: )\((-?\d+), (-?\d+)\) -> \((-?\d+), (-?\d+)\)")


def placed(scene, title):
    """The boxes of the first view of that title in a scene graph dump."""
    inside = False
    boxes = {}
    for line in scene.splitlines():
        view = VIEW.search(line)
        if view:
            if inside:
                break
            inside = view.group(1) == title
            continue
        if inside and line.lstrip().startswith("View "):
            break
        box = BOX.match(line) if inside else None
        if box:
            boxes[box.group(1)] = [box.group(i) for i in range(2, 6)]
    if "position: " not in boxes:
        return None
    return boxes["position: "] + boxes.get("[opaque: ", [])


def main():
    command = sys.argv[1]
    if command in ("made", "keyboard"):
        with open(sys.argv[2], encoding="utf-8", errors="replace") as log:
            windows, keyboard = made(log)
        if command == "keyboard":
            if keyboard is not None:
                print(keyboard["title"])
            return
        for window in windows:
            parent = window["parent"]
            print(f"{window['title']}\t{parent['title'] if parent else ''}")
    elif command == "placed":
        scene = subprocess.run(["weston-debug", "scene-graph"], capture_output=True, text=True,
                               timeout=10, check=True).stdout
        boxes = placed(scene, sys.argv[2])
        if boxes is None:
            sys.exit(1)
        print(" ".join(boxes))
    else:
        sys.exit(f"unknown command {command}")


if __name__ == "__main__":
    main()
