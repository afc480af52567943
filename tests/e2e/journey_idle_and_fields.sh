#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
#
# What the user meets on a real desktop without touching the program, and
# with the mouse over its fields. The window's class is the desktop entry's
# "biorhythms". Left alone, the title bar's icon shows a
# new face every 700 ms, in its order. A wheel turned over a date or number
# field that has no keyboard focus changes nothing, and a click on a date
# field's frame steps no date: neither the chart nor the saved birth date
# moves.
source "$(dirname "$0")/lib.sh"
APP=${1:?usage: $0 path/to/biorhythms}

e2e_init idle_and_fields
start_x
write_settings "15.06.1976 Иван"
# The mouse rests away from where the window will be.
xdotool mousemove 5 5
start_app "$APP"
wait_window MAIN find_window_titled "Биоритмы  Иван (15.06.1976)"
wait_picture today "$MAIN" today chart_painted
expect_eq "Sundays in view today" "$(sunday_slots "$today")" "4 11"
# The window class that the desktop entry's StartupWMClass names.
expect_eq_later "window class" "$(xprop -id "$MAIN" WM_CLASS)" 'WM_CLASS(STRING) = "biorhythms", "biorhythms"'

# --- The icon, with nobody touching anything: the property on the window as
# the window manager reads it, sampled every 50 ms until six changes have
# been seen, for at most 8 s. Six changes take 4.2 s at 700 ms a face; the
# rest is room for a loaded machine, where the first xprop alone can take a
# good part of a period. The pace itself is held by the gaps below.
icon_hash() { xprop -id "$MAIN" _NET_WM_ICON 2>/dev/null | md5sum | cut -c1-8; }
faces=() times=()
last=$(icon_hash)
start_ms=$(date +%s%3N)
while ((${#faces[@]} < 6 && $(date +%s%3N) - start_ms < 8000)); do
    now=$(icon_hash)
    if [[ "$now" != "$last" ]]; then
        faces+=("$now")
        times+=($(($(date +%s%3N) - start_ms)))
        last=$now
    fi
    sleep 0.05
done
log "icon changes at ${times[*]:-none} ms"
# A face every 700 ms (give or take a busy machine), none skipped.
((${#faces[@]} >= 6)) || fail_later "the icon changed ${#faces[@]} times in 8 s without input"
for ((i = 1; i < ${#times[@]}; i++)); do
    gap=$((times[i] - times[i - 1]))
    ((gap >= 300 && gap <= 1300)) || fail_later "icon change $i came ${gap} ms after the one before"
done
# Five faces in turn: the sixth change shows the first again, and the five
# between are all different.
if ((${#faces[@]} >= 6)); then
    expect_eq_later "face after five steps" "${faces[5]}" "${faces[0]}"
    expect_eq_later "different faces in five steps" "$(printf '%s\n' "${faces[@]:0:5}" | sort -u | wc -l)" 5
fi

# --- Fields without the focus: a wheel over them does nothing. The boxes, in
# client coordinates: the birth date (11, 215) 79 x 20, the current date
# (144, 184) 89 x 21, the days shown (272, 184) 41 x 22.
wheel_at()
{
    local x=$1 y=$2 notches=$3
    xdotool mousemove --window "$MAIN" "$x" "$y" sleep 0.1
    for ((n = 0; n < notches; n++)); do
        xdotool click 4
        sleep 0.1
    done
    sleep 0.3
}
wheel_at 30 225 2     # the birth date's day
wheel_at 160 194 2    # the current date's day
wheel_at 285 195 2    # the days shown
xdotool mousemove 5 5
sleep 0.3
expect_eq_later "title after the wheel over unfocused fields" "$(window_title "$MAIN")" "Биоритмы  Иван (15.06.1976)"
wheeled=$(screenshot "$MAIN" wheeled)
pictures_differ "$today" "$wheeled" "$SURFACE_BOX" && fail_later "the chart changed under the wheel"

# --- Clicks on a date field's frame: the current date's top edge, the birth
# date's left and bottom edges. Each is judged against what was shown before it.
for point in "200 184" "12 225" "50 234"; do
    read -r x y <<<"$point"
    title=$(window_title "$MAIN")
    xdotool mousemove 5 5
    sleep 0.2
    before=$(screenshot "$MAIN" before-click)
    click_at "$MAIN" "$x" "$y"
    expect_eq_later "title after a click at ($x, $y)" "$(window_title "$MAIN")" "$title"
    xdotool mousemove 5 5
    sleep 0.3
    after=$(screenshot "$MAIN" after-click)
    pictures_differ "$before" "$after" "$CHART_BOX" && fail_later "the chart changed after a click at ($x, $y)"
done

wm_close "$MAIN"
wait_app_exit
expect_eq "exit status" "$APP_STATUS" 0
expect_ini Fio Birth1 15.06.1976
passed
