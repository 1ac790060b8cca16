#!/bin/sh
# wendral takes a maze's link as its one argument: the name "Copy maze link" gives, with or without
# '#', or a whole address of the page; a link that names no maze is reported on standard error.
# Usage: link_argument_test.sh WENDRAL
set -u
game=$1
fail=0
err=$(mktemp)
trap 'rm -f "$err"' EXIT

# run ARGUMENT EXPECTED_STDERR_PART (empty: no "ignored" line may appear)
run() {
  QT_QPA_PLATFORM=offscreen timeout 3 "$game" "$1" >/dev/null 2>"$err"
  status=$?
  # Still playing when the time is up: the game started, with that maze or without it.
  [ "$status" -eq 124 ] || { echo "wendral '$1' ended with status $status" >&2; fail=1; }
  if [ -n "$2" ]; then
    grep -q -- "$2" "$err" || { echo "wendral '$1': no line saying: $2" >&2; cat "$err" >&2; fail=1; }
  elif grep -q "ignored" "$err"; then
    echo "wendral '$1' ignored its maze:" >&2
    cat "$err" >&2
    fail=1
  fi
}

run 'style=hex&rooms=5x3&digits=12345678&tilt=40' ''
run '#style=square&rooms=4x3&digits=00000001&tilt=60' ''
run 'http://127.0.0.1:8000/wendral.html#style=square&rooms=4x3&digits=00000001&tilt=30' ''
run 'style=hex&rooms=5x3&digits=1234&tilt=40' 'the maze options are ignored: digits'
exit $fail
