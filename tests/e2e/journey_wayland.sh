#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# The program on Wayland, where a window's mask only sets the area that
# receives input.
#
# First under weston's headless backend, seen in the compositor's own
# screenshots: the about box is an ellipse, its corners show what lies below
# it and its middle is the box's colour; the preview opens through an ellipse
# as well. The elliptic buttons (the main window's "Печать" and "?", the
# preview's "Предпросмотр" and "Печать") are ellipses inside their windows:
# each one's box has the pixels the program draws of the window off-screen,
# where Qt alone cuts a button to its ellipse, and the corners of the box show
# what lies below them, never the desktop. The protocol log shows the input
# region cut to the about box's ellipse, and which window each window names
# as its parent: the main window for the about box, the persons editor and
# the preview, the preview for the error box over it; the editor's add form
# is inside the editor, no window of its own. Weston places windows itself
# (no client can), so where they land is only logged. A headless compositor
# has no seat: there the buttons are pressed through AT-SPI, as a screen
# reader does.
#
# Then under weston's x11 backend, whose seat takes the pointer and the keys
# of a virtual X server: a press in a corner of each elliptic button's box,
# outside its ellipse, reaches the window but does not press the button (it
# keeps its look, and its release opens nothing), a press inside does.
#
# Exit code 77 only when weston cannot start here.
source "$(dirname "$0")/lib.sh"
APP=${1:?usage: $0 path/to/biorhythms}
HERE=$(cd "$(dirname "$0")" && pwd)
source "$HERE/weston.sh"

e2e_init wayland
for t in weston weston-screenshooter weston-debug dbus-daemon dbus-send convert Xvfb xdotool; do
    command -v "$t" >/dev/null || fail "$t is not installed (scripts/setup.sh installs it)"
done
[[ -x "$BUS_LAUNCHER" ]] || fail "at-spi-bus-launcher is not installed (scripts/setup.sh installs it)"
"$PY" -c 'import pyatspi' 2>/dev/null || fail "pyatspi is not installed (scripts/setup.sh installs it)"

# No print service to ask: printing from the preview fails, and the error box
# says so.
export CUPS_SERVER=$E2E_WORK/no-print-service.sock
MAIN_TITLE="Биоритмы  $DEFAULT_NAME (15.06.1976)"
PREVIEW_TITLE="Предпросмотр и Печать"
draw_reference

# The elliptic buttons' boxes in their windows' client areas, and where the
# windows show something that may lie below a corner: the panels' face and
# the preview panel's raised edge.
MAIN_PRINT=57x31+264+205
MAIN_ABOUT=25x24+310+197
MAIN_PANEL="340 230"
PREVIEW_BUILD=105x32+8+378
PREVIEW_PRINT=50x34+104+376
PREVIEW_PANEL="3 395"
PREVIEW_EDGE="3 376"

# An elliptic button in a shot of its window, whose client area lies at (CX,
# CY): its box has the pixels of the off-screen picture, and each corner
# given as "dx dy X Y" shows what the window shows at (X, Y), or given as
# "dx dy !" something other than the button's face (a control below it).
check_button()
{
    local name=$1 shot=$2 reference=$3 box=$4 w h x y face corner dx dy sx sy got
    shift 4
    IFS='x+' read -r w h x y <<<"$box"
    same_pixels "$shot" $((CX + x)) $((CY + y)) "$reference" "$x" "$y" "${w}x$h" ||
        fail "$name: its box ${w}x$h differs from the program's off-screen picture of the window"
    log "ok: $name: its box ${w}x$h has the pixels the program draws off-screen"
    # Inside the ellipse, left of the caption.
    face=$(pixel "$shot" $((CX + x + 5)) $((CY + y + h / 2)))
    for corner in "$@"; do
        read -r dx dy sx sy <<<"$corner"
        got=$(pixel "$shot" $((CX + x + dx)) $((CY + y + dy)))
        [[ "$got" != "$BACKGROUND" ]] || fail "$name: the desktop shows at its corner ($dx, $dy)"
        if [[ "$sx" == "!" ]]; then
            [[ "$got" != "$face" ]] ||
                fail "$name: its corner ($dx, $dy) shows its face $face, not the control below it"
            log "ok: $name: its corner ($dx, $dy) shows the control below it ($got), not its face ($face)"
        else
            expect_eq "$name: its corner ($dx, $dy), as the window at ($sx, $sy)" \
                "$got" "$(pixel "$shot" $((CX + sx)) $((CY + sy)))"
        fi
    done
}

# --- Headless: shapes and parents -------------------------------------------

