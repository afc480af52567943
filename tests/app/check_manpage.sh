#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The manual page names every option that `biorhythms --help` prints in the
# page's language, and renders without a warning, through groff and through man.
# usage: check_manpage.sh path/to/biorhythms path/to/biorhythms.1 LANG
set -euo pipefail
program=${1:?program}
page=${2:?manual page}
lang=${3:?the LANG of the page, e.g. C.UTF-8 for the Russian one}
status=0

help=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG="$lang" \
    "$program" --help) ||
    { echo "FAIL: --help exited with $?"; exit 1; }
# The options of --help: every -x and --word at the start of an option line.
mapfile -t options < <(printf '%s\n' "$help" | grep -oE '^ +(-[a-z], )?--[a-z]+' |
    grep -oE -- '--?[a-z]+' | sort -u)
((${#options[@]} >= 8)) || { echo "FAIL: found only ${#options[@]} options in --help:"; printf '%s\n' "$help"; exit 1; }
# The help's language is the page's: the page's NAME heading is in it.
heading=$(sed -n 's/^\.SH //p' "$page" | head -1)
case "$heading" in
    ИМЯ) grep -q 'Использование:' <<<"$help" || { echo "FAIL: --help under LANG=$lang is not Russian"; exit 1; } ;;
    NAME) grep -q '^Usage:' <<<"$help" || { echo "FAIL: --help under LANG=$lang is not English"; exit 1; } ;;
    *) echo "FAIL: $page starts with the section $heading, neither NAME nor ИМЯ"; exit 1 ;;
esac

# In the page's source a minus is written \-.
source_text=$(sed 's/\\-/-/g' "$page")
for option in "${options[@]}"; do
    if ! grep -qE -- "(^|[^-a-z])${option}([^a-z]|$)" <<<"$source_text"; then
        echo "FAIL: $option is in --help but not in $page"
        status=1
    else
        echo "ok: $option"
    fi
done

warnings=$(groff -k -ww -man -Tutf8 "$page" 2>&1 >/dev/null)
if [[ -n "$warnings" ]]; then
    echo "FAIL: groff warns:"
    printf '%s\n' "$warnings"
    status=1
fi
if command -v man >/dev/null; then
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
    if [[ -n "$warnings" ]]; then
        echo "FAIL: man -l warns:"
        printf '%s\n' "$warnings"
        status=1
    fi
fi
exit $status
