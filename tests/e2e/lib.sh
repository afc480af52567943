# SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# Helpers for the end-to-end journeys: a virtual X server with a window
# manager, the program under a fixed "today" and its own settings folder, a
# user's mouse and keyboard (xdotool), screenshots and pixel checks.
#
# A journey sources this file, then calls start_x, start_app, and the helpers
# below. Everything started here is killed by its process id when the journey
# ends, whatever the way it ends. Failures go through fail(), which keeps the
# journey's folder (screenshots, logs) and names it.

set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/settings_ini.sh"

E2E_TODAY=${E2E_TODAY:-2026-12-16 12:00:00}
E2E_TIMEOUT=${E2E_TIMEOUT:-20}          # seconds one wait may take
E2E_BUDGET=${E2E_BUDGET:-75}            # seconds the whole journey may take
E2E_SCREEN=${E2E_SCREEN:-1280x1024}     # size of the virtual screen

E2E_PIDS=()          # processes we started, killed in reverse order
APP_PID=
APP_STATUS=
E2E_START=$SECONDS

# The journey's folder: settings, screenshots and logs. Given by the test
# (E2E_WORK) or made fresh.
e2e_init()
{
    local name=$1
    if [[ -n "${E2E_WORK:-}" ]]; then
        rm -rf "$E2E_WORK"
        mkdir -p "$E2E_WORK"
    else
        E2E_WORK=$(mktemp -d "/tmp/e2e-$name.XXXXXX")
    fi
    export XDG_CONFIG_HOME=$E2E_WORK/config
    mkdir -p "$XDG_CONFIG_HOME" "$E2E_WORK/shots"
    SETTINGS=$XDG_CONFIG_HOME/biorhythms/MY11.INI
    trap e2e_cleanup EXIT
    trap 'fail "interrupted"' INT TERM
    # A watchdog that ends a journey stuck in something we do not poll.
    ( sleep "$E2E_BUDGET"; kill -TERM $$ 2>/dev/null ) >/dev/null 2>&1 &
    E2E_WATCHDOG=$!
}

log() { printf '[%3ds] %s\n' $((SECONDS - E2E_START)) "$*" >&2; }

fail()
{
    log "FAIL: $*"
    if [[ -n "${DISPLAY:-}" ]]; then
        xwd -root -silent 2>/dev/null | convert xwd:- "png:$E2E_WORK/shots/failure-root.png" 2>/dev/null || true
    fi
    log "screenshots and logs kept in $E2E_WORK"
    exit 1
}

# A fault that does not stop the journey: reported, and the journey fails at
# its end.
E2E_LATER=()
fail_later()
{
    log "FAIL (continuing): $*"
    E2E_LATER+=("$*")
}

