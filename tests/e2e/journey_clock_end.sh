#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The clock runs past 31.12.9999 while the program is open: "Сегодня" and ">"
# stay on 31.12.9999, and "Печать" opens the preview on December 9999 (not on
# a January of the year 10000), whose sheet is the one the command line writes
# for that month.
source "$(dirname "$0")/lib.sh"
APP=${1:?usage: $0 path/to/biorhythms}

e2e_init clock_end
export E2E_HOME=$E2E_WORK/home
DOCS=$E2E_HOME/Documents
mkdir -p "$DOCS"
# Two seconds before the year 10000 on the program's clock, which runs on.
E2E_TODAY="9999-12-31 23:59:58"
start_x
start_app "$APP"
STARTED=$SECONDS
wait_window MAIN find_window_matching "Биоритмы  *"
# The curves are there (on this day the blue one crosses the centre line
# where the usual check looks for black).
chart_drawn()
{
    (($(count_colour "$1" "#008000" "$CHART_BOX") > 100)) || return 1
    (($(count_colour "$1" "#0000FF" "$CHART_BOX") > 100)) || return 1
}
wait_picture first "$MAIN" first chart_drawn

# The program's clock is now past midnight.
while ((SECONDS - STARTED < 4)); do sleep 0.2; done
click_today "$MAIN"
wait_picture today "$MAIN" today chart_drawn

# ">" on the last day changes nothing; "<" does, and ">" comes back.
click_next_day "$MAIN"
wait_picture next "$MAIN" next chart_drawn
pictures_differ "$today" "$next" "$SURFACE_BOX" && fail "\">\" moved the chart past 31.12.9999"
log "ok: \">\" stays on the last day"
click_prev_day "$MAIN"
wait_picture prev "$MAIN" prev chart_drawn
pictures_differ "$today" "$prev" "$SURFACE_BOX" || fail "\"<\" did not move the chart"
click_next_day "$MAIN"
wait_picture back "$MAIN" back chart_drawn
pictures_differ "$today" "$back" "$SURFACE_BOX" && fail "\"<\" then \">\" did not come back to 31.12.9999"
log "ok: \"<\" then \">\" comes back to the last day"

click_print "$MAIN"
wait_window PREVIEW find_window_titled "Предпросмотр и Печать"
sheet_composed()
{
    local shot=$1
    (($(count_colour "$shot" "#FF0000") > 150)) || return 1
    (($(count_colour "$shot" "#FFFF00") > 1000)) || return 1
}
wait_picture sheet "$PREVIEW" sheet sheet_composed
sleep 1.5                                  # the opening animation ends

# The sheet as a PNG: its proposed name says which month the preview opened.
xdotool windowsize "$PREVIEW" 560 412
sleep 0.5
PANEL_Y=$((412 - 36))
# The printer box at (364, 8) of the bottom panel, 169 wide; "Файл PNG…" ends its list.
click_at "$PREVIEW" $((364 + 169 - 8)) $((PANEL_Y + 8 + 10))
sleep 0.4
xdotool key End
sleep 0.1
xdotool key Return
sleep 0.4
click_box "$PREVIEW" 104 "$PANEL_Y" 50 34          # "Печать"
wait_window DIALOG find_window_titled "Сохранить лист в файл PNG"
keys "$DIALOG" Return
wait_window_gone "$DIALOG"
PNG="$DOCS/Биоритмы $DEFAULT_NAME Декабрь 9999.png"
wait_for "the PNG file of December 9999 (documents folder: $(ls "$DOCS" | tr '\n' ' '))" "$E2E_TIMEOUT" test -s "$PNG"
log "ok: the preview opened on December 9999"
env LC_ALL=C.UTF-8 HOME="$E2E_HOME" XDG_CONFIG_HOME="$XDG_CONFIG_HOME" \
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" \
    "$APP" --sheet 9999-12 --output "$E2E_WORK/cli.png" >"$E2E_WORK/cli.log" 2>&1 ||
    fail "the command line's sheet failed: $(cat "$E2E_WORK/cli.log")"
pictures_differ "$PNG" "$E2E_WORK/cli.png" && fail "the preview's December 9999 is not the command line's"
log "ok: the preview's sheet is the command line's December 9999"

wm_close "$PREVIEW"
wait_window_gone "$PREVIEW"
wm_close "$MAIN"
wait_app_exit
expect_eq "exit status" "$APP_STATUS" 0
passed
