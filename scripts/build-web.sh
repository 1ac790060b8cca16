#!/usr/bin/env bash
# Builds Wendral's web page with Debian's Emscripten into build-web/site/ (index.html, index.js,
# index.wasm, the icon), installing Emscripten first if it is missing.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh emscripten
# Debian's Emscripten finds Debian's JavaScript modules only through NODE_PATH when another Node.js
# comes first on the path, and runs best under Debian's own Python.
export NODE_PATH=/usr/share/nodejs
export EMSDK_PYTHON=/usr/bin/python3

emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release -DWENDRAL_WERROR=ON >/dev/null
cmake --build build-web -j"$(nproc)"
site=build-web/site
total=$(($(stat -c %s "$site/index.html") + $(stat -c %s "$site/index.js") + $(stat -c %s "$site/index.wasm")))
echo "Built $site: page (HTML, JavaScript, WebAssembly) $((total / 1024)) KB"
