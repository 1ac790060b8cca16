#!/usr/bin/env bash
# Builds the maze library and its tests with ThreadSanitizer and runs them: the search's worker
# threads must share nothing without order. Called at the end of scripts/test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWENDRAL_WERROR=ON -DWENDRAL_TSAN=ON
cmake --build build-tsan -j"$jobs" --target test_maze
export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1"
# ThreadSanitizer needs the usual address-space layout; some kernels randomise mappings beyond what
# it expects, so the tests run with randomisation off where setarch can do that.
run=()
if command -v setarch >/dev/null && setarch "$(uname -m)" -R true 2>/dev/null; then
  run=(setarch "$(uname -m)" -R)
fi
(cd build-tsan && "${run[@]}" ctest --output-on-failure --no-tests=error -j"$jobs")
