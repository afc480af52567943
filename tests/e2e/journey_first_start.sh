#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# First start with no settings file: one default person, the chart of today;
# the window manager's close writes the settings file.
source "$(dirname "$0")/lib.sh"
APP=${1:?usage: $0 path/to/biorhythms}

e2e_init first_start
start_x
[[ ! -e "$SETTINGS" ]] || fail "settings file exists before the first start"
start_app "$APP"

wait_window MAIN find_window_matching "Биоритмы  *"
title=$(window_title "$MAIN")
log "title: $title"
[[ "$title" =~ ^Биоритмы\ \ (.+)\ \(15\.06\.1976\)$ ]] ||
    fail "title '$title' is not 'Биоритмы  <default name> (15.06.1976)'"
name=${BASH_REMATCH[1]}
expect_eq "default person" "$name" "$DEFAULT_NAME"
expect_eq "client size" "$(window_size "$MAIN")" "$MAIN_W $MAIN_H"

wait_picture shot "$MAIN" start chart_painted
check_main_picture "$shot"
# The birth-date control is shown (checked by default): more than one colour there.
colours=$(convert "$shot" -crop "79x18+11+$((PANEL_TOP + 48))" +repage -format %k info:)
expect_ge "colours in the birth-date control" "$colours" 2

# Qt's own words (the fields' context menus, the file and print dialogs) come
# from Qt's Russian translation, which the running program has mapped.
grep -q '/qtbase_ru\.qm$' "/proc/$APP_PID/maps" ||
    fail "the program has not loaded Qt's Russian translation (qtbase_ru.qm)"

wm_close "$MAIN"
wait_app_exit
expect_eq "exit status" "$APP_STATUS" 0

# Written from scratch: the keys in the order the program writes them.
expected=$(settings_ini "15.06.1976 $DEFAULT_NAME")
expect_eq "settings file" "$(grep -v '^[[:space:]]*$' "$SETTINGS" | tr -d '\r')" "$expected"
passed
