#!/usr/bin/env bash
# Builds the fuzz targets (clang's libFuzzer with AddressSanitizer and UndefinedBehaviorSanitizer) in
# build-fuzz/ and runs each for SECONDS (default 20) from its seeds in tests/fuzz/corpus/TARGET.
# Usage: scripts/fuzz.sh [SECONDS]. New inputs go to build-fuzz/corpus/TARGET, never into the
# repository; an input that fails is written to build-fuzz/failures/TARGET/ and the script fails:
# keep it in tests/fuzz/regressions/TARGET/ (test_fuzz replays it) and fix the fault.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
scripts/setup.sh clang libclang-rt-14-dev
cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWENDRAL_WERROR=ON \
      -DWENDRAL_FUZZ=ON >/dev/null
cmake --build build-fuzz -j"$(nproc)"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
status=0
for seeds in tests/fuzz/corpus/*/; do
  target=$(basename "$seeds")
  mkdir -p "build-fuzz/corpus/$target" "build-fuzz/failures/$target"
  echo "fuzz.sh: $target for $seconds s"
  # The first folder takes the new inputs; the seeds are only read. One input may take 10 s at most.
  if ! "build-fuzz/${target}_fuzz" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
       -artifact_prefix="build-fuzz/failures/$target/" "build-fuzz/corpus/$target" "$seeds" \
       2>"build-fuzz/$target.log"; then
    tail -n 60 "build-fuzz/$target.log"
    echo "fuzz.sh: $target failed; the input is in build-fuzz/failures/$target/" \
         "(keep it in tests/fuzz/regressions/$target/)"
    status=1
    continue
  fi
  grep -E '^#[0-9]+[[:space:]]+DONE|^stat::number_of_executed_units|^stat::average_exec_per_sec' "build-fuzz/$target.log" || true
done
exit "$status"
