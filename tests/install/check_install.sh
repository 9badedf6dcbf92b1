#!/bin/sh
# SPDX-License-Identifier: MIT
# Builds Quillset without tests and benchmarks in a temporary folder, installs it into a prefix and
# checks what a desktop reads there, then makes the Debian package, unpacks it into a scratch root
# and runs the program from it; lintian checks the package.
# Usage: check_install.sh SOURCE_DIR VERSION [CMAKE] [CPACK]
set -eu

source_dir=$1
version=$2
cmake=${3:-cmake}
cpack=${4:-cpack}
app_id=io.github.quillset.Quillset

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
step() {
    echo "== $*"
}

for tool in desktop-file-validate appstreamcli dpkg-deb dpkg-shlibdeps file lintian man; do
    command -v "$tool" >/dev/null || fail "$tool is missing: scripts/install-deps.sh installs it"
done

work=$(mktemp -d "${TMPDIR:-/tmp}/quillset-install.XXXXXX")
# A failed run leaves its folder behind to look at.
trap 'status=$?; if [ "$status" -eq 0 ]; then rm -rf "$work"; else echo "left for a look: $work" >&2; fi' EXIT
build=$work/build
prefix=$work/prefix

step "configure without tests and benchmarks"
"$cmake" -S "$source_dir" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DQUILLSET_BUILD_BENCHMARKS=OFF
for module in Test HttpServer; do
    ! grep -q "^Qt6${module}_DIR:" "$build/CMakeCache.txt" || fail "the program alone asked for Qt $module"
done

step "build"
"$cmake" --build "$build" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"

step "install into $prefix"
"$cmake" --install "$build" --prefix "$prefix"
desktop=share/applications/$app_id.desktop
metainfo=share/metainfo/$app_id.metainfo.xml
svg=share/icons/hicolor/scalable/apps/$app_id.svg
png=share/icons/hicolor/256x256/apps/$app_id.png
manual=share/man/man1/quillset.1.gz
changelog=share/doc/quillset/changelog.Debian.gz
installed="bin/quillset $desktop $metainfo $svg $png $manual share/doc/quillset/copyright $changelog"
for file in $installed; do
    [ -f "$prefix/$file" ] || fail "not installed: $file"
done
[ -x "$prefix/bin/quillset" ] || fail "bin/quillset is not executable"
file "$prefix/$png" | grep -q "PNG image data, 256 x 256" || fail "$png is not a 256 x 256 PNG"

step "the desktop entry, icon and metainfo name each other"
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$prefix/$desktop")
[ "$exec_name" = quillset ] || fail "Exec runs '$exec_name', not quillset"
[ "$(sed -n 's/^Icon=//p' "$prefix/$desktop")" = "$app_id" ] || fail "Icon is not $app_id"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$prefix/$metainfo" \
    || fail "the metainfo does not launch $app_id.desktop"
grep -q "<release version=\"$version\"" "$prefix/$metainfo" || fail "the metainfo has no release $version"

step "validate"
desktop-file-validate "$prefix/$desktop"
appstreamcli validate --no-net "$prefix/$metainfo"

step "the manual page shows, with its options and exit codes"
shown_manual=$(MANWIDTH=80 man -l "$prefix/$manual" 2>&1)
for text in "--replay name" "--data-dir dir" "EXIT STATUS" "QT_LOGGING_RULES"; do
    echo "$shown_manual" | grep -q -- "$text" || fail "the manual page lacks '$text'"
done
zcat "$prefix/$changelog" | head -n 1 | grep -q "^quillset ($version-1) " \
    || fail "the Debian change log does not begin with version $version-1"

step "Debian package"
(cd "$build" && "$cpack" -G DEB)
deb=$build/quillset_$version-1_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "no package $(basename "$deb")"
dpkg-deb --info "$deb"
field() {
    dpkg-deb --field "$deb" "$1"
}
[ "$(field Package)" = quillset ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version-1" ] || fail "Version is '$(field Version)'"
[ "$(field Section)" = web ] || fail "Section is '$(field Section)'"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ "$(field Description | wc -l)" -gt 1 ] || fail "no long description"
depends=$(field Depends)
for package in libqt6webenginewidgets6 libqt6sql6-sqlite libqt6keychain1 libsecret-1-0; do
    echo "$depends" | grep -q "$package" || fail "Depends lacks $package: $depends"
done
for package in libqt6test6 libqt6httpserver6; do
    ! echo "$depends" | grep -q "$package" || fail "Depends names $package: $depends"
done

contents=$(dpkg-deb --contents "$deb")
echo "$contents"
for file in $installed; do
    echo "$contents" | grep -q " \./usr/$file\$" || fail "the package lacks /usr/$file"
done

step "lintian"
lintian --fail-on error "$deb" || fail "lintian reports errors in $(basename "$deb")"

step "unpack into a scratch root and run the program the desktop entry names"
dpkg -x "$deb" "$work/root"
program=$work/root/usr/bin/$exec_name
[ -x "$program" ] || fail "no /usr/bin/$exec_name in the package"
shown=$(QT_QPA_PLATFORM=offscreen "$program" --version)
[ "$shown" = "Quillset $version" ] || fail "--version prints '$shown', not 'Quillset $version'"
echo "$shown"
echo "install and package: all checks passed"
