# SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# Helpers for journeys on Wayland, sourced after lib.sh: a weston of our own
# (headless, or with its x11 backend in a window of a virtual X server, which
# gives it a seat with a pointer and a keyboard), its screenshots, the
# program's windows as the protocol log and the compositor's scene graph
# tell of them, and the pictures the program draws of its windows off-screen.

# The desktop below the windows in one colour, no panel, nothing animated.
BACKGROUND="#20A040"
HERE=${HERE:-$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)}

# Starts weston with the given backend (headless or x11) on a socket of its
# own and points WAYLAND_DISPLAY at it. With the x11 backend weston shows its
# output in a window of the X server on DISPLAY: WESTON_WINDOW names it.
# Exit code 77 when weston cannot start here.
start_weston()
{
    local backend=$1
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
    export WAYLAND_DISPLAY=biorhythms-e2e-$$-$backend
    WESTON_LOG=$E2E_WORK/weston-$backend.log
    # --debug lets a client take screenshots and read the scene graph; pixman
    # needs no graphics card.
    weston --config="$E2E_WORK/weston.ini" --backend="$backend-backend.so" --use-pixman --debug \
        --socket="$WAYLAND_DISPLAY" --width=1024 --height=768 >"$WESTON_LOG" 2>&1 &
    WESTON_PID=$!
    remember_pid "$WESTON_PID"
    local deadline=$((SECONDS + E2E_TIMEOUT))
    until [[ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ]]; do
        kill -0 "$WESTON_PID" 2>/dev/null ||
            skip "weston ($backend) cannot start here: $(tail -3 "$WESTON_LOG" | tr '\n' ' ')"
        ((SECONDS < deadline)) || skip "weston ($backend) did not open its socket within ${E2E_TIMEOUT}s"
        sleep 0.05
    done
    WESTON_WINDOW=
    [[ "$backend" == x11 ]] &&
        WESTON_WINDOW=$(sed -n 's/.*x11 output .*window id \([0-9]*\).*/\1/p' "$WESTON_LOG" | head -1)
    wait_for "weston's desktop" "$E2E_TIMEOUT" desktop_drawn
    log "weston ($backend) on $WAYLAND_DISPLAY"
}

# Ends the weston started last, and its clients with it.
stop_weston()
{
    kill "$WESTON_PID" 2>/dev/null || true
    wait "$WESTON_PID" 2>/dev/null || true
}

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

desktop_drawn() { [[ "$(pixel "$(wl_screenshot desktop)" 5 5)" == "$BACKGROUND" ]]; }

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

# The top-level windows the program made so far, from its protocol log
# (WAYLAND_DEBUG=client): "title<TAB>parent's title" a line.
windows_made() { "$PY" "$HERE/wayland_windows.py" made "$E2E_WORK/app.log"; }

# Waits until the program's window of that title has the keyboard: weston
# gives it to a window once the window is shown.
has_keyboard() { [[ "$("$PY" "$HERE/wayland_windows.py" keyboard "$E2E_WORK/app.log")" == "$1" ]]; }
wait_keyboard() { wait_for "the keyboard on '$1'" "$E2E_TIMEOUT" has_keyboard "$1"; }

# Fails unless the program's last top-level window is the one titled, with
# the given parent (a title; empty: none), and it made `count` windows in all.
expect_made()
{
    local title=$1 parent=$2 count=$3 made
    made=$(windows_made)
    expect_eq "windows made" "$(grep -c '' <<<"$made")" "$count"
    expect_eq "the last window made, and its parent" "$(tail -1 <<<"$made")" "$title"$'\t'"$parent"
}

# Where the client area of the program's window of that title lies on the
# output: sets CX and CY. The main window is opaque: its opaque part is its
# client area, around which Qt draws its title bar and frame, as it does for
# every window; the others are found by the frame the main window has.
FRAME_LEFT=
FRAME_TOP=
client_origin()
{
    local title=$1 boxes x1 y1 ox1 oy1 deadline=$((SECONDS + E2E_TIMEOUT))
    until boxes=$("$PY" "$HERE/wayland_windows.py" placed "$title"); do
        ((SECONDS < deadline)) || fail "weston shows no window titled '$title'"
        sleep 0.1
    done
    read -r x1 y1 _ _ ox1 oy1 _ _ <<<"$boxes"
    if [[ -z "$FRAME_LEFT" ]]; then
        [[ -n "$ox1" ]] || fail "'$title' declared no opaque part: its client area is unknown"
        FRAME_LEFT=$((ox1 - x1))
        FRAME_TOP=$((oy1 - y1))
    fi
    CX=$((x1 + FRAME_LEFT))
    CY=$((y1 + FRAME_TOP))
}

# The program's own pictures of its windows' client areas, drawn off-screen
# (where Qt alone cuts each child to its shape), as the program shows them
# today with these settings: REFERENCE names the folder.
draw_reference()
{
    local renderer=${E2E_SCREENS:-$(dirname "$APP")/tests/tools/biorhythms-screens} lib
    [[ -x "$renderer" ]] || fail "no off-screen renderer at $renderer (E2E_SCREENS names it)"
    lib=$(ls /usr/lib/*/faketime/libfaketime.so.1 2>/dev/null | head -1)
    REFERENCE=$E2E_WORK/reference
    # shellcheck disable=SC2086
    env -u WAYLAND_DISPLAY -u DISPLAY QT_QPA_PLATFORM=offscreen $E2E_LOCALE \
        LD_PRELOAD=$lib FAKETIME="@$E2E_TODAY" DONT_FAKE_MONOTONIC=1 \
        ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" \
        XDG_CONFIG_HOME="$XDG_CONFIG_HOME" "$renderer" "$REFERENCE" >"$E2E_WORK/reference.log" 2>&1 ||
        fail "the off-screen renderer failed: $(tail -3 "$E2E_WORK/reference.log")"
}

# Whether a box (WxH) of one picture at (X1, Y1) has the pixels of another's
# at (X2, Y2).
same_pixels()
{
    local a=$1 x1=$2 y1=$3 b=$4 x2=$5 y2=$6 size=$7
    [[ "$(convert "$a" -crop "$size+$x1+$y1" +repage -depth 8 rgb:- | md5sum)" == \
        "$(convert "$b" -crop "$size+$x2+$y2" +repage -depth 8 rgb:- | md5sum)" ]]
}
