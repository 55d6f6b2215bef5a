#!/usr/bin/env bash
# Builds the Debian package from a build folder and checks it: its name and dependencies, every file in
# its place and nothing elsewhere, the icons of the sizes they claim, a valid menu entry and a valid
# AppStream file that names it. Usage: tools/package-check.sh [build folder]
# Exits with 77 (skipped) when the machine lacks one of the tools, else 0 when all is well.
set -euo pipefail

build=$(realpath "${1:-build}")
cpack=${CPACK:-cpack}
id=org.example.r5vedevedudu

for tool in "$cpack" dpkg-deb desktop-file-validate appstreamcli; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIPPED: $tool is not installed (Debian: cmake, dpkg, desktop-file-utils, appstream)"
        exit 77
    fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

if ! "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log"
    echo "FAIL: cpack could not build the package"
    exit 1
fi
packages=("$work"/out/r5vedevedudu_*_*.deb)
if [ ${#packages[@]} -ne 1 ] || [ ! -f "${packages[0]}" ]; then
    echo "FAIL: expected one r5vedevedudu_<version>_<architecture>.deb, found: ${packages[*]}"
    exit 1
fi
deb=${packages[0]}
echo "Package: $(basename "$deb")"

[ "$(dpkg-deb -f "$deb" Package)" = r5vedevedudu ] || fail "package name is not r5vedevedudu"
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6core6 libqt6gui6 libqt6widgets6 libqt6multimedia6 libqt6websockets6 libfbclient2 libqrencode4 \
              firebird3.0-server-core fonts-dejavu-core; do
    grep -Eq "(^|, )$needed( |,|$)" <<<"$depends" || fail "Depends lacks $needed: $depends"
done

expected=(
    ./usr/bin/r5VedevEdudu
    ./usr/lib/r5VedevEdudu/r5liveview.so
    ./usr/lib/r5VedevEdudu/r5sound.so
    ./usr/share/r5VedevEdudu/sx/nl.wav
    ./usr/share/r5VedevEdudu/sx/warn.wav
    "./usr/share/applications/$id.desktop"
    "./usr/share/metainfo/$id.metainfo.xml"
    "./usr/share/icons/hicolor/scalable/apps/$id.svg"
)
sides=(16 22 24 32 48 64 128 256)
for side in "${sides[@]}"; do
    expected+=("./usr/share/icons/hicolor/${side}x${side}/apps/$id.png")
done
dpkg-deb -c "$deb" >"$work/contents"
awk '$1 !~ /^d/ { print $6 }' "$work/contents" | sort >"$work/files"
printf '%s\n' "${expected[@]}" | sort >"$work/expected"
if ! diff -u "$work/expected" "$work/files" >"$work/difference"; then
    fail "the files in the package differ from the expected list (- missing, + unexpected):"
    grep -E '^[-+]\./' "$work/difference" || true
fi
not_root=$(awk '$2 != "root/root" { print $6 }' "$work/contents")
[ -z "$not_root" ] || fail "not owned by root: $not_root"
grep -Eq '^-rwxr-xr-x .* \./usr/bin/r5VedevEdudu$' "$work/contents" || fail "usr/bin/r5VedevEdudu is not executable"

root="$work/root"
dpkg-deb -x "$deb" "$root"
for side in "${sides[@]}"; do
    png="$root/usr/share/icons/hicolor/${side}x${side}/apps/$id.png"
    [ -f "$png" ] || continue
    # Width and height are the two big-endian words after the PNG signature and the IHDR header.
    read -r width height < <(od -An -tu1 -j16 -N8 "$png" |
        awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4, $5 * 16777216 + $6 * 65536 + $7 * 256 + $8 }')
    [ "$width $height" = "$side $side" ] || fail "$side-pixel icon is ${width}x$height"
done
grep -q '<svg' "$root/usr/share/icons/hicolor/scalable/apps/$id.svg" || fail "the scalable icon is no SVG"

desktop="$root/usr/share/applications/$id.desktop"
# Hints too: a menu entry without a main category lands in a catch-all corner of the menu.
if findings=$(desktop-file-validate "$desktop" 2>&1) && [ -z "$findings" ]; then
    echo "desktop-file-validate: valid, no hints"
else
    fail "desktop-file-validate finds fault with $id.desktop: $findings"
fi
grep -qx 'Exec=r5VedevEdudu' "$desktop" || fail "the menu entry does not start usr/bin/r5VedevEdudu"
grep -qx "Icon=$id" "$desktop" || fail "the menu entry does not name the icon $id"

if appstreamcli validate-tree --no-net "$root"; then
    echo "appstreamcli validate-tree: valid"
else
    fail "appstreamcli rejects the metainfo file or its menu entry"
fi

if [ "$failures" -gt 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "All package checks passed"
