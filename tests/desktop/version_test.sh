#!/bin/sh
# Both programs answer --version with the build's version and nothing else, the game without a
# display; --version with any other argument is a usage error. The metainfo's newest release and the
# Debian changelog carry the same version.
# Usage: version_test.sh VERSION WENDRAL WENDRAL_MAZE SOURCE_DIR
set -u
version=$1
game=$2
tool=$3
source=$4
fail=0
out=$(mktemp)
err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT

# run NAME STATUS STDOUT STDERR_LINES PROGRAM ARGS...
run() {
  name=$1 status=$2 stdout=$3 lines=$4
  shift 4
  # No display at all: the game must not need one to answer.
  env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$@" >"$out" 2>"$err"
  got=$?
  if [ "$got" -ne "$status" ]; then echo "$name: exit status $got, expected $status" >&2; fail=1; fi
  if [ "$(cat "$out")" != "$stdout" ]; then echo "$name: printed '$(cat "$out")', expected '$stdout'" >&2; fail=1; fi
  if [ "$(wc -l <"$err")" -ne "$lines" ]; then echo "$name: standard error has $(wc -l <"$err") lines, expected $lines" >&2; fail=1; fi
}

for program in "$game" "$tool"; do
  name=$(basename "$program")
  run "$name --version" 0 "$name $version" 0 "$program" --version
  run "$name --version --version" 2 "" 1 "$program" --version --version
  run "$name --help --version" 2 "" 1 "$program" --help --version
  run "$name --version extra" 2 "" 1 "$program" --version extra
done
run "wendral-maze render ... --version" 2 "" 1 "$tool" render --style square --version

release=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$source/data/io.github.wendral.Wendral.metainfo.xml" | head -n 1)
[ "$release" = "$version" ] || { echo "the metainfo's newest release is '$release', not $version" >&2; fail=1; }
changelog=$(sed -n '1s/^wendral (\([^)]*\)).*/\1/p' "$source/debian/changelog")
[ "$changelog" = "$version" ] || { echo "debian/changelog is at '$changelog', not $version" >&2; fail=1; }
exit $fail
