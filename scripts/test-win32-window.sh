#!/usr/bin/env bash
# The Win32 window end to end: cross-builds wendral.exe and its probe, then plays the real window under
# Wine on a virtual X display (tests/win32/window_e2e.py): its picture of a named maze against the Linux
# tool's render, keys, a click, Solve, the exit, New, a resize, the style menu; then screens of 144 and
# 192 dots per inch (and, when asked, an 8-bit screen with a palette). Everything it needs is installed
# first.
# WENDRAL_MAZE_TOOL may name a Linux wendral-maze already built (default: build/'s, else one is built);
# WENDRAL_WIN32_BUILD a Windows build folder already configured, whose programs are then only brought
# up to date (default: build-win32-window/, configured here).
set -Eeuo pipefail
trap 'echo "test-win32-window.sh: failed at line $LINENO" >&2' ERR
cd "$(dirname "$0")/.."
root=$PWD
scripts/setup.sh g++-mingw-w64-x86-64-posix wine wine64 xvfb xdotool imagemagick googletest python3

build=${WENDRAL_WIN32_BUILD:-$root/build-win32-window}
if [ -z "${WENDRAL_WIN32_BUILD:-}" ]; then
  cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DCMAKE_BUILD_TYPE=Release \
        -DWENDRAL_WERROR=ON -DWENDRAL_TESTS=ON -DWENDRAL_BENCH=OFF
fi
cmake --build "$build" --target wendral window_probe -j"$(nproc)"

tool=${WENDRAL_MAZE_TOOL:-$root/build/tools/wendral-maze/wendral-maze}
if [ ! -x "$tool" ]; then
  cmake -S . -B "$root/build-win32-window/linux" -DCMAKE_BUILD_TYPE=Release -DWENDRAL_WERROR=ON -DWENDRAL_TESTS=OFF -DWENDRAL_BENCH=OFF
  cmake --build "$root/build-win32-window/linux" --target wendral-maze -j"$(nproc)"
  tool=$root/build-win32-window/linux/tools/wendral-maze/wendral-maze
fi
game=$(find "$build" -name wendral.exe -path '*platform/win32*' | head -1)
probe=$(find "$build" -name window_probe.exe | head -1)

export WINEPREFIX=$build/wine-prefix WINEDLLOVERRIDES="mscoree,mshtml=" WINEDEBUG=-all
xvfb=""
cleanup() {
  wineserver -k 2>/dev/null || true
  if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; fi
}
trap cleanup EXIT

# A display of its own: the first free number from 90.
start_display() {
  local depth=$1 n=90
  while [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ]; do n=$((n + 1)); done
  Xvfb :$n -screen 0 1024x768x"$depth" -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  export DISPLAY=:$n
  for _ in $(seq 50); do [ -e /tmp/.X11-unix/X$n ] && return 0; sleep 0.1; done
  echo "test-win32-window.sh: Xvfb did not start" >&2
  return 1
}
stop_display() {
  wineserver -k 2>/dev/null || true
  wineserver -w 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  wait "$xvfb" 2>/dev/null || true
  xvfb=""
}
# The dots per inch Wine reports to programs.
# A Wine server that is still ending (the tests before leave one) can refuse the change: tried again.
set_dpi() {
  local attempt out
  for attempt in 1 2 3; do
    if out=$(wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f 2>&1); then break; fi
    if [ "$attempt" = 3 ]; then
      echo "test-win32-window.sh: Wine did not take $1 dots per inch: $out" >&2
      return 1
    fi
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
    sleep 1
  done
  wineserver -k 2>/dev/null || true
  wineserver -w 2>/dev/null || true
}
run() { python3 tests/win32/window_e2e.py --game "$game" --probe "$probe" --tool "$tool" "$@"; }

start_display 24
[ -d "$WINEPREFIX" ] || wineboot -i >/dev/null 2>&1 || { echo "test-win32-window.sh: wineboot could not make $WINEPREFIX" >&2; exit 1; }
set_dpi 96
run
for dpi in 144 192; do
  set_dpi $dpi
  WENDRAL_TEST_DPI=$dpi run
done
set_dpi 96
stop_display

# A screen of 256 colours: the game draws through its palette of sixteen shades. Asked for only
# (WENDRAL_TEST_PALETTE_SCREEN=1): Wine 8.0 reports the 8-bit screen as one with a palette, so the game
# takes its palette path, but the realized palette does not reach the X colormap and the shades show
# as black and grey.
if [ "${WENDRAL_TEST_PALETTE_SCREEN:-0}" = 1 ]; then
  start_display 8
  WENDRAL_TEST_PALETTE=1 run WindowTest.test_palette_display_shows_the_sixteen_shades
fi
echo "scripts/test-win32-window.sh: the Win32 window passed every test."
