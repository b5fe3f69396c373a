#!/usr/bin/env bash
# Installs the build into a scratch folder under an unusual prefix, checks every
# installed desktop file with the desktop's own validators, then builds the Debian
# package from the same rules and checks what it holds.
#   check-install.sh BUILD_DIR APP_ID VERSION
set -euo pipefail
build=$1 app_id=$2 version=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

prefix=/opt/vell-check
DESTDIR="$scratch/root" cmake --install "$build" --prefix "$prefix" >/dev/null
root="$scratch/root$prefix"

expected="bin/vell
share/applications/$app_id.desktop
share/icons/hicolor/128x128/apps/$app_id.png
share/icons/hicolor/48x48/apps/$app_id.png
share/icons/hicolor/scalable/apps/$app_id.svg
share/man/man1/vell.1
share/metainfo/$app_id.metainfo.xml"
installed=$(cd "$root" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
[ "$installed" = "$expected" ] || fail "installed files differ:
$(diff <(echo "$expected") <(echo "$installed") || true)"
[ -z "$(find "$scratch/root" -path "$scratch/root$prefix" -prune -o -type f -print)" ] ||
    fail "files installed outside the prefix"

desktop="$root/share/applications/$app_id.desktop"
desktop-file-validate "$desktop" || fail "desktop-file-validate"
grep -qx "Exec=vell %F" "$desktop" || fail "Exec line"
grep -qx "Icon=$app_id" "$desktop" || fail "Icon line"
grep -q "^MimeType=text/plain;" "$desktop" || fail "MimeType line"

metainfo="$root/share/metainfo/$app_id.metainfo.xml"
appstreamcli validate --no-net --pedantic "$metainfo" || fail "appstreamcli validate"
grep -q "<id>$app_id</id>" "$metainfo" || fail "metainfo id"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
    fail "metainfo launchable"
grep -q "<release version=\"$version\"" "$metainfo" || fail "metainfo release $version"

for size in 48 128; do
    file "$root/share/icons/hicolor/${size}x$size/apps/$app_id.png" |
        grep -q "PNG image data, $size x $size" || fail "icon of $size pixels"
done

# man prints groff's warnings on standard error; a clean page prints none.
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$root/share/man/man1/vell.1" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "man page warnings: $warnings"
LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$root/share/man/man1/vell.1" | grep -q -- "--version" ||
    fail "man page lacks --version"

# The options need no display; an unknown one is refused before any window opens.
nodisplay=(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb)
[ "$("${nodisplay[@]}" "$root/bin/vell" --version)" = "Vell $version" ] || fail "vell --version"
"${nodisplay[@]}" "$root/bin/vell" --help | grep -q "^Usage: vell " || fail "vell --help"
status=0
error=$("${nodisplay[@]}" "$root/bin/vell" --frobnicate 2>&1 >/dev/null) || status=$?
[ "$status" -eq 2 ] && grep -q "unknown option '--frobnicate'" <<<"$error" ||
    fail "vell --frobnicate: status $status, '$error'"

# The package, built apart from the build folder so parallel tests do not collide.
(cd "$scratch" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/pkg" >/dev/null)
deb=$(ls "$scratch"/pkg/vell_"$version"_*.deb) || fail "no package vell_${version}_*.deb"
listing=$(dpkg-deb -c "$deb" | awk '{print $6}')
for f in usr/bin/vell "usr/share/applications/$app_id.desktop" \
    "usr/share/metainfo/$app_id.metainfo.xml" "usr/share/icons/hicolor/scalable/apps/$app_id.svg" \
    "usr/share/icons/hicolor/48x48/apps/$app_id.png" \
    "usr/share/icons/hicolor/128x128/apps/$app_id.png" usr/share/man/man1/vell.1; do
    grep -qx "\./$f" <<<"$listing" || fail "package lacks $f:
$listing"
done
depends=$(dpkg-deb -f "$deb" Depends)
for dep in libqt6widgets6 qt6-qpa-plugins; do
    grep -q "$dep" <<<"$depends" || fail "package does not depend on $dep: $depends"
done
echo "installed files, validators and package: all as expected ($(basename "$deb"))"
