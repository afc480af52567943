#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Every text of the program reads under a light, a dark and a high-contrast
# desktop, measured on the real program's screenshots: the default light
# palette, GTK's Adwaita dark and high-contrast themes through Qt's GTK
# platform theme, the Adwaita-Dark style, and Fusion with qt6ct's dark and a
# high-contrast colour scheme. In each, the main window (chart included),
# the persons editor (also with its add form open), the about box and the
# preview window, opened by their keys; each label, field, list line and
# button is found where AT-SPI places it, and its text measured against its
# background (contrast_check.py): 4.5 : 1 at least, the design's red and
# green on light as designed. The month sheet `--sheet` writes is the light
# desktop's, byte for byte, under each. A theme whose packages are missing is
# left out, and the journey then ends skipped (77) unless another failed.
E2E_BUDGET=${E2E_BUDGET:-115}
source "$(dirname "$0")/lib.sh"
APP=${1:?usage: $0 path/to/biorhythms}
HERE=$(cd "$(dirname "$0")" && pwd)

e2e_init themes
command -v dbus-daemon >/dev/null || skip "dbus-daemon is not installed"
[[ -x "$BUS_LAUNCHER" ]] || skip "at-spi-bus-launcher is not installed (package at-spi2-core)"
"$PY" -c 'import pyatspi' 2>/dev/null || skip "pyatspi is not installed (package python3-pyatspi)"
"$PY" -c 'import PIL' 2>/dev/null || skip "PIL is not installed (package python3-pil)"
PLUGINS=$(qtpaths6 --query QT_INSTALL_PLUGINS 2>/dev/null || true)
[[ -d "$PLUGINS" ]] || skip "Qt's plugin folder is unknown (qtpaths6, package qt6-base-dev-tools)"

# The desktop's colours come from the journey alone, not from the caller.
unset QT_STYLE_OVERRIDE QT_QPA_PLATFORMTHEME GTK_THEME
start_x
start_accessibility_bus

# qt6ct's settings for the two Fusion themes; the other themes do not read them.
QT6CT_DARK=/usr/share/qt6ct/colors/darker.conf
QT6CT_HC=$E2E_WORK/high-contrast.conf
# Qt's colour roles in qt6ct's order: white on black, yellow tooltips and
# links, a cyan selection under black.
hc="#ffffffff, #ff000000, #ffffffff, #ff7f7f7f, #ff7f7f7f, #ff3f3f3f, #ffffffff, #ffffff00, #ffffffff,"
hc="$hc #ff000000, #ff000000, #ffffffff, #ff00ffff, #ff000000, #ffffff00, #ffff00ff, #ff000000,"
hc="$hc #ff000000, #ff000000, #ffffff00, #80ffffff"
printf '[ColorScheme]\nactive_colors=%s\ndisabled_colors=%s\ninactive_colors=%s\n' "$hc" "$hc" "$hc" >"$QT6CT_HC"
qt6ct_settings()
{
    mkdir -p "$XDG_CONFIG_HOME/qt6ct"
    printf '[Appearance]\ncolor_scheme_path=%s\ncustom_palette=true\nstyle=Fusion\n' "$1" \
        >"$XDG_CONFIG_HOME/qt6ct/qt6ct.conf"
}

# Each theme: its name, the environment that gives it, what it needs (a
# plugin under Qt's plugin folder, or a file), and whether its window face is
# light or dark (so that a theme that did not take is not measured as if it
# had). Qt's GTK platform theme takes no colours of its own from GTK's
# high-contrast theme: the windows are light there.
THEMES=(
    "light||-|light"
    "GTK dark|QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark|platformthemes/libqgtk3.so|dark"
    "GTK high contrast|QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=HighContrastInverse|platformthemes/libqgtk3.so|any"
    "Adwaita-Dark|QT_STYLE_OVERRIDE=Adwaita-Dark|styles/adwaita.so|dark"
    "Fusion dark (qt6ct)|QT_QPA_PLATFORMTHEME=qt6ct|platformthemes/libqt6ct.so $QT6CT_DARK|dark"
    "high contrast (qt6ct)|QT_QPA_PLATFORMTHEME=qt6ct|platformthemes/libqt6ct.so $QT6CT_HC|dark"
)
SKIPPED=()
MAIN_TITLE="Биоритмы  $DEFAULT_NAME (15.06.1976)"
EDITOR_TITLE=" Личности"
ABOUT_NAME="О программе"        # the about box's name to a screen reader
PREVIEW_TITLE="Предпросмотр и Печать"
# The chart's texts, which AT-SPI does not name: the month names in the header
# strip, the day numbers in the chart, the weekday names in the strip below,
# and the two Sundays of the fortnight shown around 16.12.2026 apart, in red.
CHART_BOXES=(--box "month names" 1 4 351 16 --box "day numbers" 1 62 351 8
    --box "weekday names" 1 149 351 16 --box "Sunday 13.12" 110 149 14 8
    --box "Sunday 20.12" 285 149 14 8)

# A screenshot once the window has stopped changing: two in a row the same.
settled()
{
    local __var=$1 win=$2 name=$3 deadline=$((SECONDS + E2E_TIMEOUT)) before now
    before=$(screenshot "$win" "$name")
    while :; do
        sleep 0.2
        now=$(screenshot "$win" "$name")
        if ! pictures_differ "$before" "$now"; then
            printf -v "$__var" '%s' "$now"
            return 0
        fi
        ((SECONDS < deadline)) || fail "$name never stopped changing"
        before=$now
    done
}

