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
  # Qt Linguist's tools: lrelease compiles the translations into the program,
  # lupdate (and its test) keeps them in step with the sources; the CMake
  # functions that run them
  qt6-l10n-tools qt6-tools-dev
  # the English and Russian locales the language tests start the program under
  locales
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
  # the dark themes the windows are checked under: the Adwaita-Dark style,
  # the GTK platform theme with GTK's own Adwaita dark, and Fusion with qt6ct's
  # colour schemes; the themes journey measures its screenshots with PIL
  adwaita-qt6 qt6-gtk-platformtheme gnome-themes-extra qt6ct python3-pil
  # the screen reader journey: a private session bus, the accessibility bus, an AT-SPI client
  dbus-daemon dbus-bin at-spi2-core python3-pyatspi
  # critical days checked against GNU gcal; the calendar file read back by
  # two independent iCalendar parsers
  gcal python3-icalendar python3-vobject
  # the commands' JSON output checked against a schema
  python3-jsonschema
  # the English windows' pictures drawn again with the typeface cut to its
  # Latin letters, which shows any Cyrillic one
  python3-fonttools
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

# Locales generated from the locales package (as `locale -a` names them).
locales=(en_US.UTF-8 ru_RU.UTF-8)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
missing_locales=()
for l in "${locales[@]}"; do
  locale -a 2>/dev/null | grep -qix "${l/UTF-8/utf8}" || missing_locales+=("$l")
done

if ((${#missing[@]} == 0 && ${#missing_locales[@]} == 0)); then
  exit 0
fi

if [[ $(id -u) -ne 0 ]]; then
  ((${#missing[@]} == 0)) || {
    echo "Missing packages: ${missing[*]}" >&2
    echo "Install them with: sudo apt-get install -y ${missing[*]}" >&2
  }
  ((${#missing_locales[@]} == 0)) || {
    echo "Missing locales: ${missing_locales[*]}" >&2
    echo "Generate them with: sudo sh -c 'printf \"%s UTF-8\\n\" ${missing_locales[*]} >>/etc/locale.gen && locale-gen'" >&2
  }
  exit 1
fi

if ((${#missing[@]} > 0)); then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
if ((${#missing_locales[@]} > 0)); then
  echo "Generating locales: ${missing_locales[*]}"
  for l in "${missing_locales[@]}"; do
    grep -qx "$l UTF-8" /etc/locale.gen 2>/dev/null || echo "$l UTF-8" >>/etc/locale.gen
  done
  locale-gen >/dev/null
fi
