#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
#
# What only a real desktop shows. Closing the pop-up menu over the chart
# uncovers it, but that is no repaint: the date stays three days ahead and
# the faces stay until the next rating. The about box opens centred over the
# main window's frame where the window manager has it at that moment, even
# when the window moved while the program was busy; the persons editor is
# centred by the frame it really gets.
source "$(dirname "$0")/lib.sh"
APP=${1:?usage: $0 path/to/biorhythms}

e2e_init popups_and_frames
start_x
start_app "$APP"
wait_window MAIN find_window_matching "Биоритмы  *"
wait_picture today "$MAIN" today chart_painted
expect_eq "Sundays in view today" "$(sunday_slots "$today")" "4 11"

for i in 1 2 3; do click_next_day "$MAIN"; done
ahead=$(screenshot "$MAIN" ahead)
expect_eq "Sundays in view three days ahead" "$(sunday_slots "$ahead")" "1 8"

# "Стандартный алгоритм", already checked: the menu closes over the chart and
# nothing changes.
popup_menu "$MAIN" Up Up Up Up Return
sleep 0.5
same=$(screenshot "$MAIN" standard-again)
expect_eq_later "Sundays after choosing the checked algorithm" "$(sunday_slots "$same")" "1 8"
pictures_differ "$ahead" "$same" "$SURFACE_BOX" && fail_later "the chart changed after the menu closed"

# "Более точный алгоритм": the chart changes at once, the faces do not, and
# the date stays.
popup_menu "$MAIN" Up Up Up Return
sleep 0.5
precise=$(screenshot "$MAIN" precise)
expect_eq_later "Sundays after choosing the precise algorithm" "$(sunday_slots "$precise")" "1 8"
pictures_differ "$ahead" "$precise" "$CHART_BOX" || fail_later "the chart did not change with the algorithm"
for box in "${FACE_BOXES[@]}"; do
    pictures_differ "$ahead" "$precise" "$box" && fail_later "the face at $box changed with the algorithm"
done
log "checked: menus closing over the chart"

# Half of n rounded with halves to the even neighbour.
half_even() { local n=$1 k=$(($1 / 2)); ((n % 2 == 1 && k % 2 == 1)) && k=$((k + 1)); echo "$k"; }

# Where the about box belongs over the main window as it is now.
about_place()
{
    local x y w h l r t b
    read -r x y w h l r t b < <(window_placement "$MAIN")
    local ox=$((x - l)) oy=$((y - t)) ow=$((w + l + r)) oh=$((h + t + b))
    echo "$((ox + $(half_even "$ow") - 124)) $((oy + $(half_even "$oh") - 83))"
}

check_about_box()
{
    local what=$1 want=$2
    wait_window ABOUT find_window_sized 248 166
    local ax ay rest
    read -r ax ay rest < <(window_placement "$ABOUT")
    expect_eq_later "about box $what" "$ax $ay" "$want"
    click_box "$ABOUT" 112 132 20 18          # "X"
    wait_window_gone "$ABOUT"
}

want=$(about_place)
click_about "$MAIN"
check_about_box "over the main window" "$want"

# Uncovered by the about box, a window, the chart shows today again.
sleep 0.5
uncovered=$(screenshot "$MAIN" uncovered)
expect_eq "Sundays after the about box" "$(sunday_slots "$uncovered")" "4 11"

# The window manager moves the main window while the program is busy (here:
# stopped), after the user has clicked "?": the box opens over the window
# where it is when the box is made.
before=$(window_placement "$MAIN")
moved() { [[ "$(window_placement "$MAIN")" != "$before" ]]; }
kill -STOP "$APP_PID"
click_about "$MAIN"
wmctrl -i -r "$MAIN" -e 0,200,150,-1,-1
wait_for "the window manager to move the main window" "$E2E_TIMEOUT" moved
want=$(about_place)
kill -CONT "$APP_PID"
check_about_box "after the window moved" "$want"

# The persons editor is centred on the desktop by the outer size it really
# has: its client and the frame the window manager gives it.
click_add_person "$MAIN"
wait_window EDITOR find_window_titled " Личности"
sleep 0.5
read -r x y w h l r t b < <(window_placement "$EDITOR")
ow=$((w + l + r)) oh=$((h + t + b))
expect_eq_later "persons editor's frame centred on the desktop" "$((x - l)) $((y - t))" \
    "$((1279 / 2 - ow / 2)) $((1023 / 2 - oh / 2))"
wm_close "$EDITOR"
wait_window_gone "$EDITOR"

wm_close "$MAIN"
wait_app_exit
expect_eq "exit status" "$APP_STATUS" 0
passed
