#!/usr/bin/env bash
# The page's maze search against the native one-thread search, side by side: bench/maze/search_driver.cpp
# built natively (on the maze library's own flags, through CMake) and by Emscripten with the page's
# flags for the maze sources, the WebAssembly run under Node.js (the engine of Chromium). Interleaved
# rounds; the least time of each side per size, and native time over WebAssembly time.
#
#   scripts/bench-web-search.sh [ROUNDS]      (default 5; builds into build-bench-web/)
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-5}
scripts/setup.sh emscripten nodejs bc >/dev/null
export NODE_PATH=/usr/share/nodejs EMSDK_PYTHON=/usr/bin/python3
out=build-bench-web
mkdir -p "$out"

cmake -S . -B "$out/native" -DCMAKE_BUILD_TYPE=Release -DWENDRAL_TESTS=OFF -DWENDRAL_BENCH=OFF >/dev/null
cmake --build "$out/native" -j"$(nproc)" --target wendral_maze >/dev/null
maze_lib=$out/native/libwendral_maze.a
c++ -std=c++20 -O3 -Isrc bench/maze/search_driver.cpp "$maze_lib" -pthread -o "$out/search_native"

# The page's flags for the maze sources (cmake/web.cmake): -O3 without exceptions, the draws with SIMD.
objects=()
for source in src/maze/*.cpp bench/maze/search_driver.cpp; do
  extra=()
  case $source in */square_draws.cpp | */hex_draws.cpp) extra=(-msimd128) ;; esac
  object=$out/wasm-$(basename "$source" .cpp).o
  em++ -std=c++20 -O3 -fno-exceptions -mbulk-memory -Isrc "${extra[@]}" -c "$source" -o "$object"
  objects+=("$object")
done
em++ -O3 -fno-exceptions -mbulk-memory -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=node "${objects[@]}" \
  -o "$out/search_wasm.js"

least() { printf '%s\n' "$@" | sort -g | head -n 1; }
printf '%-12s %12s %12s %8s\n' size native_ns wasm_ns ratio
for case in "square 8 5 200000" "square 32 17 20000" "square 80 40 3000" \
            "hex 15 7 60000" "hex 31 14 15000" "hex 79 35 2500"; do
  set -- $case
  natives=() wasms=() digits=()
  for _ in $(seq "$rounds"); do
    line=$("$out/search_native" "$@" 1)
    natives+=("${line##* }")
    digits+=("$(echo "$line" | cut -d' ' -f2)")
    line=$(node --no-experimental-fetch "$out/search_wasm.js" "$@" 1)
    wasms+=("${line##* }")
    digits+=("$(echo "$line" | cut -d' ' -f2)")
  done
  if [ "$(printf '%s\n' "${digits[@]}" | sort -u | wc -l)" != 1 ]; then
    echo "bench-web-search: the two builds chose different mazes at $1 $2x$3" >&2
    exit 1
  fi
  n=$(least "${natives[@]}") w=$(least "${wasms[@]}")
  printf '%-12s %12.1f %12.1f %8.2f\n' "$1 $2x$3" "$n" "$w" "$(echo "$n / $w" | bc -l)"
done
