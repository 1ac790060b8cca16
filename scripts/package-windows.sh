#!/usr/bin/env bash
# Makes Wendral's Windows downloads in dist/: the installer Wendral-<version>-setup.exe (NSIS) and the
# portable Wendral-<version>-windows-x64.zip (the two programs and the licence in one folder). Builds
# them first (scripts/build-windows.sh); installs NSIS and zip when missing.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
scripts/build-windows.sh
scripts/setup.sh nsis zip imagemagick
build=$root/build-windows
version=$(sed -n 's/^project(Wendral VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
game=$build/src/platform/win32/wendral.exe
tool=$build/tools/wendral-maze/wendral-maze.exe
for f in "$game" "$tool"; do
  [ -f "$f" ] || { echo "package-windows.sh: $f was not built" >&2; exit 1; }
done
# The game's icon; where the window has none yet, one made from the desktop icon.
icon=$root/src/platform/win32/wendral.ico
if [ ! -f "$icon" ]; then
  icon=$build/wendral.ico
  convert data/io.github.wendral.Wendral.png -define icon:auto-resize=256,48,32,16 "$icon"
fi

mkdir -p dist
printf '*\n' > dist/.gitignore  # nothing built is committed
setup=dist/Wendral-$version-setup.exe
portable=dist/Wendral-$version-windows-x64.zip
rm -f "$setup" "$portable"
makensis -V2 -DVERSION="$version" -DGAME="$game" -DTOOL="$tool" -DLICENSE="$root/LICENSE" -DICON="$icon" \
         -DOUTFILE="$root/$setup" packaging/windows/wendral.nsi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/Wendral"
cp "$game" "$tool" "$work/Wendral/"
cp LICENSE "$work/Wendral/LICENSE.txt"
touch -d "@$(git log -1 --format=%ct 2>/dev/null || date +%s)" "$work/Wendral" "$work/Wendral"/*
(cd "$work" && zip -q -X -r "$root/$portable" Wendral)
echo "$setup"
echo "$portable"
