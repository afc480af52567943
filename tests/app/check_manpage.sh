#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The manual page names every option that `biorhythms --help` prints, and
# renders without a warning, through groff and through man.
# usage: check_manpage.sh path/to/biorhythms path/to/biorhythms.1
set -euo pipefail
program=${1:?program}
page=${2:?manual page}
status=0

help=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --help) ||
    { echo "FAIL: --help exited with $?"; exit 1; }
# The options of --help: every -x and --word at the start of an option line.
mapfile -t options < <(printf '%s\n' "$help" | grep -oE '^ +(-[a-z], )?--[a-z]+' |
    grep -oE -- '--?[a-z]+' | sort -u)
((${#options[@]} >= 8)) || { echo "FAIL: found only ${#options[@]} options in --help:"; printf '%s\n' "$help"; exit 1; }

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
