#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The program started as an English-speaking user starts it (LANG=en_US.UTF-8):
# --help is English, and so are the windows' titles and everything a screen
# reader finds in the main window, the persons editor, the preview and the
# about box, the person names apart; dates are written the English way.
source "$(dirname "$0")/lib.sh"
APP=${1:?usage: $0 path/to/biorhythms}
HERE=$(cd "$(dirname "$0")" && pwd)
BUS_LAUNCHER=${BUS_LAUNCHER:-/usr/libexec/at-spi-bus-launcher}
PY=/usr/bin/python3
[[ -x "$PY" ]] || PY=python3

e2e_init english
command -v dbus-daemon >/dev/null || skip "dbus-daemon is not installed"
command -v dbus-send >/dev/null || skip "dbus-send is not installed"
[[ -x "$BUS_LAUNCHER" ]] || skip "at-spi-bus-launcher is not installed (package at-spi2-core)"
"$PY" -c 'import pyatspi' 2>/dev/null || skip "pyatspi is not installed (package python3-pyatspi)"
E2E_LOCALE="LANG=en_US.UTF-8"
CYRILLIC='\p{Cyrillic}'
NAMES=("Иван Петров" "Ольга")

# The command line first: no display needed.
help=$(env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u DISPLAY LANG=en_US.UTF-8 "$APP" --help 2>&1) ||
    fail "--help failed"
grep -q '^Usage: biorhythms' <<<"$help" || fail "--help is not English"
grep -qP "$CYRILLIC" <<<"$help" && fail "--help has Cyrillic: $(grep -P "$CYRILLIC" <<<"$help" | head -3)"
log "ok: --help is English"

# The persons of a Russian user's list, which stay as they are.
write_settings "15.06.1976:Иван Петров" "27.08.2001:Ольга"

start_x
start_accessibility_bus

start_app "$APP"
wait_window MAIN find_window_matching "Biorhythms*"
expect_eq "main window title" "$(window_title "$MAIN" | sed 's/^ *//')" "Biorhythms  Иван Петров (6/15/1976)"
wait_picture today "$MAIN" today chart_painted

# Everything a screen reader can reach now, the person names taken out, in
# no language but English.
check_tree()
{
    local name=$1 tree russian
    tree=$("$PY" "$HERE/atspi_tree.py" "$APP_PID" dump 2>"$E2E_WORK/atspi-$name.err") ||
        fail "reading the accessibility tree failed: $(tail -3 "$E2E_WORK/atspi-$name.err")"
    printf '%s\n' "$tree" >"$E2E_WORK/atspi-$name.txt"
    local person
    for person in "${NAMES[@]}"; do
        tree=${tree//"$person"/}
    done
    russian=$(grep -P "$CYRILLIC" <<<"$tree" || true)
    [[ -z "$russian" ]] || fail_later "$name: Russian in the accessibility tree:"$'\n'"$russian"
    [[ -n "$tree" ]] || fail "$name: the accessibility tree is empty"
    log "ok: $name: the accessibility tree is English"
    TREE=$tree
}
check_tree main
grep -q $'\tBiorhythm chart for 12/16/2026\t' <<<"$TREE" || fail_later "the chart is not named by the English date"

# The persons editor: Ctrl+N, Esc closes it.
keys "$MAIN" ctrl+n
wait_window EDITOR find_window_matching "*Persons"
expect_eq "editor title" "$(window_title "$EDITOR" | sed 's/^ *//')" "Persons"
check_tree editor
keys_then_release "$EDITOR" Escape
wait_window_gone "$EDITOR"

# The preview: Ctrl+P, composed by itself, closed by the window manager.
keys "$MAIN" ctrl+p
wait_window PREVIEW find_window_titled "Preview and Print"
sleep 1.5
check_tree preview
grep -q $'\tMonth sheet: December 2026\t' <<<"$TREE" || fail_later "the sheet is not named in English"
wm_close "$PREVIEW"
wait_window_gone "$PREVIEW"

# The about box: F1, Enter closes it.
keys "$MAIN" F1
wait_window ABOUT find_window_sized 248 166
check_tree about
grep -q $'\tAbout\t' <<<"$TREE" || fail_later "the about box is not named About"
keys_then_release "$ABOUT" Return
wait_window_gone "$ABOUT"

wm_close "$MAIN"
wait_app_exit
expect_eq "exit status" "$APP_STATUS" 0
expect_ini Fio FIO1 "Иван Петров"
passed