# measure THEME WHAT SHOT TITLE [ARGS]: every text of the window in the shot.
measure()
{
    local theme=$1 what=$2 shot=$3 title=$4
    shift 4
    local name=${theme// /_}-$what
    local extents=$E2E_WORK/extents-$name.txt report=$E2E_WORK/contrast-$name.txt
    "$PY" "$HERE/atspi_tree.py" "$APP_PID" extents >"$extents" 2>"$extents.err" ||
        fail "$theme, $what: reading the accessibility tree failed: $(tail -3 "$extents.err")"
    if "$PY" "$HERE/contrast_check.py" "$shot" "$extents" "$title" "$@" >"$report" 2>&1; then
        log "ok: $theme, $what: $(grep -c '^ok' "$report") texts read"
    else
        fail_later "$theme, $what: $(grep -vE '^(ok|----)' "$report" | tr '\n' ';')"
    fi
}

# The main window's face beside the panel's fields, light or dark.
face_is()
{
    local shot=$1 want=$2
    [[ "$want" == any ]] && return 0
    "$PY" - "$shot" "$want" <<'PY'
import sys
from PIL import Image
shot, want = sys.argv[1], sys.argv[2]
r, g, b = Image.open(shot).convert("RGB").getpixel((340, 176))
light = 0.2126 * r + 0.7152 * g + 0.0722 * b >= 118
sys.exit(0 if light == (want == "light") else 1)
PY
}

faces_shown()
{
    local box
    for box in "${FACE_BOXES[@]}"; do
        (($(count_colour "$1" "#FFFF00" "$box") > 50)) || return 1
    done
}

sheet_shown() { (($(count_colour "$1" "#FFFF00") > 1000)); }

write_settings "15.06.1976 $DEFAULT_NAME" "27.08.2001 Ольга"
cp "$SETTINGS" "$E2E_WORK/settings.ini"
(cd "$E2E_WORK" && "$APP" --sheet 2026-12 --output light-sheet.png >/dev/null) ||
    fail "the light desktop's sheet could not be written"

for entry in "${THEMES[@]}"; do
    IFS='|' read -r theme environment needs face <<<"$entry"
    missing=
    for need in $needs; do
        [[ "$need" == - ]] && continue
        [[ "$need" == /* ]] || need=$PLUGINS/$need
        [[ -e "$need" ]] || missing="$missing $need"
    done
    if [[ -n "$missing" ]]; then
        log "SKIP: $theme: not installed:$missing (scripts/setup.sh installs it)"
        SKIPPED+=("$theme")
        continue
    fi
    case $theme in
        *qt6ct*dark*) qt6ct_settings "$QT6CT_DARK" ;;
        *qt6ct*) qt6ct_settings "$QT6CT_HC" ;;
    esac
    cp "$E2E_WORK/settings.ini" "$SETTINGS"
    if [[ -n "$environment" ]]; then
        # shellcheck disable=SC2086
        export $environment
    fi
    start_app "$APP"
    wait_window MAIN find_window_titled "$MAIN_TITLE"
    wait_picture shot "$MAIN" "$theme-main" faces_shown
    settled shot "$MAIN" "$theme-main"
    face_is "$shot" "$face" || fail "$theme: the main window's face is not $face: the theme did not take"
    measure "$theme" main "$shot" "$MAIN_TITLE" "${CHART_BOXES[@]}"

    keys "$MAIN" ctrl+n
    wait_window EDITOR find_window_titled "$EDITOR_TITLE"
    settled shot "$EDITOR" "$theme-editor"
    measure "$theme" editor "$shot" "$EDITOR_TITLE"
    keys "$EDITOR" Insert
    settled shot "$EDITOR" "$theme-editor-adding"
    measure "$theme" editor-adding "$shot" "$EDITOR_TITLE"
    keys_then_release "$EDITOR" Escape      # the add form
    keys_then_release "$EDITOR" Escape      # the editor
    wait_window_gone "$EDITOR"

    keys "$MAIN" F1
    wait_window ABOUT find_window_sized 248 166
    settled shot "$ABOUT" "$theme-about"
    measure "$theme" about "$shot" "$ABOUT_NAME"
    keys_then_release "$ABOUT" Escape
    wait_window_gone "$ABOUT"

    keys "$MAIN" ctrl+p
    wait_window PREVIEW find_window_titled "$PREVIEW_TITLE"
    wait_picture shot "$PREVIEW" "$theme-preview" sheet_shown
    settled shot "$PREVIEW" "$theme-preview"
    measure "$theme" preview "$shot" "$PREVIEW_TITLE"
    kill_app

    sheet=${theme// /_}-sheet.png
    (cd "$E2E_WORK" && "$APP" --sheet 2026-12 --output "$sheet" >/dev/null) ||
        fail "$theme: the sheet could not be written"
    if cmp -s "$E2E_WORK/light-sheet.png" "$E2E_WORK/$sheet"; then
        log "ok: $theme: the sheet is the light desktop's, byte for byte"
    else
        fail_later "$theme: the sheet differs from the light desktop's"
    fi
    for variable in $environment; do
        unset "${variable%%=*}"
    done
done

if ((${#E2E_LATER[@]} == 0 && ${#SKIPPED[@]})); then
    skip "not measured, for want of their packages: $(printf '%s; ' "${SKIPPED[@]}")"
fi
passed