# The end of a journey.
passed()
{
    if ((${#E2E_LATER[@]})); then
        fail "${#E2E_LATER[@]} check(s) failed: $(printf '%s; ' "${E2E_LATER[@]}")"
    fi
    log "passed"
}

skip() { echo "SKIP: $*" >&2; exit 77; }

e2e_cleanup()
{
    local rc=$?
    trap - EXIT INT TERM
    [[ -n "${E2E_WATCHDOG:-}" ]] && kill "$E2E_WATCHDOG" 2>/dev/null
    local i
    for ((i = ${#E2E_PIDS[@]} - 1; i >= 0; i--)); do
        kill "${E2E_PIDS[i]}" 2>/dev/null || true
    done
    for ((i = ${#E2E_PIDS[@]} - 1; i >= 0; i--)); do
        # Give each a moment, then make sure.
        local n
        for n in 1 2 3 4 5 6 7 8 9 10; do
            kill -0 "${E2E_PIDS[i]}" 2>/dev/null || break
            sleep 0.1
        done
        kill -KILL "${E2E_PIDS[i]}" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    if ((rc == 0)) && [[ -z "${E2E_KEEP:-}" ]]; then
        rm -rf "$E2E_WORK/shots"
    fi
    exit "$rc"
}

remember_pid() { E2E_PIDS+=("$1"); }

# Polls a command until it succeeds; fails the journey after E2E_TIMEOUT
# seconds (or the given number) with the given description.
wait_for()
{
    local what=$1 timeout=$2
    shift 2
    local deadline=$((SECONDS + timeout))
    while ! "$@" >/dev/null 2>&1; do
        ((SECONDS < deadline)) || fail "timed out after ${timeout}s waiting for $what"
        sleep 0.1
    done
}

need_x_tools()
{
    command -v Xvfb >/dev/null || skip "Xvfb is not installed"
    local t
    for t in openbox xdotool wmctrl xwd convert xprop xclip; do
        command -v "$t" >/dev/null || fail "$t is not installed (scripts/setup.sh installs it)"
    done
}

# A virtual screen of E2E_SCREEN (1280 x 1024) at 96 dpi on the first free
# display (the server picks it), and openbox on it.
start_x()
{
    need_x_tools
    start_xvfb
    # A Russian user's keyboard: Latin and Cyrillic groups. Without Cyrillic
    # in the keymap xdotool would rebind a spare key for a moment to press
    # Alt+З, and the program may read the keymap back after it is undone.
    setxkbmap -display "$DISPLAY" -layout us,ru || fail "setxkbmap could not set the us,ru layouts"
    # Openbox names itself on the root window before it has finished starting;
    # a window mapped in between was now and then never shown. It runs the
    # --startup command once it is ready.
    local ready=$E2E_WORK/openbox.ready
    rm -f "$ready"
    openbox --sm-disable --startup "touch '$ready'" >"$E2E_WORK/openbox.log" 2>&1 &
    remember_pid $!
    wait_for "openbox" "$E2E_TIMEOUT" test -e "$ready"
    wait_for "openbox's window manager check" "$E2E_TIMEOUT" wmctrl -m
    log "X server $DISPLAY with openbox"
}

# The virtual screen alone, no window manager: DISPLAY names it.
start_xvfb()
{
    local fdfile=$E2E_WORK/display
    : >"$fdfile"
    Xvfb -displayfd 3 -screen 0 "${E2E_SCREEN}x24" -dpi 96 -nolisten tcp -noreset \
        3>"$fdfile" >"$E2E_WORK/xvfb.log" 2>&1 &
    remember_pid $!
    local deadline=$((SECONDS + E2E_TIMEOUT))
    while [[ ! -s "$fdfile" ]] || ! grep -q $'\n' "$fdfile" 2>/dev/null; do
        kill -0 "${E2E_PIDS[-1]}" 2>/dev/null || fail "Xvfb did not start: $(tail -3 "$E2E_WORK/xvfb.log")"
        ((SECONDS < deadline)) || fail "Xvfb did not report its display"
        sleep 0.05
    done
    export DISPLAY=:$(head -1 "$fdfile")
    unset WAYLAND_DISPLAY
    wait_for "the X server on $DISPLAY" "$E2E_TIMEOUT" xprop -root -display "$DISPLAY"
}

# Starts the program with today fixed, on the X server, with its settings
# folder in the journey's folder. APP_PID names it.
start_app()
{
    local app=$1
    [[ -x "$app" ]] || fail "no program at $app"
    # libfaketime preloaded rather than the faketime wrapper, which would sit
    # between us and the program's process id. The clock starts at today and
    # runs on; the monotonic clock that drives timers stays real.
    local lib
    lib=$(ls /usr/lib/*/faketime/libfaketime.so.1 2>/dev/null | head -1)
    [[ -n "$lib" ]] || fail "libfaketime is not installed (package faketime)"
    # E2E_RUN_AS: a command prefix that runs the program as another user
    # (setpriv execs, so the process id stays the program's).
    # shellcheck disable=SC2086
    $E2E_RUN_AS env -u LANGUAGE -u LC_MESSAGES -u LC_ALL QT_QPA_PLATFORM="$E2E_PLATFORM" $E2E_LOCALE \
        LD_PRELOAD=$lib FAKETIME="@$E2E_TODAY" DONT_FAKE_MONOTONIC=1 \
        ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" \
        XDG_CONFIG_HOME="$XDG_CONFIG_HOME" HOME="${E2E_HOME:-$HOME}" \
        "$app" >>"$E2E_WORK/app.log" 2>&1 &
    APP_PID=$!
    APP_STATUS=
    remember_pid "$APP_PID"
    log "started $(basename "$app") (pid $APP_PID), today $E2E_TODAY"
}

E2E_RUN_AS=
# The program's locale: Russian in UTF-8, whatever the caller's; a journey of
# another language sets its own (LANG=en_US.UTF-8).
E2E_LOCALE="LC_ALL=C.UTF-8 LANG=C.UTF-8"
# The Qt platform the program runs on: the X server unless a journey says.
E2E_PLATFORM=xcb

# The accessibility tools a screen reader uses: the bus launcher and the
# system's interpreter, with which Debian's python3-pyatspi lives (not
# whatever python3 comes first on the path).
BUS_LAUNCHER=${BUS_LAUNCHER:-/usr/libexec/at-spi-bus-launcher}
PY=/usr/bin/python3
[[ -x "$PY" ]] || PY=python3

# A session bus of our own with its accessibility bus, and the switch a
# screen reader turns on, so that neither the user's screen reader nor the
# user's accessibility settings take part.
start_accessibility_bus()
{
    : >"$E2E_WORK/bus-address"
    dbus-daemon --session --nofork --print-address=3 3>"$E2E_WORK/bus-address" \
        >"$E2E_WORK/dbus.log" 2>&1 &
    remember_pid $!
    wait_for "the session bus" "$E2E_TIMEOUT" grep -q . "$E2E_WORK/bus-address"
    export DBUS_SESSION_BUS_ADDRESS
    DBUS_SESSION_BUS_ADDRESS=$(head -1 "$E2E_WORK/bus-address")
    unset AT_SPI_BUS_ADDRESS

    "$BUS_LAUNCHER" --launch-immediately >"$E2E_WORK/at-spi-bus.log" 2>&1 &
    remember_pid $!
    a11y_bus_up()
    {
        dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress |
            grep -q 'string "'
    }
    wait_for "the accessibility bus" "$E2E_TIMEOUT" a11y_bus_up
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:ScreenReaderEnabled \
        variant:boolean:true >/dev/null || fail "cannot turn the screen reader switch on"
    log "accessibility bus up, screen reader switch on"
}

app_running() { kill -0 "$APP_PID" 2>/dev/null; }

# Ends the program the hard way (when closing is what cannot succeed).
kill_app()
{
    kill -TERM "$APP_PID" 2>/dev/null || true
    wait_app_exit
}

# Waits until the program has ended and keeps its exit status in APP_STATUS.
wait_app_exit()
{
    local timeout=${1:-$E2E_TIMEOUT}
    local deadline=$((SECONDS + timeout))
    while app_running; do
        ((SECONDS < deadline)) || fail "the program did not end within ${timeout}s"
        sleep 0.1
    done
    set +e
    wait "$APP_PID"
    APP_STATUS=$?
    set -e
    log "program ended with status $APP_STATUS"
}

# The visible windows of the program, one id a line.
app_windows()
{
    xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null || true
}

window_title()
{
    xprop -id "$1" -notype _NET_WM_NAME 2>/dev/null |
        sed -n 's/^_NET_WM_NAME = "\(.*\)"$/\1/p' | sed 's/\\"/"/g'
}

# Client size as "W H".
window_size()
{
    local WIDTH HEIGHT X Y SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$1")"
    echo "$WIDTH $HEIGHT"
}

# The program's visible window whose title is exactly the given text.
find_window_titled()
{
    local want=$1 w
    for w in $(app_windows); do
        if [[ "$(window_title "$w")" == "$want" ]]; then
            echo "$w"
            return 0
        fi
    done
    return 1
}

# The program's visible window whose title matches the pattern (bash glob).
find_window_matching()
{
    local pattern=$1 w
    for w in $(app_windows); do
        # shellcheck disable=SC2053
        if [[ "$(window_title "$w")" == $pattern ]]; then
            echo "$w"
            return 0
        fi
    done
    return 1
}

# The program's visible window of the given client size.
find_window_sized()
{
    local want="$1 $2" w
    for w in $(app_windows); do
        if [[ "$(window_size "$w")" == "$want" ]]; then
            echo "$w"
            return 0
        fi
    done
    return 1
}

# wait_window <variable> <finder> <args...>: polls the finder until it names
# a window and puts the id in the variable.
wait_window()
{
    local __var=$1
    shift
    local __deadline=$((SECONDS + E2E_TIMEOUT)) __id
    while :; do
        app_running || fail "the program ended while waiting for a window ($*); log: $(tail -5 "$E2E_WORK/app.log")"
        if __id=$("$@") && [[ -n "$__id" ]]; then
            printf -v "$__var" '%s' "$__id"
            return 0
        fi
        ((SECONDS < __deadline)) || fail "no window ($*) within ${E2E_TIMEOUT}s; windows: $(for w in $(app_windows); do printf '%s "%s" ' "$w" "$(window_title "$w")"; done)"
        sleep 0.1
    done
}

# Waits until no visible window of the program has the given title.
wait_window_gone()
{
    local id=$1 deadline=$((SECONDS + E2E_TIMEOUT))
    while xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null | grep -qx "$id"; do
        ((SECONDS < deadline)) || fail "window $id still shown after ${E2E_TIMEOUT}s"
        sleep 0.1
    done
}

# Mouse and keyboard, in a window's client coordinates.
click_at()
{
    local win=$1 x=$2 y=$3 button=${4:-1}
    xdotool mousemove --window "$win" "$x" "$y" sleep 0.05 click "$button"
    sleep 0.15
}

# Clicks the centre of a control given by its box (x, y, w, h).
click_box()
{
    local win=$1 x=$2 y=$3 w=$4 h=$5 button=${6:-1}
    click_at "$win" $((x + w / 2)) $((y + h / 2)) "$button"
}

keys()
{
    local win=$1
    shift
    xdotool windowfocus --sync "$win" 2>/dev/null || true
    local k
    for k in "$@"; do
        xdotool key --clearmodifiers "$k"
        sleep 0.08
    done
    sleep 0.1
}

# One key (such as ctrl+p) on a window that it closes, released afterwards:
# otherwise it stays down and repeats into the next window.
keys_then_release()
{
    keys "$1" "$2"
    xdotool keyup ${2//+/ }
}

# Presses keys with the Russian layout active, as a Russian user does for a
# mnemonic such as Alt+З. The group stays locked around the key press, so the
# program never has to read a changed keymap back in time.
russian_keys()
{
    xkb_lock_group 1
    keys "$@"
    xkb_lock_group 0
}

xkb_lock_group()
{
    /usr/bin/python3 - "$1" <<'PY' || fail "could not switch the keyboard group"
import ctypes, sys
x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
display = x11.XOpenDisplay(None)
if not display:
    sys.exit(1)
USE_CORE_KBD = 0x100
x11.XkbLockGroup(ctypes.c_void_p(display), USE_CORE_KBD, int(sys.argv[1]))
x11.XSync(ctypes.c_void_p(display), 0)
x11.XCloseDisplay(ctypes.c_void_p(display))
PY
    sleep 0.2
}

type_text()
{
    xdotool type --delay 30 "$1"
    sleep 0.1
}

# Replaces the focused field's text by pasting: xdotool types letters that are
# not on the keyboard by remapping a key for each, and under load the program
# may read a key after its mapping has changed again.
paste_text()
{
    printf '%s' "$1" | xclip -selection clipboard -i >/dev/null 2>&1
    xdotool key --clearmodifiers ctrl+a
    sleep 0.08
    xdotool key --clearmodifiers ctrl+v
    sleep 0.2
}

# The window manager's close: what the title bar's close box does.
wm_close() { wmctrl -i -c "$1"; }

# Screenshots: a window's client area as PNG. Each shot is kept (on failure)
# under a numbered name.
screenshot()
{
    local win=$1 name=$2
    # Called inside $(...): the step counter lives in a file.
    local step file
    step=$(($(cat "$E2E_WORK/.step" 2>/dev/null || echo 0) + 1))
    echo "$step" >"$E2E_WORK/.step"
    file=$E2E_WORK/shots/$(printf '%02d' "$step")-$name.png
    xwd -id "$win" -silent | convert xwd:- "png:$file" || fail "screenshot of $win failed"
    echo "$file"
}

# Colour of one pixel as #RRGGBB.
pixel()
{
    convert "$1" -crop "1x1+$2+$3" +repage -depth 8 txt:- |
        sed -n '2s/.*\(#[0-9A-F]\{6\}\).*/\1/p'
}

# Number of pixels of one colour (#RRGGBB) in the picture, or in the box
# "WxH+X+Y" of it.
count_colour()
{
    local file=$1 colour=$2 box=${3:-}
    local crop=()
    [[ -n "$box" ]] && crop=(-crop "$box" +repage)
    local n
    # Difference to a plane of the colour: zero exactly where it is.
    n=$(convert "$file" "${crop[@]}" \( +clone -fill "$colour" -colorize 100 \) \
        -compose difference -composite -colorspace gray -threshold 0 -negate \
        -format '%[fx:round(mean*w*h)]' info:) || fail "cannot read $file"
    echo "$n"
}

# Whether two pictures differ within a box (or anywhere).
pictures_differ()
{
    local a=$1 b=$2 box=${3:-}
    local crop=()
    [[ -n "$box" ]] && crop=(-crop "$box" +repage)
    local ca cb
    ca=$(convert "$a" "${crop[@]}" -depth 8 rgb:- | md5sum)
    cb=$(convert "$b" "${crop[@]}" -depth 8 rgb:- | md5sum)
    [[ "$ca" != "$cb" ]]
}

# Polls until the window's picture satisfies a check: wait_picture <var> <win>
# <name> <check-function> [args]; the check gets the screenshot file first.
wait_picture()
{
    local __var=$1 win=$2 name=$3 check=$4
    shift 4
    local __deadline=$((SECONDS + E2E_TIMEOUT)) __shot
    while :; do
        __shot=$(screenshot "$win" "$name")
        if "$check" "$__shot" "$@"; then
            printf -v "$__var" '%s' "$__shot"
            return 0
        fi
        ((SECONDS < __deadline)) || fail "the picture of $name never passed $check (last: $__shot)"
        sleep 0.2
    done
}

expect_eq()
{
    local what=$1 got=$2 want=$3
    [[ "$got" == "$want" ]] || fail "$what: got '$got', expected '$want'"
    log "ok: $what = '$got'"
}

expect_eq_later()
{
    local what=$1 got=$2 want=$3
    if [[ "$got" == "$want" ]]; then
        log "ok: $what = '$got'"
    else
        fail_later "$what: got '$got', expected '$want'"
    fi
}

expect_ge()
{
    local what=$1 got=$2 min=$3
    ((got >= min)) || fail "$what: got $got, expected at least $min"
    log "ok: $what = $got (>= $min)"
}

# Value of a key in the settings file, as a user would read it (first wins,
# names without regard to case).
ini_value()
{
    local file=$1 section=$2 key=$3
    awk -v s="$section" -v k="$key" '
        BEGIN { s = tolower(s); k = tolower(k) }
        { sub(/\r$/, "") }
        /^[ \t]*\[/ { line = $0; gsub(/^[ \t]*\[|\][ \t]*$/, "", line); cur = tolower(line); next }
        cur == s {
            i = index($0, "="); if (i == 0) next
            name = substr($0, 1, i - 1); gsub(/^[ \t]+|[ \t]+$/, "", name)
            if (tolower(name) == k && !done) { v = substr($0, i + 1); gsub(/^[ \t]+|[ \t]+$/, "", v); print v; done = 1 }
        }' "$file"
}

# Writes the journey's settings file: settings_ini's arguments.
write_settings()
{
    mkdir -p "$(dirname "$SETTINGS")"
    settings_ini "$@" >"$SETTINGS"
}

expect_ini()
{
    local section=$1 key=$2 want=$3
    [[ -f "$SETTINGS" ]] || fail "no settings file at $SETTINGS"
    expect_eq "$section/$key" "$(ini_value "$SETTINGS" "$section" "$key")" "$want"
}

# The name the program gives a person when the settings file names none.
DEFAULT_NAME="Иван Петров"

# Geometry of the main window (client coordinates); the panel is the bottom
# 117 pixels of the 353 x 285 client area, the three strips above it.
MAIN_W=353
MAIN_H=285
PANEL_TOP=$((MAIN_H - 117))
CHART_TOP=21                   # below the header strip
CHART_H=128
STRIP_TOP=$((CHART_TOP + CHART_H))
CENTRE_X=175                   # DaysShown 7 x DayWidth 25
DAY_W=25
CHART_BOX=${MAIN_W}x${CHART_H}+0+${CHART_TOP}
STRIP_BOX=${MAIN_W}x19+0+${STRIP_TOP}

# Panel controls: x y w h within the panel.
panel_click() { click_box "$1" "$2" $((PANEL_TOP + $3)) "$4" "$5" "${6:-1}"; }
click_next_day()  { panel_click "$1" 219 39 23 22; }      # ">"
click_prev_day()  { panel_click "$1" 121 39 23 22; }      # "<"
click_today()     { panel_click "$1" 144 39 75 22; }      # "Сегодня"
click_add_person(){ panel_click "$1" 104 18 17 17; }      # "+"
click_print()     { panel_click "$1" 264 37 57 31; }      # "Печать"
click_about()     { panel_click "$1" 310 29 25 24; }      # "?"
# The rating images, as boxes of the picture.
FACE_BOXES=("30x30+22+$((PANEL_TOP + 82))" "30x30+111+$((PANEL_TOP + 82))" "30x30+214+$((PANEL_TOP + 82))")

# The chart is drawn: centre line, red ticks on it, the three curves.
chart_painted()
{
    local shot=$1
    [[ "$(pixel "$shot" $CENTRE_X $((CHART_TOP + 5)))" == "#000000" ]] || return 1
    [[ "$(pixel "$shot" $((CENTRE_X - 2)) $CHART_TOP)" == "#FF0000" ]] || return 1
    (($(count_colour "$shot" "#008000" "$CHART_BOX") > 100)) || return 1
    (($(count_colour "$shot" "#0000FF" "$CHART_BOX") > 100)) || return 1
}

# What the user sees of the chart and the ratings on a painted main window.
check_main_picture()
{
    local shot=$1
    # The centre line: column 175 of the chart, black but where a curve crosses.
    local black
    black=$(count_colour "$shot" "#000000" "1x$((CHART_H - 1))+$CENTRE_X+$CHART_TOP")
    expect_ge "black pixels of the centre line" "$black" $((CHART_H - 1 - 10 - 8))
    # Red ticks every Round(128 / 10) = 13 rows, five pixels wide (a curve
    # drawn later may cover a pixel or two of one).
    local y
    for ((y = 0; y <= CHART_H - 1; y += 13)); do
        expect_ge "red pixels of the tick at chart row $y" \
            "$(count_colour "$shot" "#FF0000" "5x1+$((CENTRE_X - 2))+$((CHART_TOP + y))")" 3
    done
    # and nowhere else on the centre line's neighbours but where red crosses
    expect_eq "red pixels beside the centre line between ticks" \
        "$(count_colour "$shot" "#FF0000" "1x12+$((CENTRE_X - 2))+$((CHART_TOP + 1))")" 0
    # The horizontal axis on row 64 of the chart.
    expect_ge "black pixels of the axis" \
        "$(count_colour "$shot" "#000000" "${MAIN_W}x1+0+$((CHART_TOP + 64))")" $((MAIN_W - 12))
    # The three curves, each about one pixel per column.
    expect_ge "red curve pixels" "$(count_colour "$shot" "#FF0000" "$CHART_BOX")" $((MAIN_W - 30 + 40))
    expect_ge "green curve pixels" "$(count_colour "$shot" "#008000" "$CHART_BOX")" $((MAIN_W - 30))
    expect_ge "blue curve pixels" "$(count_colour "$shot" "#0000FF" "$CHART_BOX")" $((MAIN_W - 30))
    # Three faces in the rating row.
    local box
    for box in "${FACE_BOXES[@]}"; do
        expect_ge "yellow of the face at $box" "$(count_colour "$shot" "#FFFF00" "$box")" 50
    done
}

# The day slots (0 = leftmost day column) whose weekday caption is red, that
# is the Sundays in view, as "4 11".
sunday_slots()
{
    convert "$1" -crop "$STRIP_BOX" +repage \
        -fill black +opaque "#FF0000" -fill white -opaque "#FF0000" \
        -scale "${MAIN_W}x1!" -depth 8 txt:- |
        awk -F'[,:() ]+' -v w=$DAY_W -v off=$((DAY_W / 2)) '
            NR > 1 && $3 > 0 && $1 >= off { s = int(($1 - off) / w); if (!(s in seen)) { seen[s] = 1; out = out (out == "" ? "" : " ") s } }
            END { print out }'
}

# The three strips and the chart, without the panel: what the date changes.
SURFACE_BOX=${MAIN_W}x${PANEL_TOP}+0+0

# Right click on the chart, then keys in the pop-up menu.
popup_menu()
{
    local win=$1
    shift
    click_at "$win" 60 $((CHART_TOP + 30)) 3
    sleep 0.3
    local k
    for k in "$@"; do
        xdotool key "$k"
        sleep 0.1
    done
    sleep 0.3
}

# Where a window really is: its client's top-left corner on the screen, its
# client size and the frame extents the window manager published, as
# "X Y W H LEFT RIGHT TOP BOTTOM".
window_placement()
{
    local win=$1 x y w h extents
    read -r x y w h < <(xwininfo -id "$win" | awk -F: '
        /Absolute upper-left X/ { x = $2 } /Absolute upper-left Y/ { y = $2 }
        /^ *Width/ { w = $2 } /^ *Height/ { h = $2 }
        END { print x + 0, y + 0, w + 0, h + 0 }')
    extents=$(xprop -id "$win" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ,)
    [[ -n "$extents" ]] || extents="0 0 0 0"
    echo "$x $y $w $h $extents"
}

# A visible window of the program other than the ones named.
find_window_sized_not()
{
    local w
    for w in $(app_windows); do
        local known=0 k
        for k in "$@"; do [[ "$w" == "$k" ]] && known=1; done
        ((known)) || { echo "$w"; return 0; }
    done
    return 1
}
