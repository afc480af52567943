#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the Debian packages the program, its tests and its tools need,
# asking apt only for what is missing. Run as root it installs them; otherwise
# it names them and the one command that would.
set -euo pipefail

packages=(
  # build
  g++ make cmake pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev libxcb1-dev libfontconfig-dev
  # the face that stands in for "MS Sans Serif"; a face with Arabic letters,
  # to see that a name in a joining script is shaped
  fonts-liberation2 fonts-dejavu-core
  # the manual page's check renders it with groff and man
  groff man-db
  # end-to-end tests: a virtual X server, a window manager, a user's hands, a fixed clock
  xvfb xauth x11-xkb-utils openbox xdotool wmctrl x11-utils x11-apps imagemagick faketime
  xclip
  # the sheet command's check that it never constructs a widget
  gdb
  # Qt's Wayland platform, which the package depends on: the commands' check
  # that they never ask a compositor, and the Wayland journey under weston's
  # headless backend (it presses buttons through AT-SPI: no seat there)
  qt6-wayland weston
  # Qt's own words (edit menus, file and print dialogs) in Russian
  qt6-translations-l10n
  # the dark themes the windows are checked under: the Adwaita-Dark style and
  # the GTK platform theme with GTK's own Adwaita dark
  adwaita-qt6 qt6-gtk-platformtheme gnome-themes-extra
  # the screen reader journey: a private session bus, the accessibility bus, an AT-SPI client
  dbus-daemon dbus-bin at-spi2-core python3-pyatspi
  # critical days checked against GNU gcal; the calendar file read back by
  # two independent iCalendar parsers
  gcal python3-icalendar python3-vobject
  # the commands' JSON output checked against a schema
  python3-jsonschema
  # printing tests: a CUPS server with a PDF queue, and reading the PDF back
  cups cups-client cups-bsd printer-driver-cups-pdf poppler-utils
  # the PDF sheet's catalogue (its language) read back by an independent reader
  qpdf
  # a save keeps the settings file's extended attributes and ACL: set and read back
  attr acl
  # packaging and fuzzing
  desktop-file-utils dpkg-dev file clang libclang-rt-14-dev
  # the scalable icon drawn by librsvg, as desktops draw it
  librsvg2-bin
  # the package's checks: Debian's and AppStream's validators, the manual
  # page's render, the metadata read back; the licence check of the sources
  lintian appstream man-db groff-base bsdextrautils libxml2-utils binutils reuse
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

if [[ $(id -u) -ne 0 ]]; then
  echo "Missing packages: ${missing[*]}" >&2
  echo "Install them with: sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
