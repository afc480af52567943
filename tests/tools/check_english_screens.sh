#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 Biorhythms developers <biorhythms@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The windows an English-speaking user sees hold no Cyrillic letter, read
# from their pictures rather than from their texts: the off-screen renderer
# draws the main window, the persons editor, the about box, the month sheet
# and the preview under LANG=en_US.UTF-8 twice, once with the program's
# typeface whole and once with the same typeface without its Cyrillic letters
# (and no other typeface to fall back on). Where nothing Cyrillic is drawn the
# two are the same pixels. The persons have Latin names here; a third drawing
# with Cyrillic names must differ, which shows that the comparison sees it.
set -euo pipefail
source=$1 build=$2 work=$3
fail() { echo "FAIL: $*" >&2; exit 1; }
skip() { echo "SKIP: $*" >&2; exit 77; }

renderer=$build/tests/tools/biorhythms-screens
[[ -x "$renderer" ]] || fail "no $renderer"
lib=$(ls /usr/lib/*/faketime/libfaketime.so.1 2>/dev/null | head -1)
[[ -n "$lib" ]] || skip "libfaketime is not installed (package faketime)"
fonts=/usr/share/fonts/truetype/liberation2
[[ -f $fonts/LiberationSans-Regular.ttf ]] || skip "Liberation Sans is not installed (package fonts-liberation2)"
/usr/bin/python3 -c 'import fontTools.subset' 2>/dev/null || skip "fontTools is not installed (package python3-fonttools)"
command -v compare >/dev/null || skip "ImageMagick's compare is not installed"

rm -rf "$work"
mkdir -p "$work"
source "$source/tests/e2e/settings_ini.sh"

# A font folder of its own and the fontconfig set-up that names only it.
font_folder()
{
    local name=$1 cut=$2 face
    mkdir -p "$work/$name/fonts" "$work/$name/cache"
    for face in Regular Bold; do
        if ((cut)); then
            # Every letter but the Cyrillic and Cyrillic Supplement blocks.
            /usr/bin/python3 -m fontTools.subset "$fonts/LiberationSans-$face.ttf" \
                --unicodes="U+0000-03FF,U+0530-10FFFF" --layout-features='*' --name-IDs='*' \
                --name-languages='*' --notdef-outline --glyph-names --legacy-kern --no-prune-unicode-ranges \
                --output-file="$work/$name/fonts/LiberationSans-$face.ttf" 2>/dev/null
        else
            cp "$fonts/LiberationSans-$face.ttf" "$work/$name/fonts/"
        fi
    done
    cat >"$work/$name/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <dir>$work/$name/fonts</dir>
  <cachedir>$work/$name/cache</cachedir>
</fontconfig>
CONF
}

# draw FONTS PICTURES NAME...: the windows in English for those persons.
draw()
{
    local fonts=$1 out=$2
    shift 2
    mkdir -p "$work/$out.config/biorhythms"
    settings_ini "$@" >"$work/$out.config/biorhythms/MY11.INI"
    env -u LANGUAGE -u LC_MESSAGES QT_QPA_PLATFORM=offscreen LC_ALL=en_US.UTF-8 LANG=en_US.UTF-8 \
        FONTCONFIG_FILE="$work/$fonts/fonts.conf" XDG_CONFIG_HOME="$work/$out.config" \
        LD_PRELOAD="$lib" FAKETIME="@2026-12-16 12:00:00" DONT_FAKE_MONOTONIC=1 \
        ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" \
        "$renderer" "$work/$out" >/dev/null 2>"$work/$out.log" || { cat "$work/$out.log" >&2; fail "drawing $out failed"; }
}

# The pictures that differ between two drawings, with how many pixels.
differing()
{
    local picture differ
    for picture in "$work/$1"/*.png; do
        differ=$(compare -metric AE "$picture" "$work/$2/$(basename "$picture")" null: 2>&1) || true
        [[ "$differ" == 0 ]] || echo "$(basename "$picture") ($differ pixels)"
    done
}

font_folder whole 0
font_folder latin 1
LATIN=("12.04.1990 Anna Petrova" "03.09.1985 Ivan Smirnov")
draw whole with-cyrillic "${LATIN[@]}"
draw latin without-cyrillic "${LATIN[@]}"
count=$(ls "$work/with-cyrillic"/*.png | wc -l)
((count == 5)) || fail "the renderer drew $count pictures, not 5"
found=$(differing with-cyrillic without-cyrillic)
[[ -z "$found" ]] || fail "Cyrillic letters drawn in English in: $found (pictures in $work)"

# The comparison sees Cyrillic where there is some: the same windows with
# the persons' names in Russian.
draw whole names-whole "12.04.1990 Анна Петрова" "03.09.1985 Иван Смирнов"
draw latin names-latin "12.04.1990 Анна Петрова" "03.09.1985 Иван Смирнов"
[[ -n "$(differing names-whole names-latin)" ]] || fail "Cyrillic names drawn without their letters look the same: the check sees nothing"
echo "ok: $count English pictures, no Cyrillic letter in any"
