#!/usr/bin/env bash
# Installs what is missing, builds Wendral in Release mode in build-play/ (the game alone, so the test
# command's build/ keeps its tests) and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build-play -DCMAKE_BUILD_TYPE=Release -DWENDRAL_TESTS=OFF -DWENDRAL_BENCH=OFF > /dev/null
cmake --build build-play -j"$(nproc)" --target wendral > /dev/null
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "scripts/play.sh: the game is built (build-play/wendral) but no display was found; run it on a" \
       "desktop, or under a virtual display: xvfb-run scripts/play.sh" >&2
  exit 1
fi
exec build-play/wendral "$@"
