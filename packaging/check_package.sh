#!/usr/bin/env bash
# Installs the build into a scratch prefix and builds the Debian package, then
# checks both trees: the program, the desktop entry (validated), every icon at
# its size, and the package's dependencies.
set -euo pipefail
build=$1 work=$2 xpm=$4
read -r -a sizes <<<"$3"

for tool in cpack dpkg-deb desktop-file-validate identify compare; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

rm -rf "$work"
mkdir -p "$work"
fail() { echo "FAIL: $*" >&2; exit 1; }

# Files every installed tree must hold, relative to its prefix.
check_tree()
{
    local root=$1 what=$2
    [[ -x "$root/bin/biorhythms" ]] || fail "$what: no executable bin/biorhythms"
    local desktop=$root/share/applications/biorhythms.desktop
    [[ -f "$desktop" ]] || fail "$what: no desktop entry"
    desktop-file-validate "$desktop" || fail "$what: desktop-file-validate rejects the entry"
    grep -qx 'Name=Биоритмы' "$desktop" || fail "$what: the entry's name is not Биоритмы"
    grep -qx 'Exec=biorhythms' "$desktop" || fail "$what: the entry does not start biorhythms"
    grep -qx 'Icon=biorhythms' "$desktop" || fail "$what: the entry's icon is not biorhythms"
    grep -Eq '^Categories=.*(Utility|Education);' "$desktop" || fail "$what: category is neither Utility nor Education"
    local size
    for size in "${sizes[@]}"; do
        local png=$root/share/icons/hicolor/${size}x${size}/apps/biorhythms.png
        [[ -f "$png" ]] || fail "$what: no icon $png"
        [[ "$(identify -format '%m %wx%h' "$png")" == "PNG ${size}x${size}" ]] ||
            fail "$what: $png is $(identify -format '%m %wx%h' "$png"), not a ${size}x${size} PNG"
    done
    # The icon is the application's picture: at 32 px the XPM itself, at
    # 64 px each of its pixels doubled.
    local icons=$root/share/icons/hicolor
    [[ "$(compare -metric AE "$xpm" "$icons/32x32/apps/biorhythms.png" null: 2>&1)" == 0 ]] ||
        fail "$what: the 32 px icon is not the application's picture"
    [[ "$(convert "$xpm" -sample 200% png:- | compare -metric AE - "$icons/64x64/apps/biorhythms.png" null: 2>&1)" == 0 ]] ||
        fail "$what: the 64 px icon is not the picture with its pixels doubled"
    echo "ok: $what"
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
check_tree "$work/root/usr" "the .deb"

# Nothing outside /usr, and nothing but what we install.
allowed='^\./(usr/((bin/(biorhythms)?)|(share/((applications/(biorhythms\.desktop)?)|(icons/(hicolor/[0-9]+x[0-9]+/(apps/(biorhythms\.png)?)?|hicolor/)?))?))?)?$'
extra=$(dpkg-deb -c "$deb" | awk '{print $6}' | grep -Ev "$allowed" || true)
[[ -z "$extra" ]] || fail "unexpected files in the package: $extra"

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for pkg in libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 qt6-qpa-plugins fonts-liberation2; do
    grep -Eq "(^|, )$pkg( |,|$)" <<<"$depends" || fail "the package does not depend on $pkg"
done
[[ "$(dpkg-deb -f "$deb" Package)" == biorhythms ]] || fail "package name"
[[ "$(dpkg-deb -f "$deb" Architecture)" == "$(dpkg --print-architecture)" ]] || fail "architecture"
echo "ok: $(basename "$deb")"
