#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The README's pictures: every picture it shows is in docs/, and each is what
# `make docs` draws now, so a change to a window's looks that forgot to
# refresh them fails here. Compared pixel by pixel; the drawing is fixed by
# the made-up persons, the fixed day and the font set-up installs.
set -euo pipefail
source=$1 build=$2 work=$3
fail() { echo "FAIL: $*" >&2; exit 1; }

mapfile -t shown < <(grep -o '](docs/[^)]*)' "$source/README.md" | sed 's/^](//; s/)$//')
((${#shown[@]} > 0)) || fail "README shows no picture from docs/"
for picture in "${shown[@]}"; do
    [[ -f "$source/$picture" ]] || fail "README shows $picture, which does not exist"
    [[ "$(file -b --mime-type "$source/$picture")" == image/png ]] || fail "$picture is not a PNG"
done

rm -rf "$work"
bash "$source/scripts/docs.sh" "$build" "$work" >/dev/null 2>"$work.log" ||
    { cat "$work.log" >&2; fail "scripts/docs.sh failed"; }
for fresh in "$work"/*.png; do
    kept=$source/docs/$(basename "$fresh")
    [[ -f "$kept" ]] || fail "docs/$(basename "$fresh") is missing: run make docs"
    differ=$(compare -metric AE "$kept" "$fresh" null: 2>&1) || true
    [[ "$differ" == 0 ]] ||
        fail "docs/$(basename "$fresh") is not what the program draws now ($differ pixels differ): run make docs"
    grep -Fq "](docs/$(basename "$fresh"))" "$source/README.md" || fail "README does not show docs/$(basename "$fresh")"
done
# A Russian user's locale, and C or POSIX (which are Russian too), draw the
# very same pixels.
for locale in ru_RU.UTF-8 C POSIX; do
    other=$work-$locale
    rm -rf "$other"
    DOCS_LOCALE=$locale bash "$source/scripts/docs.sh" "$build" "$other" >/dev/null 2>"$other.log" ||
        { cat "$other.log" >&2; fail "scripts/docs.sh failed under $locale"; }
    for fresh in "$other"/*.png; do
        differ=$(compare -metric AE "$source/docs/$(basename "$fresh")" "$fresh" null: 2>&1) || true
        [[ "$differ" == 0 ]] || fail "$(basename "$fresh") under LANG=$locale differs from docs/ in $differ pixels"
    done
done
echo "ok: ${#shown[@]} pictures in README, each as the program draws it now, the same under ru_RU.UTF-8, C and POSIX"
