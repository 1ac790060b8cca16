#!/usr/bin/env bash
# Installs what is missing, builds Wendral with warnings as errors and runs every test headless; then
# does the same with AddressSanitizer and UndefinedBehaviorSanitizer, and runs the fuzz targets. The
# Windows build's tests run under Wine after the Linux ones.
set -Eeuo pipefail
trap 'echo "test.sh: failed at line $LINENO" >&2' ERR
cd "$(dirname "$0")/.."
scripts/setup.sh
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DWENDRAL_WERROR=ON -DWENDRAL_TESTS=ON -DWENDRAL_BENCH=ON
cmake --build build -j"$jobs"
(cd build && ctest --output-on-failure --no-tests=error -j"$jobs")
scripts/check-shape.sh build
scripts/test-package.sh
scripts/test-web.sh
scripts/test-windows.sh

cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWENDRAL_WERROR=ON -DWENDRAL_SANITIZE=ON \
      -DWENDRAL_TESTS=ON -DWENDRAL_BENCH=OFF
cmake --build build-sanitize -j"$jobs"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp
(cd build-sanitize && ctest --output-on-failure --no-tests=error -j"$jobs")
scripts/test-tsan.sh
scripts/fuzz.sh 20  # each fuzz target for 20 s, under the address and undefined-behaviour sanitizers
echo "scripts/test.sh: every test passed (build, sanitizers, shape, package, web page, Windows, threads," \
     "fuzzing)."