start_weston headless
empty=$(wl_screenshot empty)
start_accessibility_bus
E2E_PLATFORM=wayland
# The client's side of the protocol, in the program's log.
export WAYLAND_DEBUG=client
start_app "$APP"
unset WAYLAND_DEBUG
wait_settled "$empty" main
main=$SHOT
log "main window at $BOX"
expect_made "$MAIN_TITLE" "" 1
client_origin "$MAIN_TITLE"
MAIN_CLIENT=${MAIN_W}x${MAIN_H}+$CX+$CY
check_button "main window's 'Печать'" "$main" "$REFERENCE/main-window.png" "$MAIN_PRINT" \
    "0 0 $MAIN_PANEL" "0 30 $MAIN_PANEL" "56 30 $MAIN_PANEL"
check_button "main window's '?'" "$main" "$REFERENCE/main-window.png" "$MAIN_ABOUT" \
    "0 0 !" "24 0 $MAIN_PANEL" "24 23 $MAIN_PANEL"

# A screen reader's press of the button of that role and name in the window
# of that name (its title, but for the about box).
press()
{
    "$PY" "$HERE/atspi_tree.py" "$APP_PID" press "$@" 2>"$E2E_WORK/atspi-press.err" ||
        fail "pressing '$2' through AT-SPI failed: $(tail -3 "$E2E_WORK/atspi-press.err")"
}
# Whether the program shows an object of that role and name.
showing()
{
    local tree
    tree=$("$PY" "$HERE/atspi_tree.py" "$APP_PID" dump) && grep -q "^$1"$'\t'"$2"$'\t' <<<"$tree"
}
windows_count() { windows_made | grep -c '' || true; }
# Once a window has closed: the main window's client area as it was, and the
# desktop all round it (the title bar shows the icon's face of the moment).
nothing_left()
{
    local before=$1 what=$2
    wait_settled "$before" closed
    pictures_differ "$main" "$SHOT" "$MAIN_CLIENT" && fail "$what left the main window changed"
    expect_eq "desktop pixels once $what has closed" \
        "$(count_colour "$SHOT" "$BACKGROUND")" "$(count_colour "$main" "$BACKGROUND")"
}

# The about box: an ellipse over whatever lies below it.
press "push button" "?" "$MAIN_TITLE"
wait_settled "$main" about '248x166+*'
about=$SHOT
log "about box at $BOX (weston's choice)"
IFS='x+' read -r _ _ AX AY <<<"$BOX"
# The box's colour (the palette's tooltip colour), left of the credits.
COLOUR=$(pixel "$about" $((AX + 30)) $((AY + 83)))
[[ "$COLOUR" != "$(pixel "$main" $((AX + 30)) $((AY + 83)))" ]] || fail "no about box inside its ellipse"
expect_eq "the box's colour in its middle" "$(pixel "$about" $((AX + 124)) $((AY + 90)))" "$COLOUR"
for corner in "0 0" "247 0" "0 165" "247 165" "12 6" "235 159"; do
    read -r dx dy <<<"$corner"
    expect_eq "what lies below the about box at its corner ($dx, $dy)" \
        "$(pixel "$about" $((AX + dx)) $((AY + dy)))" "$(pixel "$main" $((AX + dx)) $((AY + dy)))"
done
log "ok: the about box is an ellipse, its corners show what lies below"
# Its input region is the ellipse: a region of many rows, not one rectangle.
grep -q 'wl_surface@[0-9]*\.set_input_region(wl_region@' "$E2E_WORK/app.log" ||
    fail "no input region was set"
region_rows=$(awk '/wl_region@[0-9]*\.add\(/ { n++ } END { print n + 0 }' "$E2E_WORK/app.log")
expect_ge "rectangles added to input regions" "$region_rows" 80
expect_made "Биоритмы" "$MAIN_TITLE" 2
log "ok: the about box's parent is the main window"
press "push button" "Закрыть" "О программе"
nothing_left "$about" "the about box"

# The persons editor, opened by "+". A tool button's press through AT-SPI
# comes back only once the window it opened has closed: it runs on meanwhile.
"$PY" "$HERE/atspi_tree.py" "$APP_PID" press "push button" "Добавить личность" "$MAIN_TITLE" \
    2>"$E2E_WORK/atspi-editor.err" &
EDITOR_PRESS=$!
wait_for "the persons editor" "$E2E_TIMEOUT" showing "dialog" " Личности"
expect_made " Личности" "$MAIN_TITLE" 3
log "ok: the persons editor's parent is the main window"
# Its add form opens inside it, not as a window of its own.
press "push button" "Добавить личность" " Личности"
wait_for "the add form" "$E2E_TIMEOUT" showing "push button" "Ок"
expect_eq "windows made once the add form shows" "$(windows_count)" 3
log "ok: the add form is inside the editor"
press "push button" "Отмена" " Личности"
press "push button" "выход" " Личности"
wait "$EDITOR_PRESS" || fail "pressing '+' through AT-SPI failed: $(tail -3 "$E2E_WORK/atspi-editor.err")"
nothing_left "$about" "the persons editor"

