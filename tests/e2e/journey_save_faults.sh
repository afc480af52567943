#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Saves under way that must lose nothing the user keeps:
#   1. SIGTERM and SIGHUP (a logout) save the changes without a dialog and
#      end the program with status 0;
#   2. two copies that changed the same value differently (each chose
#      another person): the second to close asks before writing over what
#      the first saved; "Отмена" keeps its window, "Закрыть без сохранения"
#      leaves the first copy's file;
#   3. two copies with different changes, ended together by one kill -TERM
#      (a logout), over and over: both changes reach the file;
#   4. the settings folder deleted while the program runs: the close writes
#      it again, nothing asked;
#   5. a full disk (a tiny tmpfs, needs root): the close reports it and the
#      old file stays byte for byte; retry after space is freed saves.
source "$(dirname "$0")/lib.sh"
APP=${1:?usage: $0 path/to/biorhythms}

tiny_unmount() { [[ -n "${TINY:-}" ]] && umount -l "$TINY" 2>/dev/null; TINY=; return 0; }
E2E_WORK=${E2E_WORK:-}
[[ -n "$E2E_WORK" ]] && { umount -l "$E2E_WORK/config/biorhythms" 2>/dev/null || true; }   # left by an interrupted run
e2e_init save_faults
trap 'rc=$?; tiny_unmount; (exit $rc); e2e_cleanup' EXIT
start_x

ivan=$(settings_ini "15.06.1976 Иван")
title="Биоритмы  Иван (15.06.1976)"
hide_birth_date() { popup_menu "$1" Down Down Down Return; }
precise_algorithm() { popup_menu "$1" Up Up Up Return; }

# 1. The session ends.
mkdir -p "$(dirname "$SETTINGS")"
printf '%s\n' "$ivan" >"$SETTINGS"
for signal in TERM HUP; do
    start_app "$APP"
    wait_window MAIN find_window_titled "$title"
    before=$(ini_value "$SETTINGS" Kol_Vo checked)
    popup_menu "$MAIN" Down Down Down Return          # toggles the birth date
    kill -"$signal" "$APP_PID"
    wait_app_exit
    expect_eq "exit status after SIG$signal" "$APP_STATUS" 0
    expect_eq "checked saved at SIG$signal" "$(ini_value "$SETTINGS" Kol_Vo checked)" $((1 - before))
done

# 2. Two copies. Each chooses another person; the first closes and saves.
three=$(settings_ini "15.06.1976 Иван" "27.08.2001 Ольга" "03.02.1990 Пётр")
printf '%s\n' "$three" >"$SETTINGS"
start_app "$APP"
FIRST=$APP_PID
wait_window MAIN1 find_window_titled "$title"
start_app "$APP"
SECOND=$APP_PID
wait_window MAIN2 find_window_titled "$title"
# Both open centred; side by side, each gets its own clicks.
xdotool windowmove --sync "$MAIN2" 600 20 2>/dev/null || true
xdotool windowmove --sync "$MAIN1" 20 20 2>/dev/null || true
sleep 0.3
choose_person() { panel_click "$1" 2 16 102 21; sleep 0.3; keys "$1" "${@:2}" Return; }
APP_PID=$SECOND
choose_person "$MAIN2" Down Down
wait_window SHOWN find_window_titled "Биоритмы  Пётр (03.02.1990)"
APP_PID=$FIRST
choose_person "$MAIN1" Down
wait_window SHOWN find_window_titled "Биоритмы  Ольга (27.08.2001)"
wm_close "$MAIN1"
wait_app_exit
expect_eq "first copy's exit status" "$APP_STATUS" 0
expect_ini Kol_Vo line 1
cp "$SETTINGS" "$E2E_WORK/first.ini"

