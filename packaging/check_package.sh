#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the build into a scratch prefix and builds the Debian package, then
# checks both trees: the program, the desktop entry and the AppStream metadata
# (validated, one id for both), every icon at its size, the manual page (it
# renders without a warning), the changelog and copyright file, the package's
# dependencies, lintian's verdict on the package, and that the running program
# announces itself to the desktop as the entry says.
set -euo pipefail
build=$1 work=$2 xpm=$4 app_id=$5 version=$6
read -r -a sizes <<<"$3"

for tool in cpack dpkg-deb dpkg-parsechangelog desktop-file-validate appstreamcli lintian man groff \
            identify compare xmllint; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

rm -rf "$work"
mkdir -p "$work"
fail() { echo "FAIL: $*" >&2; exit 1; }

# The value of a key in the desktop entry's main group.
entry_value() { sed -n "s/^$2=//p" "$1" | head -1; }

# The manual page renders as man shows it, with every groff warning on
# (lintian's own check, with -ww), and says what program it documents.
check_man_page()
{
    local page=$1 what=$2 heading=$3
    [[ -f "$page" ]] || fail "$what: no manual page $page"
    gzip -t "$page" || fail "$what: $page is not a gzip file"
    local warnings
    warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
        man --warnings=w -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null) ||
        fail "$what: man cannot render $page: $warnings"
    [[ -z "$warnings" ]] || fail "$what: the manual page renders with warnings:"$'\n'"$warnings"
    warnings=$(zcat "$page" | preconv -e UTF-8 | groff -man -ww -z -Tutf8 2>&1) ||
        fail "$what: groff cannot render $page: $warnings"
    [[ -z "$warnings" ]] || fail "$what: groff -ww warns on the manual page:"$'\n'"$warnings"
    local text
    text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -E UTF-8 -l "$page" 2>/dev/null | col -b)
    grep -q 'biorhythms' <<<"$text" || fail "$what: the rendered manual page never names biorhythms"
    # The language of the page is the one of its folder.
    grep -qx "$heading" <<<"$text" || fail "$what: the manual page has no heading $heading"
}

