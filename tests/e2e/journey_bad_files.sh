#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# Settings that cannot be read or written. A file that cannot be read is
# reported at start with the reason; the program starts with the defaults and
# never writes over that file in this run, even when it becomes readable; the
# close says so and ends. A file that cannot be written keeps the window open
# with the reason and two ways on: retry (Enter) or close without saving
# (Alt+З). The user's file or folder is left as it was.
#   1. a folder where the file should be;
#   2. a FIFO where the file should be (must not hang the program);
#   2b. a file that does not fit in the memory the program may take (a real
#      limit on its address space): reported, and not written over even
#      after the user shrinks it;
#   3. a file the user may not read, then fixed while the program runs (as nobody);
#   4. a settings folder the user may not write to (nobody again).
# Parts 3 and 4 need root to switch users; without it they are skipped.
source "$(dirname "$0")/lib.sh"
APP=${1:?usage: $0 path/to/biorhythms}

e2e_init bad_files
start_x

# The application's error box (a window other than the ones named), shown.
# The box's text cannot be read from outside (the unit tests check it).
wait_box()
{
    wait_window BOX find_window_sized_not "$@"
    expect_eq "error box title" "$(window_title "$BOX")" "Биоритмы"
    screenshot "$BOX" error-box >/dev/null
}

# Starts the program on a file it cannot read: the box comes first, then the
# main window with the default person.
start_unreadable()
{
    start_app "$APP"
    wait_box
    keys "$BOX" Return
    wait_window_gone "$BOX"
    wait_window MAIN find_window_titled "Биоритмы  $DEFAULT_NAME (15.06.1976)"
    log "ok: reported at start, the defaults shown"
}

# Closes a program that read nothing: one box says the file is not saved,
# and the program ends with status 0.
close_unsaved()
{
    wm_close "$MAIN"
    wait_box "$MAIN"
    keys "$BOX" Return
    wait_app_exit
    expect_eq "exit status" "$APP_STATUS" 0
}

olga=$(settings_ini "27.08.2001 Ольга")

# 1. A folder in place of the file.
mkdir -p "$SETTINGS"
echo "mine" >"$SETTINGS/note"
start_unreadable
close_unsaved
[[ -d "$SETTINGS" && "$(cat "$SETTINGS/note")" == mine && $(ls -A "$SETTINGS" | wc -l) -eq 1 ]] ||
    fail "the folder was changed"
rm -rf "$SETTINGS"

# 2. A FIFO in place of the file: read and written, it would hang the program.
mkfifo "$SETTINGS"
start_unreadable
close_unsaved
[[ -p "$SETTINGS" ]] || fail "the FIFO was replaced"
rm -f "$SETTINGS"

# 2b. Three persons followed by line ends up to the largest file the program
# reads (which takes it about 80 MiB), under a limit of 40 MiB above what the
# program takes with the three persons alone. One malloc arena, so that the
# address space the program reserves does not vary with its threads.
# AddressSanitizer reserves terabytes of address space for its shadow memory:
# a limit on the address space measures that, not the program.
if ldd "$APP" | grep -q libasan; then
    log "SKIPPED part 2b: an address-space limit cannot hold a program built with AddressSanitizer"
else
    three=$(settings_ini "15.06.1976 Иван" "27.08.2001 Ольга" "03.02.1990 Пётр")
    printf '%s\n' "$three" >"$SETTINGS"
    E2E_RUN_AS="env MALLOC_ARENA_MAX=1"
    start_app "$APP"
    wait_window MAIN find_window_titled "Биоритмы  Иван (15.06.1976)"
    peak=$(awk '/^VmPeak:/ { print $2 }' "/proc/$APP_PID/status")
    wm_close "$MAIN"
    wait_app_exit
    size=$(stat -c %s "$SETTINGS")
    head -c $((16 * 1024 * 1024 - size)) /dev/zero | tr '\0' '\n' >>"$SETTINGS"
    E2E_RUN_AS="env MALLOC_ARENA_MAX=1 prlimit --as=$(((peak + 40 * 1024) * 1024)) --"
    start_unreadable
    E2E_RUN_AS=
    printf '%s\n' "$three" >"$SETTINGS"         # the user shrinks the file
    cp "$SETTINGS" "$E2E_WORK/shrunk.orig"
    close_unsaved
    cmp -s "$SETTINGS" "$E2E_WORK/shrunk.orig" || fail "the file not read for want of memory was written over"
    log "ok: out of memory at start counts as not read; the file keeps its persons"
    rm -f "$SETTINGS.lock"                      # left by the first, saving start
fi

if [[ $(id -u) -ne 0 ]] || ! command -v setpriv >/dev/null; then
    log "SKIPPED parts 3 and 4: switching to the user nobody needs root and setpriv"
    passed
    exit 0
fi
E2E_RUN_AS="setpriv --reuid=nobody --regid=nogroup --clear-groups --"
export E2E_HOME=$E2E_WORK/home
mkdir -p "$E2E_HOME"
chown nobody:nogroup "$E2E_HOME"
folder=$(dirname "$SETTINGS")
if ! $E2E_RUN_AS test -x "$folder"; then
    log "SKIPPED parts 3 and 4: the user nobody cannot reach $folder"
    passed
    exit 0
fi

# 3. A file that nobody may read, in a folder of nobody's; the user fixes the
# owner while the program runs, as the box invites, and closes.
chown nobody:nogroup "$folder"
printf '%s\n' "$olga" >"$SETTINGS"
chmod 600 "$SETTINGS"                   # root's
cp -p "$SETTINGS" "$E2E_WORK/unreadable.orig"
start_unreadable
chown nobody:nogroup "$SETTINGS"
close_unsaved
cmp -s "$SETTINGS" "$E2E_WORK/unreadable.orig" || fail "the file unreadable at start was written over"
log "ok: the file unreadable at start keeps the user's persons"

# 4. A readable file in a folder nobody may write to.
chown root:root "$SETTINGS"
chmod 644 "$SETTINGS"
chown root:root "$folder"
chmod 755 "$folder"
cp -p "$SETTINGS" "$E2E_WORK/readonly.orig"
start_app "$APP"
wait_window MAIN find_window_titled "Биоритмы  Ольга (27.08.2001)"
# Unchanged settings need no write; hiding the birth date makes one.
popup_menu "$MAIN" Down Down Down Return
wm_close "$MAIN"
wait_box "$MAIN"
keys "$BOX" Return                      # retry: fails again, the box comes back
sleep 0.5
app_running || fail "the program ended after a failed retry"
wait_box "$MAIN"
xdotool search --onlyvisible --pid "$APP_PID" | grep -qx "$MAIN" || fail "the main window closed"
log "ok: retry failed, the box is back and the main window stays"
russian_keys "$BOX" alt+Cyrillic_ze     # "Закрыть без сохранения"
wait_app_exit
expect_eq "exit status" "$APP_STATUS" 0
cmp -s "$SETTINGS" "$E2E_WORK/readonly.orig" || fail "the file in the read-only folder was changed"
[[ -z "$(ls -A "$folder" | grep -vx MY11.INI)" ]] || fail "something was left in the read-only folder: $(ls -A "$folder")"
passed