APP_PID=$SECOND
wm_close "$MAIN2"
wait_window BOX find_window_sized_not "$MAIN2"
expect_eq "question title" "$(window_title "$BOX")" "Биоритмы"
screenshot "$BOX" changed-on-disk >/dev/null
keys "$BOX" Return                                  # the default: "Отмена"
wait_window_gone "$BOX"
sleep 0.3
app_running || fail "the second copy ended on Отмена"
cmp -s "$SETTINGS" "$E2E_WORK/first.ini" || fail "Отмена wrote the file"
log "ok: Отмена keeps the window and the first copy's file"
wm_close "$MAIN2"
wait_window BOX find_window_sized_not "$MAIN2"
russian_keys "$BOX" alt+Cyrillic_ze                 # "Закрыть без сохранения"
wait_app_exit
expect_eq "second copy's exit status" "$APP_STATUS" 0
cmp -s "$SETTINGS" "$E2E_WORK/first.ini" || fail "the second copy wrote over the first one's file"
log "ok: the first copy's change survives the second copy's close"

# 3. Two copies with different changes, ended by one signal together, as a
# logout ends them: the later save puts its change on top of the earlier one.
for run in 1 2 3; do
    printf '%s\n' "$ivan" >"$SETTINGS"
    start_app "$APP"
    FIRST=$APP_PID
    wait_window MAIN1 find_window_titled "$title"
    start_app "$APP"
    SECOND=$APP_PID
    wait_window MAIN2 find_window_titled "$title"
    xdotool windowmove --sync "$MAIN2" 600 20 2>/dev/null || true
    xdotool windowmove --sync "$MAIN1" 20 20 2>/dev/null || true
    sleep 0.3
    APP_PID=$FIRST
    hide_birth_date "$MAIN1"
    APP_PID=$SECOND
    precise_algorithm "$MAIN2"
    kill -TERM "$FIRST" "$SECOND"
    for APP_PID in "$FIRST" "$SECOND"; do
        wait_app_exit
        expect_eq "exit status of a copy ended together (run $run)" "$APP_STATUS" 0
    done
    expect_ini Kol_Vo checked 0
    expect_ini alg algoritm_hard 1
    expect_ini alg algoritm_easy 0
done
log "ok: both copies' changes survive their ending together"

# 4. The settings folder deleted while the program runs.
printf '%s\n' "$ivan" >"$SETTINGS"
start_app "$APP"
wait_window MAIN find_window_titled "$title"
hide_birth_date "$MAIN"
rm -rf "$(dirname "$SETTINGS")"
wm_close "$MAIN"
wait_app_exit
expect_eq "exit status with the folder deleted" "$APP_STATUS" 0
expect_ini Kol_Vo checked 0
expect_ini Fio FIO1 "Иван"
log "ok: the deleted folder and file are written again, nothing asked"

# 5. A full disk.
if [[ $(id -u) -ne 0 ]]; then
    log "SKIPPED part 5: mounting a tmpfs needs root"
    passed
    exit 0
fi
TINY=$(dirname "$SETTINGS")
rm -f "$SETTINGS"
if ! mount -t tmpfs -o size=16k tmpfs "$TINY" 2>"$E2E_WORK/mount.log"; then
    TINY=
    log "SKIPPED part 5: cannot mount a tmpfs here: $(cat "$E2E_WORK/mount.log")"
    passed
    exit 0
fi
printf '%s\n' "$ivan" >"$SETTINGS"
cp "$SETTINGS" "$E2E_WORK/full.orig"
head -c 1M /dev/zero >"$TINY/filler" 2>/dev/null || true   # fills the disk
start_app "$APP"
wait_window MAIN find_window_titled "$title"
# A list long enough not to fit in what is left.
hide_birth_date "$MAIN"
precise_algorithm "$MAIN"
wm_close "$MAIN"
wait_window BOX find_window_sized_not "$MAIN"
screenshot "$BOX" disk-full >/dev/null
cmp -s "$SETTINGS" "$E2E_WORK/full.orig" || fail "the full disk changed the file: $(od -c "$SETTINGS" | head -3)"
log "ok: the full disk is reported, the file is as it was"
keys "$BOX" Return                                  # retry, the disk still full
sleep 0.5
wait_window BOX find_window_sized_not "$MAIN"
cmp -s "$SETTINGS" "$E2E_WORK/full.orig" || fail "the retry on a full disk changed the file"
rm -f "$TINY/filler"                                # the user frees space
keys "$BOX" Return                                  # retry: saves
wait_app_exit
expect_eq "exit status after the retry" "$APP_STATUS" 0
expect_ini Kol_Vo checked 0
expect_ini alg algoritm_hard 1
expect_ini Fio FIO1 "Иван"
tiny_unmount
passed