# Files every installed tree must hold, relative to its prefix.
check_tree()
{
    local root=$1 what=$2    # $3: the root of a whole system tree, for validate-tree
    [[ -x "$root/bin/biorhythms" ]] || fail "$what: no executable bin/biorhythms"

    # The printing module lies where the program looks for it (the folder the
    # program names, seen from bin/), and only it brings the print support.
    local module_dir module
    module_dir=$(strings -el "$root/bin/biorhythms" | grep -Ex '\.\./lib(/[^/]+)?/biorhythms' | head -1)
    module=$root/bin/$module_dir/biorhythms-printing.so
    [[ -n "$module_dir" && -f "$module" ]] ||
        fail "$what: no printing module where the program looks (bin/${module_dir:-?}/biorhythms-printing.so)"
    readelf -d "$root/bin/biorhythms" | grep -q 'NEEDED.*libQt6PrintSupport' &&
        fail "$what: the program links the print support itself"
    readelf -d "$module" | grep -q 'NEEDED.*libQt6PrintSupport' ||
        fail "$what: the printing module does not link the print support"

    local desktop=$root/share/applications/$app_id.desktop
    [[ -f "$desktop" ]] || fail "$what: no desktop entry $app_id.desktop"
    desktop-file-validate "$desktop" || fail "$what: desktop-file-validate rejects the entry"
    # English by default, Russian for a Russian desktop.
    local key want
    for key in Name 'Name\[ru\]' GenericName 'GenericName\[ru\]' Comment 'Comment\[ru\]'; do
        [[ -n "$(entry_value "$desktop" "$key")" ]] || fail "$what: the entry has no ${key//\\/}"
    done
    [[ "$(entry_value "$desktop" Name)" == 'Biorhythms' ]] || fail "$what: the entry's name is not Biorhythms"
    [[ "$(entry_value "$desktop" 'Name\[ru\]')" == 'Биоритмы' ]] || fail "$what: the entry's Russian name is not Биоритмы"
    for key in Name GenericName Comment Keywords; do
        want=$(entry_value "$desktop" "$key")
        grep -qP '\p{Cyrillic}' <<<"$want" && fail "$what: the entry's default $key is not English: $want"
    done
    [[ "$(entry_value "$desktop" Exec)" == biorhythms ]] || fail "$what: the entry does not start biorhythms"
    [[ "$(entry_value "$desktop" Icon)" == "$app_id" ]] || fail "$what: the entry's icon is not $app_id"
    [[ -n "$(entry_value "$desktop" StartupWMClass)" ]] || fail "$what: the entry has no StartupWMClass"
    grep -Eq '^Categories=.*(Utility|Education);' "$desktop" || fail "$what: category is neither Utility nor Education"

    local size
    for size in "${sizes[@]}"; do
        local png=$root/share/icons/hicolor/${size}x${size}/apps/$app_id.png
        [[ -f "$png" ]] || fail "$what: no icon $png"
        [[ "$(identify -format '%m %wx%h' "$png")" == "PNG ${size}x${size}" ]] ||
            fail "$what: $png is $(identify -format '%m %wx%h' "$png"), not a ${size}x${size} PNG"
    done
    # The icon is the application's picture: at 32 px the XPM itself; every
    # size the one drawn at that size, not the 32 px picture enlarged.
    local icons=$root/share/icons/hicolor drawn
    drawn=$(dirname "$xpm")/icons
    [[ "$(compare -metric AE "$xpm" "$icons/32x32/apps/$app_id.png" null: 2>&1)" == 0 ]] ||
        fail "$what: the 32 px icon is not the application's picture"
    for size in "${sizes[@]}"; do
        [[ "$(compare -metric AE "$drawn/biorhythms-$size.png" "$icons/${size}x${size}/apps/$app_id.png" null: 2>&1)" == 0 ]] ||
            fail "$what: the $size px icon is not the one drawn at $size px"
    done
    local doubled
    doubled=$(convert "$xpm" -sample 200% png:- | compare -metric AE - "$icons/64x64/apps/$app_id.png" null: 2>&1 || true)
    ((doubled > 64)) || fail "$what: the 64 px icon is the 32 px picture with its pixels doubled ($doubled pixels differ)"
    # The scalable icon: valid SVG, and drawn at 256 px by librsvg it is the
    # 256 px picture but for its smoothed edges (under 8 % of the pixels
    # differ by more than a quarter).
    local svg=$icons/scalable/apps/$app_id.svg
    [[ -f "$svg" ]] || fail "$what: no scalable icon $svg"
    xmllint --noout "$svg" || fail "$what: the scalable icon is not well-formed XML"
    if command -v rsvg-convert >/dev/null; then
        local differ
        differ=$(rsvg-convert -w 256 -h 256 "$svg" | compare -metric AE -fuzz 25% - "$icons/256x256/apps/$app_id.png" null: 2>&1 || true)
        ((differ < 65536 * 8 / 100)) || fail "$what: the scalable icon at 256 px differs from the drawn one in $differ pixels"
    fi

    # AppStream: the metadata, validated alone and together with the entry
    # and the icons it names.
    local metainfo=$root/share/metainfo/$app_id.metainfo.xml
    [[ -f "$metainfo" ]] || fail "$what: no AppStream metadata share/metainfo/$app_id.metainfo.xml"
    appstreamcli validate --no-net --pedantic "$metainfo" || fail "$what: appstreamcli rejects the metadata"
    if [[ -n "${3:-}" ]]; then
        appstreamcli validate-tree --no-net --pedantic "$3" >"$work/validate-tree.log" 2>&1 ||
            { cat "$work/validate-tree.log" >&2; fail "$what: appstreamcli rejects the installed tree"; }
    fi
    local -A expect=(
        ['/component/@type']=desktop-application
        ['/component/id']=$app_id
        ['/component/launchable[@type="desktop-id"]']=$app_id.desktop
        ['/component/metadata_license']=CC0-1.0
        ['/component/project_license']=GPL-3.0-or-later
        ['/component/name[not(@xml:lang)]']=Biorhythms
        ['/component/name[@xml:lang="ru"]']='Биоритмы'
        ['/component/releases/release[1]/@version']=$version
        ['/component/content_rating/@type']=oars-1.1
    )
    local path got
    for path in "${!expect[@]}"; do
        got=$(xmllint --xpath "string($path)" "$metainfo")
        [[ "$got" == "${expect[$path]}" ]] || fail "$what: metadata $path is '$got', not '${expect[$path]}'"
    done
    for path in '/component/summary[not(@xml:lang)]' '/component/summary[@xml:lang="ru"]' \
                '/component/description/p[not(@xml:lang)]' '/component/description/p[@xml:lang="ru"]' \
                '/component/categories/category'; do
        [[ -n "$(xmllint --xpath "string($path)" "$metainfo")" ]] || fail "$what: metadata lacks $path"
    done
    # The untranslated texts are English: no Cyrillic in them.
    for path in '/component/name[not(@xml:lang)]' '/component/summary[not(@xml:lang)]' \
                '/component/developer_name[not(@xml:lang)]' '/component/description/p[not(@xml:lang)]'; do
        got=$(xmllint --xpath "$path/text()" "$metainfo")
        grep -qP '\p{Cyrillic}' <<<"$got" && fail "$what: metadata $path is not English: $got"
    done

    # The English page is the default, the Russian one man's translation.
    check_man_page "$root/share/man/man1/biorhythms.1.gz" "$what" NAME
    check_man_page "$root/share/man/ru/man1/biorhythms.1.gz" "$what (Russian)" ИМЯ

    local doc=$root/share/doc/biorhythms
    [[ -f "$doc/copyright" ]] || fail "$what: no copyright file"
    grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$doc/copyright" ||
        fail "$what: the copyright file is not machine-readable"
    [[ -f "$doc/changelog.gz" ]] || fail "$what: no changelog.gz"
    [[ "$(zcat "$doc/changelog.gz" | dpkg-parsechangelog -l- -SVersion)" == "$version" ]] ||
        fail "$what: the changelog's latest entry is not version $version"
    echo "ok: $what"
}

