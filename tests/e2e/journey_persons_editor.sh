#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# The persons editor: the user adds a person, renames one, deletes one, starts
# another add and closes the editor with the window manager's close; the main
# window's close writes the changed list.
source "$(dirname "$0")/lib.sh"
APP=${1:?usage: $0 path/to/biorhythms}

e2e_init persons_editor
start_x
write_settings --count 3 "15.06.1976 Иван" "27.08.2001 Ольга" "03.03.1985 Сергей" "02.02.1950 Старый"

start_app "$APP"
wait_window MAIN find_window_titled "Биоритмы  Иван (15.06.1976)"
wait_picture shot "$MAIN" main chart_painted

click_add_person "$MAIN"
wait_window ED find_window_titled " Личности"
expect_eq "editor client size" "$(window_size "$ED")" "135 174"
ED_H=174
BAR_TOP=$((ED_H - 27))          # the button bar

# Lines of the list that show text: each 13 pixels high from the list's top.
list_lines()
{
    local shot=$1 n=0 i
    for ((i = 0; i < 10; i++)); do
        local colours
        colours=$(convert "$shot" -crop "100x9+6+$((LIST_TOP + 13 * i + 2))" +repage -format %k info:)
        ((colours > 1)) || break
        n=$((i + 1))
    done
    echo "$n"
}
# The edit panel's top, found from its name field, the lowest white box in
# column 66: the window may settle its layout after the panel appears, so the
# panel's place is read from the picture rather than assumed.
edit_panel_top()
{
    local shot
    shot=$(screenshot "$ED" edit-panel)
    convert "$shot" -crop "1x400+66+0" +repage -depth 8 txt:- |
        awk -F'[,: ]+' 'NR > 1 && / #FFFFFF / { last = $2 } END { if (last == "") exit 1; print last + 2 - 64 }'
}
# Fills the name field and confirms with "Ок".
enter_name()
{
    local top
    sleep 0.3
    top=$(edit_panel_top) || fail "no edit panel"
    log "edit panel at row $top"
    # The editor keeps its size; the list gives up the room for the panel.
    expect_eq_later "editor client size with the edit panel" "$(window_size "$ED")" "135 174"
    click_box "$ED" 0 $((top + 44)) 132 21
    paste_text "$1"
    sleep 0.3
    click_box "$ED" 8 $((top + 66)) 41 16    # "Ок"
}
has_lines() { [[ "$(list_lines "$1")" == "$2" ]]; }
click_line() { click_at "$ED" 50 $((LIST_TOP + 13 * $1 + 6)); }
bar_click() { click_box "$ED" "$1" $((BAR_TOP + 3)) "$2" 22; }

# The list's first line starts below its one-pixel frame.
first=$(screenshot "$ED" editor)
LIST_TOP=1
expect_eq "lines at opening" "$(list_lines "$first")" 3

# Add: "+", a name, "Ок". Today is the default date.
bar_click 0 23                        # "+"
enter_name "Пётр Первый"
wait_picture added "$ED" added has_lines 4
log "ok: four lines after the add"

# Change the second person's name.
click_line 1
bar_click 48 33                       # "Изм"
enter_name "Ольга Петрова"
line_changed() { has_lines "$1" 4 && pictures_differ "$added" "$1" "100x13+6+$((LIST_TOP + 13))"; }
wait_picture changed "$ED" changed line_changed
log "ok: the second line changed"

# Delete the first person.
click_line 0
bar_click 24 23                       # "--"
wait_picture deleted "$ED" deleted has_lines 3
log "ok: three lines after the delete"

# Start another add and close the editor by its title bar: nothing is added.
bar_click 0 23
sleep 0.3
top=$(edit_panel_top) || fail "no edit panel"
click_box "$ED" 0 $((top + 44)) 132 21
paste_text "Никто"
wm_close "$ED"
wait_window_gone "$ED"

wm_close "$MAIN"
wait_app_exit
expect_eq "exit status" "$APP_STATUS" 0

expected=$(settings_ini --count 3 "27.08.2001 Ольга Петрова" "03.03.1985 Сергей" "16.12.2026 Пётр Первый" "02.02.1950 Старый")
expect_eq "settings file" "$(grep -v '^[[:space:]]*$' "$SETTINGS")" "$expected"
passed
