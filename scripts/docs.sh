#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Refreshes the README's pictures in docs/: the program's off-screen renderer
# draws its windows for two made-up persons on a fixed day, so that the
# pictures change only when the program's looks do. A second argument names
# another folder to draw them into (the test compares those with docs/);
# DOCS_LOCALE another locale to draw them in (C.UTF-8 unless set).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
out=${2:-docs}
renderer=$build/tests/tools/biorhythms-screens
[[ -x "$renderer" ]] || { echo "no $renderer: run make build first" >&2; exit 1; }
lib=$(ls /usr/lib/*/faketime/libfaketime.so.1 2>/dev/null | head -1)
[[ -n "$lib" ]] || { echo "libfaketime is not installed (package faketime)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/config/biorhythms"
source tests/e2e/settings_ini.sh
settings_ini "12.04.1990 Анна Петрова" "03.09.1985 Иван Смирнов" >"$work/config/biorhythms/MY11.INI"

locale=${DOCS_LOCALE:-C.UTF-8}
env -u LANGUAGE -u LC_MESSAGES QT_QPA_PLATFORM=offscreen LC_ALL="$locale" LANG="$locale" XDG_CONFIG_HOME="$work/config" \
    LD_PRELOAD="$lib" FAKETIME="@2026-12-16 12:00:00" DONT_FAKE_MONOTONIC=1 \
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" \
    "$renderer" "$work/screens" >/dev/null
mkdir -p "$out"
for picture in main-window month-sheet preview-window; do
    cp "$work/screens/$picture.png" "$out/$picture.png"
    echo "$out/$picture.png"
done
