#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

"""The commands' output for scripts, read as a script would read it.

    check_report.py schema SCHEMA.json DOCUMENT.json
        validates the document against the JSON schema (Draft 2020-12);
        exits 0, or 1 with the errors on standard error.
    check_report.py csv FILE.csv
        reads the file with Python's csv module (a header line, then records)
        and prints the records as a JSON array of objects; exits 1 when the
        records do not all have the header's number of fields.

Exits 77 when python3-jsonschema is not installed.
"""

import csv
import json
import sys

try:
    import jsonschema
except ImportError as error:
    print(f"SKIP: {error}", file=sys.stderr)
    sys.exit(77)

mode = sys.argv[1]
if mode == "schema":
    with open(sys.argv[2], encoding="utf-8") as f:
        schema = json.load(f)
    with open(sys.argv[3], encoding="utf-8") as f:
        document = json.load(f)
    validator = jsonschema.Draft202012Validator(schema)
    jsonschema.Draft202012Validator.check_schema(schema)
    errors = [f"{list(e.absolute_path)}: {e.message}" for e in validator.iter_errors(document)]
    if errors:
        print("\n".join(errors), file=sys.stderr)
        sys.exit(1)
elif mode == "csv":
    with open(sys.argv[2], encoding="utf-8", newline="") as f:
        rows = list(csv.reader(f, strict=True))
    if not rows:
        print("no header line", file=sys.stderr)
        sys.exit(1)
    header = rows[0]
    for number, row in enumerate(rows[1:], 2):
        if len(row) != len(header):
            print(f"record {number}: {len(row)} fields, the header {len(header)}", file=sys.stderr)
            sys.exit(1)
    json.dump([dict(zip(header, row)) for row in rows[1:]], sys.stdout, ensure_ascii=False)
else:
    print(f"unknown mode {mode}", file=sys.stderr)
    sys.exit(2)
