#!/bin/sh
# Installs the build into a fresh prefix and checks that every file lands where a Linux desktop looks
# for it (and the manual pages and the completion where man and bash look), and that the installed
# entry, icon and metainfo name each other consistently.
# Usage: install_layout.sh CMAKE BUILD_DIR APP_ID
set -eu
cmake=$1
build=$2
id=$3
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
"$cmake" --install "$build" --prefix "$prefix" >/dev/null

fail=0
expect() {
  if [ ! -e "$prefix/$1" ]; then
    echo "missing after install: $1" >&2
    fail=1
  fi
}
expect_executable() {
  expect "$1"
  if [ -e "$prefix/$1" ] && [ ! -x "$prefix/$1" ]; then
    echo "not executable after install: $1" >&2
    fail=1
  fi
}
expect_executable bin/wendral
expect_executable bin/wendral-maze
expect "share/applications/$id.desktop"
expect "share/icons/hicolor/scalable/apps/$id.svg"
expect "share/metainfo/$id.metainfo.xml"
expect share/man/man6/wendral.6
expect share/man/man6/wendral-maze.6
expect share/bash-completion/completions/wendral-maze
[ "$fail" -eq 0 ] || exit 1

entry="$prefix/share/applications/$id.desktop"
# The entry starts the installed game by its full path, whatever the desktop's PATH, and names the
# installed icon.
grep -qx "Exec=$prefix/bin/wendral" "$entry" || { echo "the desktop entry does not run $prefix/bin/wendral" >&2; exit 1; }
grep -qx "Icon=$id" "$entry" || { echo "the desktop entry does not name the icon $id" >&2; exit 1; }
grep -qx "Name=Wendral" "$entry" || { echo "the desktop entry is not named Wendral" >&2; exit 1; }
grep -qx "Categories=Game;LogicGame;" "$entry" || { echo "the desktop entry's categories are wrong" >&2; exit 1; }
# The metainfo launches this very entry.
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$prefix/share/metainfo/$id.metainfo.xml" ||
  { echo "the metainfo does not launch $id.desktop" >&2; exit 1; }
# The installed game runs (it only prints its usage line here).
"$prefix/bin/wendral" --help >/dev/null
desktop-file-validate "$entry"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null
echo "installed into $prefix: ok"