# The preview opens through a growing ellipse: while it grows, the desktop
# (or the main window) below it shows through most of its client area; at
# the end nothing does. Weston places it anywhere, over the main window too.
press "push button" "Печать" "$MAIN_TITLE" &
PRESS_PID=$!
shots=()
for i in $(seq 1 25); do
    shots+=("$(wl_screenshot "preview-opening-$i")")
done
wait "$PRESS_PID" || fail "pressing 'Печать' through AT-SPI failed"
wait_settled "$main" preview
preview=$SHOT
expect_made "$PREVIEW_TITLE" "$MAIN_TITLE" 4
log "ok: the preview's parent is the main window"
client_origin "$PREVIEW_TITLE"
PREVIEW_CLIENT=370x412+$CX+$CY
below=$(count_colour "$main" "$BACKGROUND" "$PREVIEW_CLIENT")
log "preview's client area at $PREVIEW_CLIENT, over $below pixels of desktop"
expect_ge "desktop pixels below the preview" "$below" 10000
expect_eq "desktop pixels inside the opened preview" "$(count_colour "$preview" "$BACKGROUND" "$PREVIEW_CLIENT")" 0
seen=0
for shot in "${shots[@]}"; do
    n=$(count_colour "$shot" "$BACKGROUND" "$PREVIEW_CLIENT")
    if ((n < below && n > below / 2)); then
        seen=1
        log "ok: $(basename "$shot"): $n pixels of desktop show through the opening preview"
        break
    fi
done
((seen)) || fail "no shot showed the desktop through the preview's opening ellipse"
check_button "preview's 'Предпросмотр'" "$preview" "$REFERENCE/preview-window.png" "$PREVIEW_BUILD" \
    "0 0 $PREVIEW_PANEL" "0 31 $PREVIEW_PANEL" "104 0 $PREVIEW_PANEL" "104 31 $PREVIEW_PANEL"
check_button "preview's 'Печать'" "$preview" "$REFERENCE/preview-window.png" "$PREVIEW_PRINT" \
    "0 0 $PREVIEW_EDGE" "49 0 $PREVIEW_EDGE" "0 33 $PREVIEW_PANEL" "49 33 $PREVIEW_PANEL"

# Printing with no print service: the error box opens over the preview,
# though no window of the program has the keyboard (there is no seat).
press "push button" "Печать" "$PREVIEW_TITLE"
wait_for "the error box" "$E2E_TIMEOUT" showing "alert" "Биоритмы"
expect_made "Биоритмы" "$PREVIEW_TITLE" 5
log "ok: the error box's parent is the preview"
press "push button" "OK" "Биоритмы"

kill_app
stop_weston
mv "$E2E_WORK/app.log" "$E2E_WORK/app-headless.log"

# --- The x11 backend: pointer presses ---------------------------------------

start_xvfb
# The pointer outside weston's window, so that it enters it when moved there.
xdotool mousemove 1270 1010
start_weston x11
xdotool windowfocus --sync "$WESTON_WINDOW" 2>/dev/null || true
empty=$(wl_screenshot empty)
export WAYLAND_DEBUG=client
start_app "$APP"
unset WAYLAND_DEBUG
wait_settled "$empty" main
main=$SHOT
expect_made "$MAIN_TITLE" "" 1
FRAME_LEFT=                 # measured again on this weston's main window
client_origin "$MAIN_TITLE"
presses() { grep -c 'wl_pointer@[0-9]*\.button(' "$E2E_WORK/app.log" || true; }

