#!/usr/bin/env bash
# Settings that cannot be read or written. The program starts with what it
# can read; closing reports "Unable to write to <file>" in the error box, the
# main window stays open and the user's file or folder is left as it was.
#   1. a folder where the file should be;
#   2. a file the user may not read (run as the user nobody);
#   3. a settings folder the user may not write to (nobody again).
# Parts 2 and 3 need root to switch users; without it they are skipped.
source "$(dirname "$0")/lib.sh"
APP=${1:?usage: $0 path/to/biorhythms}

e2e_init bad_files
start_x

# Closes the main window and expects the error box; the window stays open.
close_fails()
{
    local main=$1
    wm_close "$main"
    wait_window BOX find_window_sized_not "$main"
    # The box's text cannot be read from outside (the unit tests check it);
    # here it is the application's error box: its title, a one-line message.
    expect_eq "error box title" "$(window_title "$BOX")" "Биоритмы"
    screenshot "$BOX" error-box >/dev/null
    keys "$BOX" Return
    wait_window_gone "$BOX"
    sleep 0.3
    app_running || fail "the program ended after the failed save"
    xdotool search --onlyvisible --pid "$APP_PID" | grep -qx "$main" || fail "the main window closed"
    log "ok: the close failed and the main window stays"
}

olga="[Kol_Vo]
count=1
checked=1
line=0
[alg]
algoritm_easy=1
algoritm_hard=0
[Fio]
Birth1=27.08.2001
FIO1=Ольга
Birth_year1=2001"

# 1. A folder in place of the file.
mkdir -p "$SETTINGS"
echo "mine" >"$SETTINGS/note"
start_app "$APP"
wait_window MAIN find_window_titled "Биоритмы  $DEFAULT_NAME (15.06.1976)"
close_fails "$MAIN"
close_fails "$MAIN"                     # and again: the user may try as often
[[ -d "$SETTINGS" && "$(cat "$SETTINGS/note")" == mine ]] || fail "the folder was changed"
kill_app
rm -rf "$SETTINGS"

if [[ $(id -u) -ne 0 ]] || ! command -v setpriv >/dev/null; then
    log "SKIPPED parts 2 and 3: switching to the user nobody needs root and setpriv"
    passed
    exit 0
fi
E2E_RUN_AS="setpriv --reuid=nobody --regid=nogroup --clear-groups --"
export E2E_HOME=$E2E_WORK/home
mkdir -p "$E2E_HOME"
chown nobody:nogroup "$E2E_HOME"
folder=$(dirname "$SETTINGS")
if ! $E2E_RUN_AS test -x "$folder"; then
    log "SKIPPED parts 2 and 3: the user nobody cannot reach $folder"
    passed
    exit 0
fi

# 2. A file that nobody may read, in a folder of nobody's.
chown nobody:nogroup "$folder"
printf '%s\n' "$olga" >"$SETTINGS"
chmod 600 "$SETTINGS"                   # root's
cp -p "$SETTINGS" "$E2E_WORK/unreadable.orig"
start_app "$APP"
wait_window MAIN find_window_titled "Биоритмы  $DEFAULT_NAME (15.06.1976)"
log "ok: unreadable, the file gives the defaults"
close_fails "$MAIN"
cmp -s "$SETTINGS" "$E2E_WORK/unreadable.orig" || fail "the unreadable file was changed"
[[ "$(stat -c %U "$SETTINGS")" == root ]] || fail "the unreadable file was replaced"
kill_app

# 3. A readable file in a folder nobody may write to.
chmod 644 "$SETTINGS"
chown root:root "$folder"
chmod 755 "$folder"
cp -p "$SETTINGS" "$E2E_WORK/readonly.orig"
start_app "$APP"
wait_window MAIN find_window_titled "Биоритмы  Ольга (27.08.2001)"
# Unchanged settings need no write; hiding the birth date makes one.
popup_menu "$MAIN" Down Down Down Return
close_fails "$MAIN"
cmp -s "$SETTINGS" "$E2E_WORK/readonly.orig" || fail "the file in the read-only folder was changed"
[[ -z "$(ls -A "$folder" | grep -vx MY11.INI)" ]] || fail "something was left in the read-only folder: $(ls -A "$folder")"
kill_app
passed
