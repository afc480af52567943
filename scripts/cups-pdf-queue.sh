#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# For CI: run as root, makes sure CUPS is installed and running and has a
# cups-pdf queue named "PDF" (the default printer), so that the printing tests
# can print for real. Jobs come out as PDF files in /var/spool/cups-pdf/ANONYMOUS
# or in the submitting user's ~/PDF. Run it again at any time: it only adds
# what is missing.
set -euo pipefail

if [[ $(id -u) -ne 0 ]]; then
  echo "cups-pdf-queue.sh must run as root" >&2
  exit 1
fi

packages=(cups cups-client cups-bsd printer-driver-cups-pdf)
missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
if ((${#missing[@]} > 0)); then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# No init system in a CI container: start the daemon ourselves.
if ! lpstat -r 2>/dev/null | grep -q "is running"; then
  mkdir -p /run/cups
  cupsd
  for _ in $(seq 1 50); do
    lpstat -r 2>/dev/null | grep -q "is running" && break
    sleep 0.2
  done
fi
lpstat -r | grep -q "is running" || { echo "cupsd did not start" >&2; exit 1; }

if ! lpstat -v PDF >/dev/null 2>&1; then
  ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
  lpadmin -p PDF -E -v cups-pdf:/ -P "$ppd"
fi
cupsenable PDF
cupsaccept PDF
lpadmin -d PDF
lpstat -p PDF -d
