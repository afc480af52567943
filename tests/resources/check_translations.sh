#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Every text of the sources has its English translation, and every Russian
# count its plural forms: lupdate run over the sources into copies of the
# committed .ts files finds nothing new, unfinished or vanished, leaves the
# copies as they are, and lrelease counts no unfinished translation. Each
# translation keeps the placeholders (%1, %n …) of its source.
# usage: check_translations.sh SOURCE_DIR LUPDATE LRELEASE WORK_DIR
set -euo pipefail
source_dir=${1:?source folder} lupdate=${2:?lupdate} lrelease=${3:?lrelease} work=${4:?work folder}
rm -rf "$work"
mkdir -p "$work"
status=0
fail() { echo "FAIL: $*"; status=1; }

check()
{
    local ts=$1 before=$status
    shift
    status=0
    local copy=$work/$ts
    cp "$source_dir/resources/translations/$ts" "$copy"
    (cd "$source_dir" && "$lupdate" -locations none "$@" src -ts "$copy") >"$work/$ts.lupdate" 2>&1 ||
        { cat "$work/$ts.lupdate"; fail "lupdate failed on $ts"; return; }
    python3 - "$copy" "$ts" <<'PY' || status=1
import re, sys
import xml.etree.ElementTree as ET
path, name = sys.argv[1], sys.argv[2]
bad = 0
for context in ET.parse(path).getroot().iter('context'):
    where = context.findtext('name')
    for message in context.iter('message'):
        source = message.findtext('source')
        translation = message.find('translation')
        kind = translation.get('type')
        if kind in ('unfinished', 'vanished', 'obsolete'):
            print(f'FAIL: {name}: {kind} in {where}: {source!r}')
            bad = 1
            continue
        forms = [f.text or '' for f in translation.iter('numerusform')] or [translation.text or '']
        want = sorted(set(re.findall(r'%(?:\d+|n)', source)))
        for form in forms:
            if not form.strip():
                print(f'FAIL: {name}: empty translation in {where}: {source!r}')
                bad = 1
            # A plural form may leave out the number (English "one day").
            got = sorted(set(re.findall(r'%(?:\d+|n)', form)))
            if [p for p in want if p != '%n'] != [p for p in got if p != '%n'] or not set(got) <= set(want):
                print(f'FAIL: {name}: placeholders {got} for {want} in {where}: {source!r} -> {form!r}')
                bad = 1
sys.exit(bad)
PY
    cmp -s "$copy" "$source_dir/resources/translations/$ts" ||
        { diff -u "$source_dir/resources/translations/$ts" "$copy" | head -40; fail "$ts is not what lupdate makes of the sources: run lupdate (see README)"; }
    local released
    released=$("$lrelease" "$copy" -qm "$work/${ts%.ts}.qm" 2>&1) || { echo "$released"; fail "lrelease failed on $ts"; return; }
    grep -Eq '\(([0-9]+) finished and 0 unfinished\)' <<<"$released" ||
        { echo "$released"; fail "lrelease counts unfinished translations in $ts"; }
    grep -q 'Generated 0 translation' <<<"$released" && fail "lrelease generated nothing from $ts"
    ((status == 0)) && echo "ok: $ts"
    ((status |= before)) || true
}

check biorhythms_en.ts -source-language ru -target-language en
check biorhythms_ru.ts -pluralonly -source-language ru -target-language ru
exit $status
