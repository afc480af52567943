#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# Starts the program; without a display, renders its windows off-screen to PNGs.
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ]]; then
  exec build/biorhythms
fi
echo "No display: rendering the windows off-screen to build/screens/ instead."
mkdir -p build/screens
QT_QPA_PLATFORM=offscreen build/tests/tools/biorhythms-screens build/screens