# Presses the corner (dx, dy) of an elliptic button's box, outside its
# ellipse, in the window whose client area lies at (CX, CY). While the button
# is held, a key shows its effect in MARKER (a box of the client area): once
# it shows, the program has taken the press. The press reaches the program's
# window, yet the button keeps its look (its upper left quarter, clear of the
# pointer), and its release opens no window.
press_corner()
{
    local name=$1 box=$2 dx=$3 dy=$4 key=$5 marker=$6 w h x y mw mh mx my quarter before held shot pressed made
    IFS='x+' read -r w h x y <<<"$box"
    IFS='x+' read -r mw mh mx my <<<"$marker"
    quarter=$((w / 2 - 3))x$((h / 2 - 3))+$((CX + x))+$((CY + y))
    xdotool mousemove --window "$WESTON_WINDOW" $((CX + x + dx)) $((CY + y + dy))
    sleep 0.3
    before=$(wl_screenshot "$name-corner")
    pressed=$(presses)
    made=$(windows_count)
    xdotool mousedown 1
    xdotool key "$key"
    local deadline=$((SECONDS + E2E_TIMEOUT))
    while held=$(wl_screenshot "$name-corner-held") &&
        ! pictures_differ "$before" "$held" "${mw}x$mh+$((CX + mx))+$((CY + my))"; do
        ((SECONDS < deadline)) || fail "$name: '$key' showed nothing while its corner was held"
        sleep 0.1
    done
    ((pressed < $(presses))) || fail "$name: the press in its corner did not reach the program"
    pictures_differ "$before" "$held" "$quarter" &&
        fail "$name: a press in its corner ($dx, $dy), outside its ellipse, pressed it"
    log "ok: $name: a press in its corner ($dx, $dy) reached the window and left the button as it was"
    # Released: the key shows its effect again, in the same window, once the
    # program has taken the release; a click would have opened a window.
    xdotool mouseup 1
    xdotool key "$key"
    deadline=$((SECONDS + E2E_TIMEOUT))
    while shot=$(wl_screenshot "$name-corner-released") &&
        ! pictures_differ "$held" "$shot" "${mw}x$mh+$((CX + mx))+$((CY + my))"; do
        ((SECONDS < deadline)) ||
            fail "$name: '$key' showed nothing after the release in its corner ($(windows_count) windows made, $made before)"
        sleep 0.1
    done
    expect_eq "$name: windows made after the release in its corner" "$(windows_count)" "$made"
}

# Presses the middle of an elliptic button: held, it looks pressed (the white
# of its upper left rim turns black); released, it clicks.
press_inside()
{
    local name=$1 box=$2 w h x y quarter before held white deadline=$((SECONDS + E2E_TIMEOUT))
    IFS='x+' read -r w h x y <<<"$box"
    quarter=$((w / 2 - 3))x$((h / 2 - 3))+$((CX + x))+$((CY + y))
    xdotool mousemove --window "$WESTON_WINDOW" $((CX + x + w / 2)) $((CY + y + h / 2))
    before=$(wl_screenshot "$name-inside")
    white=$(count_colour "$before" "#FFFFFF" "$quarter")
    xdotool mousedown 1
    while held=$(wl_screenshot "$name-inside-held") &&
        (($(count_colour "$held" "#FFFFFF" "$quarter") >= white)); do
        ((SECONDS < deadline)) || { xdotool mouseup 1; fail "$name: a press in its middle did not press it"; }
        sleep 0.1
    done
    log "ok: $name: held in its middle, it looks pressed ($white white pixels of its upper left rim before, $(count_colour "$held" "#FFFFFF" "$quarter") now)"
    xdotool mouseup 1
}

# The main window: a key that shows the next day in the chart.
CHART=${MAIN_W}x${CHART_H}+0+${CHART_TOP}
wait_keyboard "$MAIN_TITLE"
press_corner about "$MAIN_ABOUT" 24 0 alt+Right "$CHART"
press_inside about "$MAIN_ABOUT"
wait_keyboard "Биоритмы"
expect_made "Биоритмы" "$MAIN_TITLE" 2
log "ok: a click in the middle of '?' opened the about box, and only that"
# Esc closes it, and the keyboard goes back to the main window.
keys_then_release "$WESTON_WINDOW" Escape
wait_keyboard "$MAIN_TITLE"

press_corner print "$MAIN_PRINT" 0 30 alt+Right "$CHART"
press_inside print "$MAIN_PRINT"
client_origin "$PREVIEW_TITLE"
expect_made "$PREVIEW_TITLE" "$MAIN_TITLE" 3
log "ok: a click in the middle of 'Печать' opened the preview, and only that"
wait_settled "$main" preview
wait_keyboard "$PREVIEW_TITLE"

# The preview: the month box has the keyboard; Up shows the month before
# in it (twice a corner: November, October), which "Предпросмотр" builds.
MONTH_BOX=146x30+216+379
press_corner preview-build "$PREVIEW_BUILD" 0 31 Up "$MONTH_BOX"
press_inside preview-build "$PREVIEW_BUILD"
wait_for "the sheet of October 2026" "$E2E_TIMEOUT" showing image "Лист месяца: Октябрь 2026"
log "ok: a click in the middle of 'Предпросмотр' built the month shown"
press_corner preview-print "$PREVIEW_PRINT" 49 0 Up "$MONTH_BOX"
press_inside preview-print "$PREVIEW_PRINT"
wait_keyboard "Биоритмы"
expect_made "Биоритмы" "$PREVIEW_TITLE" 4
log "ok: a click in the middle of the preview's 'Печать' printed (the error box says there is no print service), and only that"

kill_app
passed
