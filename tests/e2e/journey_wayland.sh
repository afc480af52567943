#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# The program on Wayland, under weston's headless backend, where a window's
# mask only sets the area that receives input. Seen in the compositor's own
# screenshots: the about box is an ellipse, its corners show what lies below
# it and its middle is the box's colour; the preview opens through an ellipse
# as well. The protocol log shows the input region cut to the ellipse and
# both windows handed their main window as parent. Weston places windows
# itself (no client can), so where they land is only logged. A headless
# compositor has no seat: the buttons are pressed through AT-SPI, as a screen
# reader does. Exit code 77 only when weston cannot start here.
source "$(dirname "$0")/lib.sh"
APP=${1:?usage: $0 path/to/biorhythms}
HERE=$(cd "$(dirname "$0")" && pwd)

e2e_init wayland
for t in weston weston-screenshooter dbus-daemon dbus-send convert; do
    command -v "$t" >/dev/null || fail "$t is not installed (scripts/setup.sh installs it)"
done
[[ -x "$BUS_LAUNCHER" ]] || fail "at-spi-bus-launcher is not installed (scripts/setup.sh installs it)"
"$PY" -c 'import pyatspi' 2>/dev/null || fail "pyatspi is not installed (scripts/setup.sh installs it)"

# The desktop below the windows in one colour, no panel, nothing animated.
BACKGROUND="#20A040"
cat >"$E2E_WORK/weston.ini" <<EOF
[core]
idle-time=0
[shell]
background-color=0xff${BACKGROUND#\#}
panel-position=none
locking=false
animation=none
close-animation=none
startup-animation=none
focus-animation=none
EOF
export XDG_RUNTIME_DIR=$E2E_WORK/runtime
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
export WAYLAND_DISPLAY=biorhythms-e2e-$$
unset DISPLAY
# --debug lets a client take screenshots; pixman needs no graphics card.
weston --config="$E2E_WORK/weston.ini" --backend=headless-backend.so --use-pixman --debug \
    --socket="$WAYLAND_DISPLAY" --width=1024 --height=768 >"$E2E_WORK/weston.log" 2>&1 &
WESTON_PID=$!
remember_pid "$WESTON_PID"
deadline=$((SECONDS + E2E_TIMEOUT))
until [[ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ]]; do
    kill -0 "$WESTON_PID" 2>/dev/null ||
        skip "weston cannot start here: $(tail -3 "$E2E_WORK/weston.log" | tr '\n' ' ')"
    ((SECONDS < deadline)) || skip "weston did not open its socket within ${E2E_TIMEOUT}s"
    sleep 0.05
done
log "weston on $WAYLAND_DISPLAY"

# The whole output as PNG, taken by the compositor.
wl_screenshot()
{
    local name=$1 step file dir=$E2E_WORK/screenshooter
    step=$(($(cat "$E2E_WORK/.step" 2>/dev/null || echo 0) + 1))
    echo "$step" >"$E2E_WORK/.step"
    file=$E2E_WORK/shots/$(printf '%02d' "$step")-$name.png
    rm -rf "$dir"
    mkdir -p "$dir"
    (cd "$dir" && weston-screenshooter) >/dev/null 2>&1 || fail "weston-screenshooter failed"
    mv "$dir"/*.png "$file" || fail "weston-screenshooter wrote no picture"
    echo "$file"
}

# The box "WxH+X+Y" in which two pictures differ; empty when they do not.
changed_box()
{
    convert "$1" "$2" -compose difference -composite -trim -format '%wx%h%O' info: 2>/dev/null |
        sed -n 's/^\([0-9]*x[0-9]*\)+\([0-9]*\)+\([0-9]*\)$/\1+\2+\3/p'
}

# Waits for a picture that differs from `before` and then stays the same, or
# (given a pattern) whose changed box matches it in two shots running: the
# about box's icon changes on its own. SHOT and BOX name the picture and
# where it differs.
wait_settled()
{
    local before=$1 name=$2 pattern=${3:-} deadline=$((SECONDS + E2E_TIMEOUT)) last= last_box= shot box
    while ((SECONDS < deadline)); do
        shot=$(wl_screenshot "$name")
        box=$(changed_box "$before" "$shot")
        if [[ -n "$box" && -n "$last" ]]; then
            if [[ -n "$pattern" ]]; then
                # shellcheck disable=SC2053
                [[ "$box" == $pattern && "$box" == "$last_box" ]] && break
            elif ! pictures_differ "$last" "$shot"; then
                break
            fi
        fi
        [[ -n "$box" ]] && last=$shot last_box=$box
        sleep 0.2
    done
    ((SECONDS < deadline)) || fail "$name: no settled picture within ${E2E_TIMEOUT}s (last changed: ${box:-nothing})"
    SHOT=$shot
    BOX=$box
}

desktop_drawn() { [[ "$(pixel "$(wl_screenshot empty)" 5 5)" == "$BACKGROUND" ]]; }
wait_for "weston's desktop" "$E2E_TIMEOUT" desktop_drawn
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

press()
{
    "$PY" "$HERE/atspi_tree.py" "$APP_PID" press "$1" "$2" 2>"$E2E_WORK/atspi-press.err" ||
        fail "pressing '$2' through AT-SPI failed: $(tail -3 "$E2E_WORK/atspi-press.err")"
}
# Protocol requests logged so far that match a pattern.
requests() { grep -c -- "$1" "$E2E_WORK/app.log" || true; }
parented=$(requests 'xdg_toplevel@[0-9]*\.set_parent(xdg_toplevel@')

# The about box: an ellipse over whatever lies below it.
press "push button" "?"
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
((parented + 1 <= $(requests 'xdg_toplevel@[0-9]*\.set_parent(xdg_toplevel@'))) ||
    fail "the about box was not given the main window as parent"
log "ok: the about box's parent is the main window"
press "push button" "Закрыть"
wait_settled "$about" about-closed
pictures_differ "$main" "$SHOT" && fail "the about box left something behind"

# The preview opens through a growing ellipse: while it grows, its frame is
# there and the desktop shows through most of its client area (370 x 412);
# at the end the desktop shows nowhere inside it. Weston's frame and the main
# window, opaque, hide the same desktop in every shot.
parented=$(requests 'xdg_toplevel@[0-9]*\.set_parent(xdg_toplevel@')
desktop_before=$(count_colour "$main" "$BACKGROUND")
press "push button" "Печать" &
PRESS_PID=$!
shots=()
for i in $(seq 1 25); do
    shots+=("$(wl_screenshot "preview-opening-$i")")
done
wait "$PRESS_PID" || fail "pressing 'Печать' through AT-SPI failed"
wait_settled "$main" preview
desktop_after=$(count_colour "$SHOT" "$BACKGROUND")
log "preview shown: the desktop's pixels went from $desktop_before to $desktop_after"
expect_ge "desktop pixels the opened preview hides" $((desktop_before - desktop_after)) $((370 * 412))
seen=0
for shot in "${shots[@]}"; do
    n=$(count_colour "$shot" "$BACKGROUND")
    if ((n < desktop_before - 5000 && n > desktop_after + 370 * 412 / 2)); then
        seen=1
        log "ok: $(basename "$shot"): $((n - desktop_after)) pixels of desktop show through the opening preview"
        break
    fi
done
((seen)) || fail "no shot showed the desktop through the preview's opening ellipse"
((parented + 1 <= $(requests 'xdg_toplevel@[0-9]*\.set_parent(xdg_toplevel@'))) ||
    fail "the preview was not given the main window as parent"
log "ok: the preview's parent is the main window"

kill_app
passed
