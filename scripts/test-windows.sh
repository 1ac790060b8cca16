#!/usr/bin/env bash
# Builds Wendral for Windows (scripts/build-windows.sh) and runs its tests as Windows programs under
# Wine through ctest, headless: the same test sources and recorded outputs as the Linux build's, so a
# Windows build that chooses another maze fails. Then the Win32 window's end-to-end test under Xvfb,
# when it is there, and the installer and the portable zip (scripts/test-package-windows.sh).
set -Eeuo pipefail
trap 'echo "test-windows.sh: failed at line $LINENO" >&2' ERR
cd "$(dirname "$0")/.."
start=$SECONDS
scripts/build-windows.sh
build=build-windows
# The build's own Wine prefix (as the toolchain names it), made once before the tests start in
# parallel: making one takes a while and must not be raced.
export WINEPREFIX=$PWD/$build/wine-prefix WINEDLLOVERRIDES="mscoree,mshtml=" WINEDEBUG=-all
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  wineboot --init 2>/dev/null || wine cmd /c exit 2>/dev/null
  wineserver -w
fi
ctest --test-dir "$build" --output-on-failure --no-tests=error -j"$(nproc)"
wineserver -k 2>/dev/null || true
if [ -x scripts/test-win32-window.sh ]; then
  WENDRAL_WIN32_BUILD=$PWD/$build scripts/test-win32-window.sh  # this build's programs, not a second build
fi
scripts/test-package-windows.sh
echo "test-windows.sh: the Windows build's tests passed under Wine in $((SECONDS - start)) s."
