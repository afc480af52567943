#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
#
# A 320 x 240 screen, smaller than the main window and the preview: each
# window centred on the desktop opens with its frame's top-left corner, and
# so its title bar, on the screen. The persons editor, which fits, opens
# whole on it.
E2E_SCREEN=320x240
source "$(dirname "$0")/lib.sh"
APP=${1:?usage: $0 path/to/biorhythms}

e2e_init small_screen
start_x
start_app "$APP"
wait_window MAIN find_window_matching "Биоритмы  *"

# The frame's box on the screen as "LEFT TOP RIGHT BOTTOM" (right and bottom
# exclusive).
frame_box()
{
    local x y w h l r t b
    read -r x y w h l r t b < <(window_placement "$1")
    echo "$((x - l)) $((y - t)) $((x + w + r)) $((y + h + b))"
}

# Let the window manager settle the frame first.
wait_for "the main window's frame" "$E2E_TIMEOUT" xprop -id "$MAIN" _NET_FRAME_EXTENTS
sleep 0.5
read -r left top _ < <(frame_box "$MAIN")
expect_eq_later "main window frame's top-left corner" "$left $top" "0 0"

# The persons editor, from the "+" button (on screen at the panel's top).
click_add_person "$MAIN"
wait_window EDITOR find_window_titled " Личности"
sleep 0.5
read -r left top right bottom < <(frame_box "$EDITOR")
((left >= 0 && top >= 0 && right <= 320 && bottom <= 240)) ||
    fail_later "the persons editor is not whole on the screen: $left $top $right $bottom"
log "persons editor frame: $left $top $right $bottom"
wm_close "$EDITOR"
wait_window_gone "$EDITOR"

# The preview, from the pop-up menu ("Печать", fifth from the end).
popup_menu "$MAIN" Up Up Up Up Up Return
wait_window PREVIEW find_window_titled "Предпросмотр и Печать"
sleep 0.5
read -r left top _ < <(frame_box "$PREVIEW")
((left >= 0 && top >= 0)) || fail_later "the preview's frame starts off the screen at $left $top"
log "preview frame's top-left corner: $left $top"
wm_close "$PREVIEW"
wait_window_gone "$PREVIEW"

wm_close "$MAIN"
wait_app_exit
expect_eq "exit status" "$APP_STATUS" 0
passed
