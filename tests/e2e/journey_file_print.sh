#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The month sheet as a file from the real preview window: the user widens the
# window, chooses "Файл PNG…" and prints, and the PNG in the documents folder
# is the sheet the command line writes for the same month; cancelling the
# file dialog writes nothing; "Файл PDF…" gives a PDF of one page.
source "$(dirname "$0")/lib.sh"
APP=${1:?usage: $0 path/to/biorhythms}

e2e_init file_print
export E2E_HOME=$E2E_WORK/home
DOCS=$E2E_HOME/Documents
mkdir -p "$DOCS"
command -v pdfinfo >/dev/null || fail "pdfinfo is not installed (package poppler-utils)"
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

# The printer box lies beyond the right edge until the window is wider.
xdotool windowsize "$PREVIEW" 560 412
sleep 0.5
expect_eq "preview client size" "$(window_size "$PREVIEW")" "560 412"
PANEL_Y=$((412 - 36))
# The printer box at (364, 8) of the bottom panel, 169 wide: its arrow, then
# the entry counted from the end of the list (1 = "Файл PNG…", 2 = "Файл PDF…").
choose_output()
{
    local from_end=$1 k
    click_at "$PREVIEW" $((364 + 169 - 8)) $((PANEL_Y + 8 + 10))
    sleep 0.4
    xdotool key End
    for ((k = 1; k < from_end; k++)); do
        sleep 0.1
        xdotool key Up
    done
    sleep 0.1
    xdotool key Return
    sleep 0.4
}
print_button() { click_box "$PREVIEW" 104 "$PANEL_Y" 50 34; }
dialog_titled() { find_window_titled "$1"; }

# PNG: the sheet as shown.
choose_output 1
print_button
wait_window DIALOG dialog_titled "Сохранить лист в файл PNG"
log "the file dialog is open"
keys "$DIALOG" Return
wait_window_gone "$DIALOG"
PNG="$DOCS/Биоритмы $DEFAULT_NAME Декабрь 2026.png"
wait_for "the PNG file" "$E2E_TIMEOUT" test -s "$PNG"
log "ok: $PNG written"
expect_eq "PNG size" "$(identify -format '%wx%h' "$PNG")" "553x757"
env QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 HOME="$E2E_HOME" XDG_CONFIG_HOME="$XDG_CONFIG_HOME" \
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" \
    "$APP" --sheet 2026-12 --output "$E2E_WORK/cli.png" >"$E2E_WORK/cli.log" 2>&1 ||
    fail "the command line's sheet failed: $(cat "$E2E_WORK/cli.log")"
pictures_differ "$PNG" "$E2E_WORK/cli.png" && fail "the preview's PNG is not the command line's sheet"
log "ok: the preview's PNG is pixel for pixel the command line's sheet"

# PDF, cancelled first: nothing is written.
choose_output 2
print_button
wait_window DIALOG dialog_titled "Сохранить лист в файл PDF"
keys "$DIALOG" Escape
wait_window_gone "$DIALOG"
sleep 0.3
expect_eq "files after cancelling" "$(ls "$DOCS" | wc -l)" 1

print_button
wait_window DIALOG dialog_titled "Сохранить лист в файл PDF"
keys "$DIALOG" Return
wait_window_gone "$DIALOG"
PDF="$DOCS/Биоритмы $DEFAULT_NAME Декабрь 2026.pdf"
wait_for "the PDF file" "$E2E_TIMEOUT" test -s "$PDF"
expect_eq "PDF pages" "$(pdfinfo "$PDF" | sed -n 's/^Pages: *//p')" 1
expect_eq "files in the documents folder" "$(ls "$DOCS" | wc -l)" 2
app_running || fail "the program ended after printing to files"

wm_close "$PREVIEW"
wait_window_gone "$PREVIEW"
wm_close "$MAIN"
wait_app_exit
expect_eq "exit status" "$APP_STATUS" 0
passed
