#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# A settings file from a Russian Windows system (Windows-1251, CRLF) with three
# persons, a stale fourth entry and a section of its own. The user steps the
# date, goes back, covers the window, picks another person, switches to the
# more precise algorithm, hides the birth date and closes with Alt+F4.
source "$(dirname "$0")/lib.sh"
APP=${1:?usage: $0 path/to/biorhythms}

e2e_init main_window
start_x

original="[Kol_Vo]
count=3
checked=1
line=0
Window=left
[alg]
algoritm_easy=1
algoritm_hard=0
[Fio]
Birth1=15.06.1976
FIO1=Иван
Birth_year1=1976
Birth2=27.08.2001
FIO2=Ольга
Birth_year2=2001
Birth3=01.01.1990
FIO3=Пётр
Birth_year3=1990
Birth4=02.02.1950
FIO4=Старый
Birth_year4=1950

[Заметки]
Цвет=красный"
mkdir -p "$(dirname "$SETTINGS")"
printf '%s\n' "$original" | sed 's/$/\r/' | iconv -f UTF-8 -t CP1251 >"$SETTINGS"
grep -q $'\r$' "$SETTINGS" || fail "the test file is not CRLF"

start_app "$APP"
wait_window MAIN find_window_titled "Биоритмы  Иван (15.06.1976)"
wait_picture today "$MAIN" today chart_painted
# 16 December 2026 is a Wednesday: the Sundays 13 and 20 December stand in
# the day slots 4 and 11 of 0..14.
expect_eq "Sundays in view today" "$(sunday_slots "$today")" "4 11"

# Three days ahead: the Sundays move three slots to the left.
for i in 1 2 3; do click_next_day "$MAIN"; done
ahead=$(screenshot "$MAIN" ahead)
expect_eq "Sundays in view three days ahead" "$(sunday_slots "$ahead")" "1 8"
pictures_differ "$today" "$ahead" "$CHART_BOX" || fail "the chart did not change with the date"

# And back: the same picture as at the start.
for i in 1 2 3; do click_prev_day "$MAIN"; done
back=$(screenshot "$MAIN" back)
pictures_differ "$today" "$back" "$SURFACE_BOX" && fail "three days back is not the start picture"
log "ok: three days ahead and back gives the start picture"

# Ahead again, then cover the chart with the about box: uncovered, the window
# shows today again.
for i in 1 2 3; do click_next_day "$MAIN"; done
click_about "$MAIN"
wait_window ABOUT find_window_sized 248 166
click_box "$ABOUT" 112 132 20 18          # "X"
wait_window_gone "$ABOUT"
sleep 0.5
uncovered=$(screenshot "$MAIN" uncovered)
expect_eq "Sundays in view after the about box" "$(sunday_slots "$uncovered")" "4 11"
pictures_differ "$today" "$uncovered" "$SURFACE_BOX" && fail "uncovered, the chart is not today's"
log "ok: uncovered, the chart is today's again"

# Three days ahead, then another person: the date stays.
for i in 1 2 3; do click_next_day "$MAIN"; done
panel_click "$MAIN" 2 16 102 21             # CB_Fio
sleep 0.3
keys "$MAIN" Down Return
wait_window MAIN2 find_window_titled "Биоритмы  Ольга (27.08.2001)"
expect_eq "same window" "$MAIN2" "$MAIN"
olga=$(screenshot "$MAIN" olga)
expect_eq_later "Sundays in view for Ольга" "$(sunday_slots "$olga")" "1 8"
pictures_differ "$ahead" "$olga" "$CHART_BOX" || fail "the chart did not change with the person"
check_main_picture "$olga"

# The more precise algorithm: the third item from the end of the pop-up menu.
before=$(screenshot "$MAIN" standard)
popup_menu "$MAIN" Up Up Up Return
precise=$(screenshot "$MAIN" precise)
pictures_differ "$before" "$precise" "$CHART_BOX" || fail "the chart did not change with the algorithm"

# Hide the birth date: the third item; its control and caption disappear.
popup_menu "$MAIN" Down Down Down Return
hidden=$(screenshot "$MAIN" hidden)
expect_eq "colours where the birth-date control was" \
    "$(convert "$hidden" -crop "79x18+11+$((PANEL_TOP + 48))" +repage -format %k info:)" 1
expect_eq "colours where its caption was" \
    "$(convert "$hidden" -crop "100x10+0+$((PANEL_TOP + 38))" +repage -format %k info:)" 1
expect_eq "title with the birth date hidden" "$(window_title "$MAIN")" "Биоритмы  Ольга (27.08.2001)"

keys "$MAIN" alt+F4
wait_app_exit
expect_eq "exit status" "$APP_STATUS" 0

# Every line as it was, but the four that the program owns and changed: the
# lines it did not change keep their Windows-1251 bytes.
expected=$(printf '%s\n' "$original" | sed 's/^line=0$/line=1/; s/^checked=1$/checked=0/;
    s/^algoritm_easy=1$/algoritm_easy=0/; s/^algoritm_hard=0$/algoritm_hard=1/' | grep -v '^$')
saved=$(tr -d '\r' <"$SETTINGS" | iconv -f CP1251 -t UTF-8) || fail "the saved file is not Windows-1251"
expect_eq "settings file" "$(grep -v '^[[:space:]]*$' <<<"$saved")" "$expected"
passed
