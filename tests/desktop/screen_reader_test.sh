#!/bin/sh
# Runs screen_reader_test.py headless: a virtual X display of its own, a D-Bus session whose
# accessibility bus starts on demand, and Debian's Python with its AT-SPI bindings. The whole run is
# bounded; scripts/setup.sh installs what it needs.
# Usage: screen_reader_test.sh WENDRAL [--orca]   (--orca: Orca must speak the words too)
set -u
game=$1
shift
here=$(dirname "$0")
python=/usr/bin/python3  # the AT-SPI bindings are Debian's, for Debian's Python
tools="Xvfb dbus-run-session xdotool $python"
[ "${1:-}" != --orca ] || tools="$tools orca"
for tool in $tools; do
  command -v "$tool" >/dev/null 2>&1 || { echo "screen_reader_test: $tool is missing (scripts/setup.sh installs it)" >&2; exit 1; }
done
"$python" -c 'import gi; gi.require_version("Atspi", "2.0"); from gi.repository import Atspi' 2>/dev/null || {
  echo "screen_reader_test: the AT-SPI bindings for Python are missing (scripts/setup.sh installs them)" >&2
  exit 1
}
[ -x /usr/libexec/at-spi-bus-launcher ] || {
  echo "screen_reader_test: the accessibility bus is missing (scripts/setup.sh installs at-spi2-core)" >&2
  exit 1
}

# A display of its own: Xvfb picks a free number and writes it once it is ready (tests that run at the
# same time never share one).
runtime=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$runtime/display" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null; rm -rf "$runtime"' EXIT
i=0
until n=$(cat "$runtime/display") && [ -n "$n" ]; do
  i=$((i + 1))
  [ $i -le 100 ] || { echo "screen_reader_test: Xvfb did not start" >&2; exit 1; }
  sleep 0.1
done

export DISPLAY=:$n
export XDG_RUNTIME_DIR=$runtime
timeout -k 5 150 dbus-run-session -- "$python" "$here/screen_reader_test.py" "$game" "$@"
status=$?
[ $status -ne 124 ] || echo "screen_reader_test: no verdict within 150 s" >&2
exit $status
