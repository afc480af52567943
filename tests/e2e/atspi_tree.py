#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader finds of a running program through AT-SPI.

  atspi_tree.py PID dump
      Every object a screen reader can reach (showing) in the program's
      windows, one a line, fields separated by tabs: role, name, description,
      actions (comma-separated), the names of the labels it is labelled by
      (comma-separated), its number of children, and the value and range it
      reports as "current minimum maximum" (empty without a Value interface).
  atspi_tree.py PID all
      Every object in the program's windows, shown or hidden, as a screen
      reader walking the children meets it: role and name, tab-separated.
  atspi_tree.py PID press ROLE NAME [WINDOW]
      Runs the "Press" action of the showing object of that role and name
      (in the program's window of that name, given one: its title, unless
      the window is named otherwise), as a screen reader user's command
      would.
  atspi_tree.py PID extents
      Where each showing object lies in its window, one a line, tab-separated:
      the window's title, role, name, and its box in the window's
      coordinates as "x y width height".
  atspi_tree.py PID watch SECONDS READY_FILE
      Listens to the program's name and description changes for that long,
      as a screen reader keeps what it says current; writes READY_FILE once
      listening and prints each change: kind, role, new text.

Waits up to E2E_TIMEOUT seconds (20) for the program to appear on the
accessibility bus.
"""
import os
import sys
import time

import pyatspi


def find_app(pid, timeout):
    deadline = time.monotonic() + timeout
    while True:
        for app in pyatspi.Registry.getDesktop(0):
            try:
                if app is not None and app.get_process_id() == pid and app.childCount > 0:
                    return app
            except Exception:
                pass   # an application that went away while we looked
        if time.monotonic() > deadline:
            sys.exit(f"no application with process id {pid} on the accessibility bus")
        time.sleep(0.2)


def walk(obj):
    yield obj
    for i in range(obj.childCount):
        child = obj.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def showing(obj):
    return obj.getState().contains(pyatspi.STATE_SHOWING)


def actions(obj):
    try:
        action = obj.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def labelled_by(obj):
    names = []
    for relation in obj.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            names += [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return names


def value(obj):
    """The value and range a Value interface reports, as "current min max"."""
    try:
        v = obj.queryValue()
    except NotImplementedError:
        return ""
    return " ".join("%g" % x for x in (v.currentValue, v.minimumValue, v.maximumValue))


def reachable(app):
    return [obj for obj in walk(app) if obj is not app and showing(obj)]


def window_of(obj, app):
    """The top-level window an object lies in: its ancestor just below the application."""
    while obj.parent is not None and obj.parent != app:
        obj = obj.parent
    return obj


# Boxes are asked for in screen coordinates and moved by the window's own:
# Qt's window coordinates move the width and height along with the corner.
def screen_box(obj):
    box = obj.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def box_in_window(obj, origin):
    x, y, w, h = screen_box(obj)
    return "%d %d %d %d" % (x - origin[0], y - origin[1], w, h)


def clean(text):
    return (text or "").replace("\t", " ").replace("\n", " ")


def main():
    pid = int(sys.argv[1])
    command = sys.argv[2]
    app = find_app(pid, float(os.environ.get("E2E_TIMEOUT", "20")))
    if command == "dump":
        for obj in reachable(app):
            print("\t".join([obj.getRoleName(), clean(obj.name), clean(obj.description),
                             ",".join(actions(obj)), ",".join(labelled_by(obj)), str(obj.childCount), value(obj)]))
    elif command == "all":
        for obj in walk(app):
            if obj is not app:
                print("\t".join([obj.getRoleName(), clean(obj.name)]))
    elif command == "extents":
        for i in range(app.childCount):
            window = app.getChildAtIndex(i)
            if window is None or not showing(window):
                continue
            origin = screen_box(window)[:2]
            for obj in walk(window):
                if obj is not window and showing(obj):
                    print("\t".join([clean(window.name), obj.getRoleName(), clean(obj.name),
                                     box_in_window(obj, origin)]))
    elif command == "press":
        role, name = sys.argv[3], sys.argv[4]
        window = sys.argv[5] if len(sys.argv) > 5 else None
        for obj in reachable(app):
            if window is not None and window_of(obj, app).name != window:
                continue
            if obj.getRoleName() == role and obj.name == name:
                names = actions(obj)
                if "Press" not in names:
                    sys.exit(f"{role} '{name}' has no Press action (it has {names})")
                obj.queryAction().doAction(names.index("Press"))
                return
        sys.exit(f"no showing {role} named '{name}'" + (f" in '{window}'" if window is not None else ""))
    elif command == "watch":
        seconds, ready = float(sys.argv[3]), sys.argv[4]

        def changed(event):
            try:
                if event.host_application.get_process_id() != pid:
                    return
                kind = event.type.split(":")[-1]
                source = event.source
                text = source.name if kind == "accessible-name" else source.description
                print("\t".join([kind, source.getRoleName(), clean(text)]), flush=True)
            except Exception:
                pass   # an object that went away meanwhile

        for kind in ("accessible-name", "accessible-description"):
            pyatspi.Registry.registerEventListener(changed, "object:property-change:" + kind)
        from gi.repository import GLib
        GLib.timeout_add(int(seconds * 1000), pyatspi.Registry.stop)
        GLib.idle_add(lambda: open(ready, "w").close())
        pyatspi.Registry.start()
    else:
        sys.exit(f"unknown command {command}")


if __name__ == "__main__":
    main()
