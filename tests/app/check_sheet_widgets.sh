#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
#
# `biorhythms --sheet` composes its sheet without a widget: under gdb,
# QWidget's constructor is never entered, for a PNG and for a PDF. QPainter's
# begin(), counted alongside, must be entered, so that a breakpoint gdb could
# not place does not pass for one never hit.
# usage: check_sheet_widgets.sh path/to/biorhythms
set -euo pipefail
program=${1:?program}
command -v gdb >/dev/null || { echo "SKIP: gdb is not installed"; exit 77; }

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkdir -p "$dir/config/biorhythms"
printf '[Kol_Vo]\ncount=1\nline=0\n[Fio]\nBirth1=15.06.1976\nFIO1=Иван Петров\nBirth_year1=1976\n' \
    >"$dir/config/biorhythms/MY11.INI"
cat >"$dir/count.gdb" <<'GDB'
set breakpoint pending on
set pagination off
set confirm off
break QWidget::QWidget
commands
silent
continue
end
break QPainter::begin
commands
silent
continue
end
run
info breakpoints
GDB

status=0
for ext in png pdf; do
    log=$(cd "$dir" && env -u DISPLAY -u WAYLAND_DISPLAY -u DEBUGINFOD_URLS XDG_CONFIG_HOME="$dir/config" \
        gdb -nx -batch -x "$dir/count.gdb" --args "$program" --sheet 2026-12 --output "лист.$ext" 2>&1) || true
    # "info breakpoints": a line per breakpoint ("1  breakpoint  keep y ..."),
    # then "breakpoint already hit N times" once it was. 1 is QWidget's, 2 QPainter's.
    hits() {
        printf '%s\n' "$log" | awk -v number="$1" '
            /^[0-9]+ +breakpoint/ { current = ($1 == number) }
            current && /breakpoint already hit/ { print $4; exit }'
    }
    widgets=$(hits 1)
    painters=$(hits 2)
    if [[ ! -s "$dir/лист.$ext" ]]; then
        echo "FAIL ($ext): no sheet written"; printf '%s\n' "$log" | tail -20; status=1; continue
    fi
    if [[ -z "$painters" ]]; then
        echo "FAIL ($ext): QPainter::begin was never hit: the breakpoints are not live"
        printf '%s\n' "$log" | tail -20; status=1; continue
    fi
    if [[ -n "$widgets" ]]; then
        echo "FAIL ($ext): QWidget::QWidget hit $widgets times"; status=1; continue
    fi
    echo "ok ($ext): QWidget::QWidget never hit, QPainter::begin hit $painters times"
done
exit $status
