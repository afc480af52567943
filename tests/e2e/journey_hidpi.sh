#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# The program on screens of more device pixels than pixels (QT_SCALE_FACTOR):
# at 2 the main window has twice the rows and columns and its faces are drawn
# for the ratio, not enlarged; at 1.5 the elliptic buttons and the about box
# show their whole outline, nothing of it cut off by their shapes.
E2E_BUDGET=${E2E_BUDGET:-110}   # the program starts twice
source "$(dirname "$0")/lib.sh"
APP=${1:?usage: $0 path/to/biorhythms}
CHECK="python3 $(dirname "$0")/hidpi_check.py"

e2e_init hidpi
start_x

# A box of client pixels "x y w h" as device pixels "WxH+X+Y" at a ratio,
# grown by a device pixel or two all round so that rounding keeps it whole.
device_box()
{
    local r=$1 x=$2 y=$3 w=$4 h=$5 grow=${6:-2}
    awk -v r="$r" -v x="$x" -v y="$y" -v w="$w" -v h="$h" -v g="$grow" 'BEGIN {
        x0 = int(x * r) - g; y0 = int(y * r) - g
        printf "%dx%d+%d+%d\n", int((x + w) * r + 0.999) + g - x0, int((y + h) * r + 0.999) + g - y0, x0, y0 }'
}
box_args() { echo "$1" | sed 's/[x+]/ /g'; }   # "WxH+X+Y" -> "W H X Y"

# The screen as it is shown, cut to a window's client area: what a shaped
# window shows includes what lies behind it outside its shape.
screen_of()
{
    local win=$1 name=$2 x y w h rest file
    read -r x y w h rest < <(window_placement "$win")
    file=$E2E_WORK/shots/$name.png
    xwd -root -silent | convert xwd:- -crop "${w}x${h}+${x}+${y}" +repage "png:$file" || fail "screenshot of the screen failed"
    echo "$file"
}

# ---------------------------------------------------------------- ratio 2
export QT_SCALE_FACTOR=2
start_app "$APP"
wait_window MAIN find_window_matching "Биоритмы  *"
expect_eq "client size at 2" "$(window_size "$MAIN")" "$((2 * MAIN_W)) $((2 * MAIN_H))"
faces_shown() { (($(count_colour "$1" "#FFFF00") > 3 * 4 * 50)); }
wait_picture main2 "$MAIN" main-at-2 faces_shown
# The chart: the axis on chart row 64 is two device rows; the green curve's
# row changes between the two device columns of one pixel, as the sine does
# at the device pixels and an enlarged curve never would.
chart_x=$((2 * 3))
expect_eq "axis rows in device column $chart_x" \
    "$($CHECK runs "$main2" $chart_x $((2 * (CHART_TOP + 60))) $((2 * (CHART_TOP + 68))) "#000000")" "2"
read -r -a rows < <($CHECK curve "$main2" 0 $((2 * MAIN_W - 1)) $((2 * CHART_TOP)) $((2 * (CHART_TOP + CHART_H) - 1)) "#008000")
within=0
for ((X = 1; X < ${#rows[@]}; X += 2)); do
    ((rows[X] >= 0 && rows[X - 1] >= 0 && rows[X] != rows[X - 1])) && within=$((within + 1))
done
expect_ge "device columns where the green curve steps within a pixel" "$within" 10

FACES_64=("$(dirname "$0")"/../../resources/face[1-5]_64.xpm)
for box in "${FACE_BOXES[@]}"; do
    read -r w h x y < <(box_args "$box")
    device=$(device_box 2 "$x" "$y" 32 32 0)
    expect_ge "yellow of the face at $device" "$(count_colour "$main2" "#FFFF00" "$device")" $((4 * 50))
    read -r w h x y < <(box_args "$device")
    # shellcheck disable=SC2046
    if $CHECK enlarged "$main2" "$w" "$h" "$x" "$y"; then
        fail "the face at $device is the 32-pixel face enlarged"
    fi
    $CHECK shows "$main2" "$x" "$y" "${FACES_64[@]}" || fail "the face at $device is none of the faces drawn at 64 pixels"
    log "ok: the face at $device is drawn at the device pixels"
done
wm_close "$MAIN"
wait_app_exit
expect_eq "exit status at 2" "$APP_STATUS" 0

# -------------------------------------------------------------- ratio 1.5
export QT_SCALE_FACTOR=1.5
start_app "$APP"
wait_window MAIN find_window_matching "Биоритмы  *"
wait_picture main15 "$MAIN" main-at-1.5 faces_shown
# The "?" button lies over the upper right of "Печать".
QUESTION_BOX=$(box_args "$(device_box 1.5 310 $((PANEL_TOP + 29)) 25 24)")
for button in "310 29 25 24 ?" "264 37 57 31 Печать"; do
    read -r x y w h caption <<<"$button"
    covered=()
    [[ "$caption" == "Печать" ]] && read -r -a covered <<<"$QUESTION_BOX"
    shot=$(screen_of "$MAIN" "button-$x")
    # Black all round the face's ellipse, the box (x, y)-(x + w - 2, y + h - 2),
    # within 2.5 device pixels: the outline there or the outer rim beside it.
    # shellcheck disable=SC2046
    $CHECK ring "$shot" $(awk -v r=1.5 -v x="$x" -v y=$((PANEL_TOP + y)) -v w="$w" -v h="$h" \
        'BEGIN { print (x + (w - 2) / 2) * r, (y + (h - 2) / 2) * r, (w - 2) / 2 * r, (h - 2) / 2 * r, 2.5 }') \
        "${covered[@]}" ||
        fail "the outline of \"$caption\" is cut"
    log "ok: the outline of \"$caption\" is whole"
done

# The window system's coordinates are device pixels.
click_at "$MAIN" $(((310 + 12) * 3 / 2)) $(((PANEL_TOP + 29 + 12) * 3 / 2))   # "?"
wait_window ABOUT find_window_sized 372 249
sleep 0.5
about=$(screen_of "$ABOUT" about-at-1.5)
# The outline lies in the box (1, 1)-(246, 164), a device pixel or two wide
# inside its edge: centre (123.5, 82.5), radii 122.5 and 81.5 pixels.
$CHECK ring "$about" 185.25 123.75 183.75 122.25 2.5 ||
    fail "the about box's outline is cut"
log "ok: the about box's outline is whole"
click_at "$ABOUT" $(((112 + 10) * 3 / 2)) $(((132 + 9) * 3 / 2))   # "X"
wait_window_gone "$ABOUT"

wm_close "$MAIN"
wait_app_exit
expect_eq "exit status at 1.5" "$APP_STATUS" 0
passed
