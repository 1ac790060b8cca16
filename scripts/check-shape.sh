#!/usr/bin/env bash
# Checks the code's shape rules that the compiler does not (scripts/check_shape.py): includes run
# downwards however they are spelled, the tests of an area include only what it stands on, no test
# double reaches an installed program, and no function (the page's bridges and the tests included)
# takes more than six parameters, counted by the check and, over the build folder, by clang-tidy; sources
# are .h and .cpp, includes name their headers, no function is named in capitals, and every test that
# ctest lists in the build folder has a stable name of its own (no address, no byte dump, no repeat).
# Needs a configured build folder with compile_commands.json (default: build) and clang-tidy.
set -euo pipefail
cd "$(dirname "$0")/.."
exec python3 scripts/check_shape.py --build "${1:-build}"
