#!/usr/bin/env bash
# Checks the code's shape rules that the compiler does not: no function takes more than six parameters,
# includes run downwards (the maze and platform core include nothing above them; view and play nothing
# of app; the tool nothing of app), and no test double is compiled into an installed program.
# Needs a configured build folder with compile_commands.json (default: build).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
fail=0

# Includes that would run upwards.
check_includes() {  # folder, forbidden include prefixes...
  local dir=$1
  shift
  for prefix in "$@"; do
    if grep -rn --include='*.h' --include='*.cpp' "#include \"$prefix" "$dir"; then
      echo "check-shape: $dir must not include $prefix*" >&2
      fail=1
    fi
  done
}
check_includes src/maze platform/ view/ play/ app/
check_includes src/platform maze/ view/ play/ app/
check_includes src/view play/ app/
check_includes src/play view/ app/
check_includes tools app/ support/

# Test doubles only in tests and benchmarks.
if grep -rln 'fake_window\|recording_surface\|FakeWindow\|RecordingSurface' src tools; then
  echo "check-shape: a test double is used outside tests/ and bench/" >&2
  fail=1
fi

# Six parameters at most, for every function defined in src/ and tools/ (the web window needs the
# Emscripten toolchain and is checked by its own build).
if command -v clang-tidy >/dev/null; then
  mapfile -t files < <(git ls-files 'src/*.cpp' 'tools/*.cpp' | grep -v '^src/platform/web/')
  report=$(clang-tidy -p "$build" --quiet -header-filter='(src|tools)/' --checks='-*,readability-function-size' \
           --config='{CheckOptions: [{key: readability-function-size.ParameterThreshold, value: 6}]}' \
           "${files[@]}" 2>/dev/null | grep -E 'warning:|note:.*parameters' || true)
  if [ -n "$report" ]; then
    echo "$report" >&2
    echo "check-shape: functions with more than six parameters" >&2
    fail=1
  fi
else
  echo "check-shape: clang-tidy not found; parameter counts not checked" >&2
fi

if [ "$fail" -ne 0 ]; then exit 1; fi
echo "check-shape: ok"
