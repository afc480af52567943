#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
#
# `biorhythms --sheet` draws the same PNG, byte for byte, whatever the
# desktop's theme: a dark Qt style, GTK's dark and high-contrast themes
# through the GTK platform theme. A page is white paper.
# usage: check_sheet_themes.sh path/to/biorhythms
set -euo pipefail
program=${1:?program}

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkdir -p "$dir/config/biorhythms"
printf '[Kol_Vo]\ncount=1\nline=0\n[Fio]\nBirth1=15.06.1976\nFIO1=Иван Петров\nBirth_year1=1976\n' \
    >"$dir/config/biorhythms/MY11.INI"

sheet()
{
    local name=$1
    shift
    (cd "$dir" && env -u QT_STYLE_OVERRIDE -u QT_QPA_PLATFORMTHEME -u GTK_THEME XDG_CONFIG_HOME="$dir/config" \
        "$@" "$program" --sheet 2026-12 --output "$name.png") || { echo "FAIL: $name: the sheet command failed"; exit 1; }
}

sheet light
status=0
while IFS='|' read -r name settings; do
    # shellcheck disable=SC2086
    sheet "$name" $settings
    if cmp -s "$dir/light.png" "$dir/$name.png"; then
        echo "ok: $name: the same sheet"
    else
        echo "FAIL: $name: the sheet differs from the light theme's"
        status=1
    fi
done <<'THEMES'
Adwaita-Dark|QT_STYLE_OVERRIDE=Adwaita-Dark
Fusion|QT_STYLE_OVERRIDE=Fusion
GTK dark|QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark
GTK high contrast|QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=HighContrast
THEMES
exit "$status"
