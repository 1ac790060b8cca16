#!/bin/sh
# The manual pages render without a single warning, and wendral-maze(6) names every option that the
# tool's own usage texts list, so the page cannot fall behind the program.
# Usage: manual_pages.sh MAN_DIR WENDRAL WENDRAL_MAZE
set -u
man_dir=$1
game=$2
tool=$3
fail=0
if ! command -v man >/dev/null 2>&1; then
  echo "man is not installed (scripts/setup.sh installs man-db)" >&2
  exit 1
fi
page=$(mktemp)
trap 'rm -f "$page"' EXIT

# check PAGE USAGE_TEXT
check() {
  warnings=$(MANWIDTH=80 man --warnings -l "$man_dir/$1" 2>&1 >"$page") || { echo "$1 does not render" >&2; fail=1; }
  if [ -n "$warnings" ]; then
    echo "$1 renders with warnings:" >&2
    echo "$warnings" >&2
    fail=1
  fi
  for option in $(printf '%s\n' "$2" | grep -o -- '--[a-z][a-z-]*' | sort -u); do
    grep -q -- "$option" "$page" || { echo "$1 does not describe $option" >&2; fail=1; }
  done
}

check wendral.6 "$("$game" --help) --version"
check wendral-maze.6 "$("$tool" --help; "$tool" render --help; "$tool" plan --help) --version"
# Every command of the tool has its own paragraph.
for command in maze select layout render plan; do
  grep -q "^       $command " "$page" || { echo "wendral-maze.6 does not describe the command $command" >&2; fail=1; }
done
exit $fail
