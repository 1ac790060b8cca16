#!/usr/bin/env bash
# Tests the Windows downloads under Wine: makes them (scripts/package-windows.sh); the silent install
# (/S) puts the programs, the licence, the Start-menu entry and the uninstaller's registry entry in
# place, and the installed programs start and answer; the silent uninstall leaves none of it behind.
# The portable zip holds the same programs.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t made < <(scripts/package-windows.sh | tail -2)
setup=$PWD/${made[0]}
portable=$PWD/${made[1]}
version=$(sed -n 's/^project(Wendral VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)

# The Windows build's Wine prefix; whatever an earlier run left of the install goes first.
export WINEPREFIX=$PWD/build-windows/wine-prefix WINEDLLOVERRIDES="mscoree,mshtml=" WINEDEBUG=-all
fail() { echo "test-package-windows.sh: $*" >&2; wineserver -k 2>/dev/null || true; exit 1; }
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  wineboot --init 2>/dev/null
  wineserver -w
fi
drive=$WINEPREFIX/drive_c
dir="$drive/Program Files/Wendral"
menu="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/Wendral.lnk"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Wendral'
wine reg delete "$key" /f >/dev/null 2>&1 || true
rm -rf "$dir" "$menu"

wine "$setup" /S
wineserver -w
for f in wendral.exe wendral-maze.exe LICENSE.txt wendral.ico uninstall.exe; do
  [ -f "$dir/$f" ] || fail "the install left out $f"
done
cmp -s "$dir/LICENSE.txt" LICENSE || fail "the installed licence is not LICENSE"
[ -f "$menu" ] || fail "no Start-menu entry"
entry=$(wine reg query "$key" /reg:64 2>/dev/null | tr -d '\r')
grep -q 'DisplayName.*Wendral' <<<"$entry" || fail "not listed among the installed programs: $entry"
grep -q "DisplayVersion.*$version" <<<"$entry" || fail "the listing has no version $version: $entry"
grep -q 'UninstallString.*uninstall.exe' <<<"$entry" || fail "the listing names no uninstaller: $entry"

[ "$(wine "$dir/wendral-maze.exe" --version | tr -d '\r')" = "wendral-maze $version" ] ||
  fail "the installed wendral-maze does not answer --version"
[ "$(wine "$dir/wendral-maze.exe" maze --style square --rooms 4x3 --digits 91808245 | tail -1)" = \
  "length 8 touches 11" ] || fail "the installed wendral-maze does not make the worked example"
[ "$(wine "$dir/wendral.exe" --version | tr -d '\r')" = "wendral $version" ] ||
  fail "the installed wendral does not answer --version"

wine "$dir/uninstall.exe" /S
wineserver -w
[ ! -e "$dir" ] || fail "the uninstall left $(find "$dir" | tr '\n' ' ')"
[ ! -e "$menu" ] || fail "the uninstall left the Start-menu entry"
if wine reg query "$key" /reg:64 >/dev/null 2>&1; then fail "the uninstall left the registry entry"; fi

listing=$(unzip -Z1 "$portable" | sort | tr '\n' ' ')
[ "$listing" = "Wendral/ Wendral/LICENSE.txt Wendral/wendral-maze.exe Wendral/wendral.exe " ] ||
  fail "the portable zip holds: $listing"
wineserver -k 2>/dev/null || true
echo "test-package-windows.sh: the installer installs, runs and uninstalls; the zip holds the programs."
