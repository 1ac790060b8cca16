#!/usr/bin/env bash
# Makes the README's pictures in docs/ with wendral-maze: a square and a hexagonal maze rendered by the
# game's own drawing code, and a printable plan (SVG, and a PNG of it to show). Also redraws the
# icon's PNG from its SVG. Each maze is named by its digits (chosen once by `wendral-maze select`
# from a seed), so every run makes the same pictures.
# Usage: scripts/make-pictures.sh [BUILD_DIR]   (default: build; configured and built if needed)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}

if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DWENDRAL_TESTS=OFF -DWENDRAL_BENCH=OFF
fi
cmake --build "$build" --target wendral-maze -j"$(nproc)"
tool="$build/tools/wendral-maze/wendral-maze"

# An SVG to PNG converter: rsvg-convert (Debian package librsvg2-bin) or ImageMagick's convert.
svg_to_png() {  # svg png width
  if command -v rsvg-convert >/dev/null 2>&1; then
    rsvg-convert -w "$3" -b white "$1" -o "$2"
  elif command -v convert >/dev/null 2>&1; then
    convert -background white -density 150 "$1" -resize "$3x" "$2"
  else
    echo "make-pictures: no SVG converter; install librsvg2-bin" >&2
    exit 1
  fi
}

mkdir -p docs
"$tool" render --style square --size 640x440 --digits 38371842 --png docs/square-maze.png
"$tool" render --style hex --size 640x440 --digits 98961842 --tilt 40 --solution --png docs/hex-maze.png
"$tool" plan --style square --rooms 18x24 --digits 27821244 --svg docs/maze-plan.svg
svg_to_png docs/maze-plan.svg docs/maze-plan.png 620
if command -v rsvg-convert >/dev/null 2>&1; then
  rsvg-convert -w 256 -h 256 data/io.github.wendral.Wendral.svg -o data/io.github.wendral.Wendral.png
fi
echo "made docs/square-maze.png docs/hex-maze.png docs/maze-plan.svg docs/maze-plan.png"
