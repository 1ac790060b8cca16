#!/usr/bin/env bash
# Cross-builds Wendral for 64-bit Windows (mingw-w64, static runtime) into build-windows/ with warnings
# as errors: wendral-maze.exe, wendral.exe (the Win32 window) and the test programs that need no Qt.
# Installs what is missing first. scripts/test-windows.sh runs the tests under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 googletest libstb-dev wine wine64
build=build-windows
cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DCMAKE_BUILD_TYPE=Release \
      -DWENDRAL_WERROR=ON -DWENDRAL_TESTS=ON
cmake --build "$build" -j"$(nproc)"
