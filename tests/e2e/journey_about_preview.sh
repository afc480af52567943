#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# The about box (its icon follows the application's, "X" closes it) and the
# preview window: it composes the month sheet by itself, the user switches
# the views and closes it with the window manager's close. The main window is
# back at its size and today afterwards.
source "$(dirname "$0")/lib.sh"
APP=${1:?usage: $0 path/to/biorhythms}

e2e_init about_preview
start_x
start_app "$APP"
wait_window MAIN find_window_matching "Биоритмы  *"
title=$(window_title "$MAIN")
wait_picture today "$MAIN" today chart_painted

# About box: borderless, 248 x 166, an elliptic outline, the animated icon.
click_about "$MAIN"
wait_window ABOUT find_window_sized 248 166
ICON_BOX=49x41+109+8
has_face() { (($(count_colour "$1" "#FFFF00" "$ICON_BOX") > 100)); }
wait_picture about1 "$ABOUT" about has_face
expect_ge "black of the outline at the left" "$(count_colour "$about1" "#000000" "1x40+1+63")" 1
expect_ge "black of the outline at the top" "$(count_colour "$about1" "#000000" "40x1+104+1")" 1
expect_eq "black just inside the outline" "$(count_colour "$about1" "#000000" "1x10+6+78")" 0
icon_changed() { has_face "$1" && pictures_differ "$about1" "$1" "$ICON_BOX"; }
wait_picture about2 "$ABOUT" about-later icon_changed
log "ok: the about box's icon changes"
click_box "$ABOUT" 112 132 20 18          # "X"
wait_window_gone "$ABOUT"
app_running || fail "the program ended with the about box"

# Preview: it builds the current month's sheet by itself.
click_print "$MAIN"
wait_window PREVIEW find_window_titled "Предпросмотр и Печать"
sheet_composed()
{
    local shot=$1
    (($(count_colour "$shot" "#FF0000") > 150)) || return 1
    (($(count_colour "$shot" "#008000") > 150)) || return 1
    (($(count_colour "$shot" "#0000FF") > 150)) || return 1
    (($(count_colour "$shot" "#FFFF00") > 1000)) || return 1
}
wait_picture sheet "$PREVIEW" sheet sheet_composed
expect_eq "preview client size" "$(window_size "$PREVIEW")" "370 412"
log "ok: the sheet is composed: curves and faces"
# Let the opening animation end, then take the "75%" view as it stands.
sleep 1.5
view75=$(screenshot "$PREVIEW" view-75)

# The view box lies on the bottom panel (36 high) at (160, 8), 53 wide.
choose_view()
{
    local key=$1
    click_at "$PREVIEW" $((160 + 53 - 8)) $((412 - 36 + 8 + 10))
    sleep 0.4
    xdotool key "$key"
    sleep 0.1
    xdotool key Return
    sleep 0.5
}
# A view choice shows another picture; without a printer it cannot size the
# copy and the error box reports it instead, the window staying open. The
# printers may come and go while the journey runs, so either outcome counts,
# but one of them must come.
view_outcome()
{
    local before=$1 name=$2 deadline=$((SECONDS + E2E_TIMEOUT)) shot
    while ((SECONDS < deadline)); do
        if BOX=$(find_window_sized_not "$MAIN" "$PREVIEW"); then
            sleep 0.5
            expect_eq "error box title" "$(window_title "$BOX")" "Биоритмы"
            keys "$BOX" Return
            wait_window_gone "$BOX"
            app_running || fail "the program ended after the error box"
            log "ok: $name: no printer, the error box reported it"
            VIEW_SHOT=
            return 0
        fi
        shot=$(screenshot "$PREVIEW" "$name")
        if pictures_differ "$before" "$shot" "350x370+0+0"; then
            log "ok: $name: the picture changed"
            VIEW_SHOT=$shot
            return 0
        fi
        sleep 0.2
    done
    fail "$name: neither a new picture nor an error box"
}
last=$view75
for step in "Down 50" "Up 75" "Up 100"; do
    set -- $step
    choose_view "$1"
    view_outcome "$last" "view-$2"
    last=${VIEW_SHOT:-$last}
done

wm_close "$PREVIEW"
wait_window_gone "$PREVIEW"
expect_eq "main window size after the preview" "$(window_size "$MAIN")" "$MAIN_W $MAIN_H"
expect_eq "title after the preview" "$(window_title "$MAIN")" "$title"
after=$(screenshot "$MAIN" after-preview)
pictures_differ "$today" "$after" "$SURFACE_BOX" && fail "after the preview the chart is not today's"
log "ok: the chart is today's again"

wm_close "$MAIN"
wait_app_exit
expect_eq "exit status" "$APP_STATUS" 0
[[ -f "$SETTINGS" ]] || fail "no settings file written"
passed
