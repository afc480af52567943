#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

"""Reads an iCalendar file with two independent parsers, Python's icalendar
and vobject, and checks that both find exactly the expected events.

    check_icalendar.py FILE.ics EXPECTED.json

EXPECTED.json: {"events": [{"uid": ..., "date": "2001-01-05", "summary": ...,
"description": ..., "trigger_seconds": 32400 or null}, ...]}; "description"
may be left out. The file's own lines are checked too: CRLF line ends, no
line over 75 octets, every line whole UTF-8. Exits 0 when everything
matches, 1 with the differences on standard error, 77 when a parser is not
installed (Debian: python3-icalendar, python3-vobject).
"""

import datetime
import json
import sys

try:
    import icalendar
    import vobject
except ImportError as error:
    print(f"SKIP: {error}", file=sys.stderr)
    sys.exit(77)

problems = []


def check(what, got, expected):
    if got != expected:
        problems.append(f"{what}: got {got!r}, expected {expected!r}")


def check_lines(data):
    if not data.endswith(b"\r\n"):
        problems.append("the file does not end with CRLF")
    lines = data.split(b"\r\n")[:-1]
    for number, line in enumerate(lines, 1):
        if b"\n" in line or b"\r" in line:
            problems.append(f"line {number}: a bare line break")
        if len(line) > 75:
            problems.append(f"line {number}: {len(line)} octets")
        try:
            line.decode("utf-8")
        except UnicodeDecodeError:
            problems.append(f"line {number}: a character split at the fold")


def seconds(trigger):
    return None if trigger is None else int(trigger.total_seconds())


def events_by_icalendar(data):
    calendar = icalendar.Calendar.from_ical(data)
    found = []
    for event in calendar.walk("VEVENT"):
        alarms = event.walk("VALARM")
        start = event.get("dtstart").dt
        end = event.get("dtend").dt
        found.append({
            "uid": str(event.get("uid")),
            "date": start.isoformat(),
            "end": end.isoformat(),
            "summary": str(event.get("summary")),
            "description": str(event.get("description", "")),
            "trigger_seconds": seconds(alarms[0].get("trigger").dt) if alarms else None,
        })
    return found


def events_by_vobject(text):
    calendar = vobject.readOne(text)
    found = []
    for event in calendar.vevent_list:
        alarm = event.contents.get("valarm")
        found.append({
            "uid": event.uid.value,
            "date": event.dtstart.value.isoformat(),
            "end": event.dtend.value.isoformat(),
            "summary": event.summary.value,
            "description": event.description.value if "description" in event.contents else "",
            "trigger_seconds": seconds(alarm[0].trigger.value) if alarm else None,
        })
    return found


def compare(parser, found, expected):
    check(f"{parser}: number of events", len(found), len(expected))
    for got, want in zip(found, expected):
        where = f"{parser}: event {want['uid']}"
        next_day = datetime.date.fromisoformat(want["date"]) + datetime.timedelta(days=1)
        check(f"{where} UID", got["uid"], want["uid"])
        check(f"{where} date", got["date"], want["date"])
        check(f"{where} end", got["end"], next_day.isoformat())
        check(f"{where} summary", got["summary"], want["summary"])
        if "description" in want:
            check(f"{where} description", got["description"], want["description"])
        check(f"{where} reminder", got["trigger_seconds"], want.get("trigger_seconds"))


def main():
    with open(sys.argv[1], "rb") as f:
        data = f.read()
    with open(sys.argv[2], encoding="utf-8") as f:
        expected = json.load(f)["events"]
    check_lines(data)
    compare("icalendar", events_by_icalendar(data), expected)
    compare("vobject", events_by_vobject(data.decode("utf-8")), expected)
    if problems:
        print("\n".join(problems), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
