#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# The program without a pointer: only keys reach it. The user switches the
# algorithm from the chart's menu (Menu key), opens and closes the about box
# (F1, Enter; F1, Esc), adds, renames and deletes a person in the persons
# editor (Ctrl+N, Insert, F2, Delete, Enter, Esc), prints the month sheet to a
# PDF file from the preview (Ctrl+P, Tab to the printer box, Ctrl+P) and
# closes the window (Alt+F4). The settings file and the PDF show it all.
source "$(dirname "$0")/lib.sh"
APP=${1:?usage: $0 path/to/biorhythms}

e2e_init keyboard_only
export E2E_HOME=$E2E_WORK/home
DOCS=$E2E_HOME/Documents
mkdir -p "$DOCS"
command -v pdfinfo >/dev/null || fail "pdfinfo is not installed (package poppler-utils)"
start_x
write_settings "15.06.1976 Иван" "27.08.2001 Ольга"
start_app "$APP"
wait_window MAIN find_window_titled "Биоритмы  Иван (15.06.1976)"
wait_picture shot "$MAIN" main chart_painted
# The pointer is parked away from every window: nothing below hovers or clicks.
xdotool mousemove 1270 1010

# The chart's menu from the keyboard; the precise algorithm is the third
# item from the end, before "Критические дни" and "Экспорт в календарь…".
keys "$MAIN" Menu
sleep 0.3
xdotool key Up Up Up
sleep 0.1
xdotool key Return
sleep 0.3
precise=$(screenshot "$MAIN" precise)
pictures_differ "$shot" "$precise" "$CHART_BOX" || fail "the chart did not change with the algorithm"
log "ok: the algorithm switched from the keyboard menu"

# The about box: F1 opens it, Enter closes it; again, and Esc.
for closing in Return Escape; do
    keys "$MAIN" F1
    wait_window ABOUT find_window_sized 248 166
    keys_then_release "$ABOUT" "$closing"
    wait_window_gone "$ABOUT"
    log "ok: the about box closed with $closing"
done

# The persons editor: Insert, a name, Enter adds; F2, a name, Enter renames
# the selected (first) person; Down, Delete deletes Ольга; Esc in the edit
# panel cancels only the add; Esc then closes the editor.
keys "$MAIN" ctrl+n
wait_window ED find_window_titled " Личности"
keys "$ED" Insert
type_text "Petr"
keys "$ED" Return
keys "$ED" F2
type_text "Ivan Novy"
keys "$ED" Return
keys "$ED" Down Delete
keys "$ED" Insert
type_text "Never"
keys "$ED" Escape
sleep 0.3
find_window_titled " Личности" >/dev/null || fail "Esc in the edit panel closed the editor"
keys_then_release "$ED" Escape
wait_window_gone "$ED"
app_running || fail "the program ended with the editor"
log "ok: the editor was driven by keys alone"

# The preview: Ctrl+P opens it and it builds the month. The focus starts on
# the month; Tab goes to the view, then the printer box.
# There Alt+Down opens its list, where End and Up choose "Файл PDF…", the
# last entry but one; Ctrl+P prints, and the file dialog takes Enter.
keys "$MAIN" ctrl+p
wait_window PREVIEW find_window_titled "Предпросмотр и Печать"
sheet_composed() { (($(count_colour "$1" "#FFFF00") > 1000)); }
wait_picture sheet "$PREVIEW" sheet sheet_composed
sleep 1.5                                  # the opening animation ends
keys "$PREVIEW" Tab Tab alt+Down
sleep 0.3
keys "$PREVIEW" End Up Return
sleep 0.3
keys "$PREVIEW" ctrl+p
wait_window DIALOG find_window_titled "Сохранить лист в файл PDF"
keys_then_release "$DIALOG" Return
wait_window_gone "$DIALOG"
PDF="$DOCS/Биоритмы Ivan Novy Декабрь 2026.pdf"
wait_for "the PDF file" "$E2E_TIMEOUT" test -s "$PDF"
expect_eq "PDF pages" "$(pdfinfo "$PDF" | sed -n 's/^Pages: *//p')" 1
log "ok: printed to a PDF file by keys"
keys_then_release "$PREVIEW" Escape
wait_window_gone "$PREVIEW"

# Alt+F4 closes the main window, which writes the settings.
keys_then_release "$MAIN" alt+F4
wait_app_exit
expect_eq "exit status" "$APP_STATUS" 0
expect_ini Kol_Vo count 2
expect_ini Fio FIO1 "Ivan Novy"
expect_ini Fio FIO2 "Petr"
expect_ini alg algoritm_hard 1
expect_ini alg algoritm_easy 0
passed
