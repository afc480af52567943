#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
#
# What a screen reader finds through AT-SPI, on a private session bus with its
# own accessibility bus: the elliptical buttons as push buttons named by their
# captions, the fields named by the labels above them, the three ratings by
# their faces in words, the chart with its date, days shown and phases; no
# control it reaches is unnamed. Pressing "?" through AT-SPI opens the about
# box, whose controls are named too; a day ahead renames the chart and the
# ratings, and says so. The persons editor and the preview name every
# control too, the preview's sheet by its month and its printer box by its
# job; the sheet's hidden anchors are nowhere in the tree, not even hidden.
source "$(dirname "$0")/lib.sh"
APP=${1:?usage: $0 path/to/biorhythms}
HERE=$(cd "$(dirname "$0")" && pwd)

e2e_init screen_reader
command -v dbus-daemon >/dev/null || skip "dbus-daemon is not installed"
command -v dbus-send >/dev/null || skip "dbus-send is not installed"
[[ -x "$BUS_LAUNCHER" ]] || skip "at-spi-bus-launcher is not installed (package at-spi2-core)"
"$PY" -c 'import pyatspi' 2>/dev/null || skip "pyatspi is not installed (package python3-pyatspi)"
start_x

start_accessibility_bus

start_app "$APP"
wait_window MAIN find_window_matching "Биоритмы  *"
wait_picture today "$MAIN" today chart_painted

TREE=
# Reads the tree a screen reader sees into TREE (and a numbered file).
read_tree()
{
    local name=$1
    TREE=$("$PY" "$HERE/atspi_tree.py" "$APP_PID" dump 2>"$E2E_WORK/atspi-$name.err") ||
        fail "reading the accessibility tree failed: $(tail -3 "$E2E_WORK/atspi-$name.err")"
    printf '%s\n' "$TREE" >"$E2E_WORK/atspi-$name.txt"
}