# The program announces itself to the window system as the entry expects: on
# X11 by its window's WM_CLASS, which StartupWMClass must name; on Wayland by
# its desktop file name, which must be the entry's id (looked for in the
# program, where Qt keeps string literals as UTF-16).
check_running_program()
{
    local program=$1 desktop=$2
    # grep reads to the end: with -q it would stop at the match, strings
    # would die of SIGPIPE and pipefail would call that a failure.
    strings -el "$program" | grep -x "$app_id" >/dev/null ||
        fail "the program does not give $app_id as its desktop file name"
    if ! command -v Xvfb >/dev/null || ! command -v xprop >/dev/null || ! command -v xdotool >/dev/null; then
        echo "note: no Xvfb, xprop or xdotool; WM_CLASS not checked"
        return
    fi
    local fifo=$work/displayfd display xvfb app
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$fifo" >"$work/xvfb.log" 2>&1 &
    xvfb=$!
    read -r -t 20 display <"$fifo" || { kill "$xvfb"; fail "Xvfb did not start"; }
    mkdir -p "$work/config"
    DISPLAY=:$display QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME=$work/config "$program" >"$work/app.log" 2>&1 &
    app=$!
    local window= tries
    for ((tries = 0; tries < 100; tries++)); do
        window=$(DISPLAY=:$display xdotool search --pid "$app" 2>/dev/null | head -1 || true)
        [[ -n "$window" ]] && break
        sleep 0.1
    done
    local wm_class=
    [[ -n "$window" ]] && wm_class=$(DISPLAY=:$display xprop -id "$window" WM_CLASS)
    # Killed, not closed: closing would write the settings file.
    kill "$app" "$xvfb" 2>/dev/null || true
    wait "$app" "$xvfb" 2>/dev/null || true
    [[ -n "$window" ]] || { cat "$work/app.log" >&2; fail "the program showed no window on Xvfb"; }
    local wm_class_key
    wm_class_key=$(entry_value "$desktop" StartupWMClass)
    grep -Fq "\"$wm_class_key\"" <<<"$wm_class" ||
        fail "StartupWMClass=$wm_class_key is not in the window's $wm_class"
    echo "ok: the window's $wm_class holds StartupWMClass=$wm_class_key"
}

