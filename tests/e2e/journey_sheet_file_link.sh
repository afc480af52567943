#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
#
# "Файл PNG…" in the preview, given a file name that is a link to the
# settings file (not written yet, its folder there): the error box says no,
# and the sheet does not become the settings; the close then writes the
# settings as ever.
source "$(dirname "$0")/lib.sh"
APP=${1:?usage: $0 path/to/biorhythms}

e2e_init sheet_file_link
export E2E_HOME=$E2E_WORK/home
DOCS=$E2E_HOME/Documents
mkdir -p "$DOCS"
LINK="$DOCS/настройки.png"
mkdir -p "$(dirname "$SETTINGS")"
ln -s "$SETTINGS" "$LINK"
start_x
start_app "$APP"
wait_window MAIN find_window_matching "Биоритмы  *"
wait_picture today "$MAIN" today chart_painted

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
xdotool windowfocus --sync "$DIALOG" 2>/dev/null || true
paste_text "$LINK"
keys "$DIALOG" Return
wait_window_gone "$DIALOG"
wait_window BOX find_window_sized_not "$MAIN" "$PREVIEW"
expect_eq "error box title" "$(window_title "$BOX")" "Биоритмы"
[[ -e "$SETTINGS" ]] && fail "the sheet was written through the link as the settings file"
[[ -L "$LINK" ]] || fail "the link was replaced"
log "ok: the link to the settings file was refused"
keys "$BOX" Return
wait_window_gone "$BOX"
app_running || fail "the program ended after the error box"

wm_close "$PREVIEW"
wait_window_gone "$PREVIEW"
wm_close "$MAIN"
wait_app_exit
expect_eq "exit status" "$APP_STATUS" 0
expect_ini Fio FIO1 "$DEFAULT_NAME"
passed