# expect_object ROLE NAME [DESCRIPTION]: one reachable object of that role
# and name (and description, when given).
expect_object()
{
    local role=$1 name=$2 description=${3-}
    local found
    found=$(awk -F'\t' -v r="$role" -v n="$name" -v d="$description" -v any=$(($# < 3)) \
        '$1 == r && $2 == n && (any || $3 == d)' <<<"$TREE" | wc -l)
    if ((found == 1)); then
        log "ok: $role '$name'${3+ — '$description'}"
    else
        fail_later "$found reachable $role named '$name'${3+ described '$description'} (tree in $E2E_WORK)"
    fi
}

# expect_labelled ROLE LABEL: one reachable object of that role labelled by
# that label (the relation a screen reader reads it by).
expect_labelled()
{
    local role=$1 label=$2
    local found
    found=$(awk -F'\t' -v r="$role" -v l="$label" '$1 == r && $5 == l' <<<"$TREE" | wc -l)
    if ((found == 1)); then
        log "ok: $role labelled by '$label'"
    else
        fail_later "$found reachable $role labelled by '$label'"
    fi
}

# The chart and the ratings of one day: date, phases and faces.
expect_day()
{
    local date=$1 phys=$2 emo=$3 intel=$4 physFace=$5 emoFace=$6 intelFace=$7
    expect_object chart "График биоритмов на $date" \
        "Дней показа: 7; фазы: физический $phys, эмоциональный $emo, интелектуальный $intel"
    expect_object image "Физический потенциал: $physFace"
    expect_object image "Эмоциональный потенциал: $emoFace"
    expect_object image "Интелектуальный потенциал: $intelFace"
}

read_tree today
expect_object "push button" "Печать"
expect_object "push button" "?" "О программе (F1)"
expect_object "spin button" "Дата вашего рождения" "Введите дату вашего рождения"
expect_object "spin button" "текущая дата"
expect_object "spin button" "число дней показа" "Число дней показываемое на экране"
expect_labelled "spin button" "Дата вашего рождения"
expect_labelled "spin button" "текущая дата"
expect_labelled "spin button" "число дней показа"
expect_labelled "combo box" "Ваше имя"
# expect_value ROLE NAME "CURRENT MIN MAX": the value and range it reports.
expect_value()
{
    expect_eq_later "value of the $1 '$2'" "$(awk -F'\t' -v r="$1" -v n="$2" '$1 == r && $2 == n { print $7 }' <<<"$TREE")" "$3"
}
# Dates as the program counts them (days from 30.12.1899 with the time of
# day the field keeps, here noon and 12:06), from 01.01.0001 to 31.12.9999.
expect_value "spin button" "число дней показа" "7 2 30"
expect_value "spin button" "Дата вашего рождения" "27926.5 -693593 2.95846e+06"
expect_value "spin button" "текущая дата" "46372.5 -693593 2.95846e+06"
# The sign buttons are named by their hints, the panel by what it holds.
expect_object "push button" "Добавить личность"
expect_object "push button" "На 1 день назад"
expect_object "push button" "На 1 день в перед"
[[ "$(awk -F'\t' '$2 == "Личность, даты и оценки"' <<<"$TREE" | wc -l)" == 1 ]] ||
    fail_later "no panel named 'Личность, даты и оценки'"
# 16 December 2026, 18446 days after 15 June 1976: physical 0 of 23
# (neutral), emotional 22 of 28 (angry), intellectual 32 of 33 (sad).
expect_day "16.12.2026" 0 22 32 "спокойствие" "злость" "грусть"
# The elliptical buttons press.
for caption in "Печать" "?"; do
    [[ "$(awk -F'\t' -v n="$caption" '$1 == "push button" && $2 == n { print $4 }' <<<"$TREE")" == *Press* ]] ||
        fail_later "the button '$caption' offers no Press action"
done
# Nothing a screen reader reaches is an unnamed leaf: every showing object
# without children has a name, but the bevels ("frame"), which decorate.
expect_all_named()
{
    local unnamed
    unnamed=$(awk -F'\t' '$6 == 0 && $2 == "" && $1 != "frame" { print $1 }' <<<"$TREE" | sort | uniq -c | tr -s ' \n' ' ')
    expect_eq_later "unnamed objects a screen reader reaches ($1)" "$unnamed" ""
}
expect_all_named "main window"
# The main window is a window (a frame) named by its title, the first object.
[[ "$(head -1 <<<"$TREE" | cut -f1-2)" == $'frame\tБиоритмы  '* ]] ||
    fail_later "the main window is no frame named by its title: $(head -1 <<<"$TREE" | cut -f1-2)"

# "?" pressed the way a screen reader presses it: the call comes back, and
# the about box opens.
"$PY" "$HERE/atspi_tree.py" "$APP_PID" press "push button" "?" 2>"$E2E_WORK/atspi-press.err" ||
    fail "pressing '?' through AT-SPI failed: $(tail -3 "$E2E_WORK/atspi-press.err")"
wait_window ABOUT find_window_sized 248 166
log "ok: '?' pressed through AT-SPI opened the about box"
# The untitled box and its "X" say what they are.
read_tree about
expect_object dialog "О программе"
expect_object image "Биоритмы"
expect_object "push button" "Закрыть"
expect_all_named "about box"
click_box "$ABOUT" 112 132 20 18          # "X"
wait_window_gone "$ABOUT"

# One day ahead: the chart and all three faces are renamed, and a screen
# reader that listens hears of each change as it happens.
sleep 0.5
"$PY" "$HERE/atspi_tree.py" "$APP_PID" watch 6 "$E2E_WORK/listening" \
    >"$E2E_WORK/atspi-changes.txt" 2>"$E2E_WORK/atspi-watch.err" &
WATCHER=$!
remember_pid "$WATCHER"
wait_for "the AT-SPI listener" "$E2E_TIMEOUT" test -e "$E2E_WORK/listening"
click_next_day "$MAIN"
wait "$WATCHER" || fail "listening through AT-SPI failed: $(tail -3 "$E2E_WORK/atspi-watch.err")"
expect_change()
{
    local kind=$1 role=$2 text=$3
    if awk -F'\t' -v k="$kind" -v r="$role" -v t="$text" '$1 == k && $2 == r && $3 == t { found = 1 } END { exit !found }' \
        "$E2E_WORK/atspi-changes.txt"; then
        log "ok: heard $kind of the $role: '$text'"
    else
        fail_later "no $kind change of the $role to '$text' heard (changes in $E2E_WORK/atspi-changes.txt)"
    fi
}
expect_change accessible-name chart "График биоритмов на 17.12.2026"
expect_change accessible-description chart \
    "Дней показа: 7; фазы: физический 1, эмоциональный 23, интелектуальный 0"
expect_change accessible-name image "Физический потенциал: улыбка"
expect_change accessible-name image "Эмоциональный потенциал: грусть"
expect_change accessible-name image "Интелектуальный потенциал: спокойствие"
read_tree tomorrow
expect_day "17.12.2026" 1 23 0 "улыбка" "грусть" "спокойствие"

# The persons editor, opened by "+": the list is named by the window's
# title, the buttons by their captions (the signs "+" and "--" by their
# hints) and described by their hints.
press()
{
    "$PY" "$HERE/atspi_tree.py" "$APP_PID" press "$1" "$2" 2>"$E2E_WORK/atspi-press.err" ||
        fail "pressing '$2' through AT-SPI failed: $(tail -3 "$E2E_WORK/atspi-press.err")"
}
click_add_person "$MAIN"
wait_window ED find_window_titled " Личности"
read_tree editor
expect_object dialog " Личности"
expect_object list "Личности"
expect_object "push button" "Добавить личность" "Добавить личность "
expect_object "push button" "Удалить личность из списка" "Удалить личность из списка"
expect_object "push button" "Изм" "Сделать изменение в данных"
expect_object "push button" "выход"
expect_all_named "persons editor"
# "Изм": the edit panel's fields are named by the labels above them (the
# main window's birth date shares its label's text).
press "push button" "Изм"
# Whether the program shows an object of that role and name (tab-separated).
showing()
{
    local tree
    tree=$("$PY" "$HERE/atspi_tree.py" "$APP_PID" dump) && grep -q "^$1"$'\t'"$2"$'\t' <<<"$tree"
}
wait_for "the edit panel" "$E2E_TIMEOUT" showing "push button" "Ок"
read_tree editing
expect_labelled text "Ваше Имя"
expect_eq_later "date fields labelled 'Дата вашего рождения'" \
    "$(awk -F'\t' '$1 == "spin button" && $2 == "Дата вашего рождения" && $5 == "Дата вашего рождения"' <<<"$TREE" | wc -l)" 2
expect_object "push button" "Ок"
expect_object "push button" "Отмена"
expect_all_named "persons editor, edit panel"
press "push button" "Отмена"
press "push button" "выход"
wait_window_gone "$ED"

# The preview, opened by "Печать": it builds December's sheet by itself and
# names it so; the two boxes without a label say what they choose.
press "push button" "Печать"
wait_window PREVIEW find_window_titled "Предпросмотр и Печать"
wait_for "the sheet named by its month" "$E2E_TIMEOUT" showing image "Лист месяца: Декабрь 2026"
read_tree preview
expect_object dialog "Предпросмотр и Печать"
expect_object "push button" "Предпросмотр"
expect_labelled "combo box" "Месяц"
expect_object "spin button" "Год" "Год листа: любой от 1 до 9999"
expect_labelled "spin button" "Год"
expect_object "combo box" "75%" "Вид листа"
expect_object "combo box" "Принтер" ""
expect_object text "Принтер"
# The cells' hidden anchors are in no screen reader's way, not even hidden.
ALL=$("$PY" "$HERE/atspi_tree.py" "$APP_PID" all 2>"$E2E_WORK/atspi-all.err") ||
    fail "reading the whole accessibility tree failed: $(tail -3 "$E2E_WORK/atspi-all.err")"
printf '%s\n' "$ALL" >"$E2E_WORK/atspi-preview-all.txt"
expect_eq_later "objects named '11.11.11', shown or hidden" "$(awk -F'\t' '$2 == "11.11.11"' <<<"$ALL" | wc -l)" 0
expect_ge "objects in the whole tree" "$(wc -l <<<"$ALL")" 20
expect_object image "Лист месяца: Декабрь 2026"
expect_all_named "preview"
wm_close "$PREVIEW"
wait_window_gone "$PREVIEW"

keys "$MAIN" alt+F4
wait_app_exit
expect_eq "exit status" "$APP_STATUS" 0
passed