# lintian's verdict: no error and no warning; the informational tags are
# shown. lintian should not run as root, so as root it runs as nobody on a
# copy of the package nobody can read.
run_lintian()
{
    local deb=$1 copy out status=0
    copy=$(mktemp -d "/tmp/lintian.XXXXXX")
    cp "$deb" "$copy/"
    chmod -R a+rX "$copy"
    local run_as=()
    if [[ $(id -u) -eq 0 ]]; then
        chmod a+rwx "$copy"
        run_as=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
    fi
    out=$("${run_as[@]}" env HOME="$copy" TMPDIR="$copy" \
        lintian --fail-on error,warning --display-info --tag-display-limit 0 "$copy/$(basename "$deb")" 2>&1) ||
        status=$?
    rm -rf "$copy"
    [[ -z "$out" ]] || printf 'lintian:\n%s\n' "$out"
    grep -Eq '^[EW]: ' <<<"$out" && fail "lintian reports errors or warnings"
    ((status == 0)) || fail "lintian failed (exit $status)"
    echo "ok: lintian, no error and no warning"
}

# cmake --install into a prefix.
cmake --install "$build" --prefix "$work/prefix" >"$work/install.log" || fail "cmake --install failed"
check_tree "$work/prefix" "cmake --install"

# The Debian package, extracted into a scratch root.
(cd "$work" && cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/deb" >"$work/cpack.log" 2>&1) ||
    { cat "$work/cpack.log" >&2; fail "cpack failed"; }
deb=$(ls "$work"/deb/biorhythms_*.deb 2>/dev/null | head -1)
[[ -n "$deb" ]] || fail "cpack made no .deb"
dpkg-deb -x "$deb" "$work/root"
check_tree "$work/root/usr" "the .deb" "$work/root"

# Nothing outside /usr, and nothing but what we install.
dirs='(usr/|usr/bin/|usr/lib/|usr/lib/[^/]+-linux-gnu[^/]*/|usr/lib/([^/]+-linux-gnu[^/]*/)?biorhythms/|usr/share/|usr/share/applications/|usr/share/metainfo/|usr/share/man/|usr/share/man/man1/|usr/share/man/ru/|usr/share/man/ru/man1/|usr/share/doc/|usr/share/doc/biorhythms/|usr/share/icons/|usr/share/icons/hicolor/|usr/share/icons/hicolor/[0-9]+x[0-9]+/|usr/share/icons/hicolor/[0-9]+x[0-9]+/apps/|usr/share/icons/hicolor/scalable/|usr/share/icons/hicolor/scalable/apps/)'
id_re=${app_id//./\\.}
files="(usr/bin/biorhythms|usr/lib/([^/]+-linux-gnu[^/]*/)?biorhythms/biorhythms-printing\\.so|usr/share/applications/$id_re\\.desktop|usr/share/metainfo/$id_re\\.metainfo\\.xml|usr/share/man/(ru/)?man1/biorhythms\\.1\\.gz|usr/share/doc/biorhythms/(copyright|changelog\\.gz)|usr/share/icons/hicolor/[0-9]+x[0-9]+/apps/$id_re\\.png|usr/share/icons/hicolor/scalable/apps/$id_re\\.svg)"
extra=$(dpkg-deb -c "$deb" | awk '{print $6}' | grep -Ev "^\\./($dirs|$files)?\$" || true)
[[ -z "$extra" ]] || fail "unexpected files in the package: $extra"

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for pkg in libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 qt6-qpa-plugins qt6-wayland qt6-translations-l10n fonts-liberation2; do
    grep -Eq "(^|, )$pkg( |,|$)" <<<"$depends" || fail "the package does not depend on $pkg"
done
[[ "$(dpkg-deb -f "$deb" Package)" == biorhythms ]] || fail "package name"
[[ "$(dpkg-deb -f "$deb" Version)" == "$version" ]] || fail "package version is not $version"
[[ "$(dpkg-deb -f "$deb" Architecture)" == "$(dpkg --print-architecture)" ]] || fail "architecture"
long=$(dpkg-deb -f "$deb" Description | awk 'length($0) > 80')
[[ -z "$long" ]] || fail "description lines longer than 80 columns: $long"

check_running_program "$work/root/usr/bin/biorhythms" "$work/root/usr/share/applications/$app_id.desktop"
run_lintian "$deb"
echo "ok: $(basename "$deb")"
