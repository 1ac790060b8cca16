#!/usr/bin/env bash
# Installs what is missing, builds Wendral in Release mode and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DWENDRAL_TESTS=OFF -DWENDRAL_BENCH=OFF > /dev/null
cmake --build build -j"$(nproc)" --target wendral > /dev/null
exec build/wendral
