#!/usr/bin/env bash
# Builds Wendral's web page with Debian's Emscripten into build-web/site/ (index.html, index.js,
# index.wasm, the icons, the app manifest, the service worker sw.js), installing Emscripten and
# rsvg-convert (which makes the icons) first if they are missing.
#
# --test-requests: the page also answers the requests of its tests and of the measuring recipes
# (Module.wendral.measureSearch, roomCentre); without it (the page that is shipped) it has none.
set -euo pipefail
cd "$(dirname "$0")/.."

test_requests=OFF
for arg in "$@"; do
  case "$arg" in
    --test-requests) test_requests=ON ;;
    *) echo "usage: scripts/build-web.sh [--test-requests]" >&2; exit 2 ;;
  esac
done

scripts/setup.sh emscripten librsvg2-bin
# Debian's Emscripten finds Debian's JavaScript modules only through NODE_PATH when another Node.js
# comes first on the path, and runs best under Debian's own Python.
export NODE_PATH=/usr/share/nodejs
export EMSDK_PYTHON=/usr/bin/python3

emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release -DWENDRAL_WERROR=ON \
  -DWENDRAL_WEB_TEST_REQUESTS="$test_requests" >/dev/null
cmake --build build-web -j"$(nproc)"
# This Emscripten's -Os turns off inlining and leaves the page's code slow and no smaller; none of the
# page's sources may be built with it.
if grep -q -e ' -Os ' -e ' -Oz ' build-web/compile_commands.json; then
  echo "build-web.sh: a source of the page is built with -Os or -Oz; build it with -O3" >&2
  exit 1
fi
site=build-web/site
total=$(($(stat -c %s "$site/index.html") + $(stat -c %s "$site/index.js") + $(stat -c %s "$site/index.wasm")))
kind=""
[ "$test_requests" = ON ] && kind=" with the tests' requests"
echo "Built $site$kind: page (HTML, JavaScript, WebAssembly) $((total / 1024)) KB"
