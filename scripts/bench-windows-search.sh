#!/usr/bin/env bash
# The Windows build's maze search per core under Wine against the Linux build's, in one interleaved
# run (the machines are shared and noisy: only the ratio counts). For each size, ROUNDS (default 7)
# rounds of `wendral-maze select --candidates N --threads 1` of each build in turn, each program's
# start-up (`--candidates 1`) subtracted, the least disturbed (minimum) of each kept. Times are the
# program's processor time (user + system), which other load disturbs far less than the wall clock;
# WALL=1 takes the wall clock instead. Prints ns per candidate of each and linux/windows (1 = as fast;
# above 1: Windows is faster).
#
#   scripts/bench-windows-search.sh [LINUX_TOOL [WINDOWS_TOOL]]   (default: build/ and build-windows/)
set -euo pipefail
cd "$(dirname "$0")/.."
linux=${1:-build/tools/wendral-maze/wendral-maze}
windows=${2:-build-windows/tools/wendral-maze/wendral-maze.exe}
for t in "$linux" "$windows"; do [ -f "$t" ] || { echo "bench-windows-search.sh: no $t" >&2; exit 2; }; done
export WINEPREFIX=${WINEPREFIX:-$PWD/build-windows/wine-prefix} WINEDLLOVERRIDES="mscoree,mshtml=" WINEDEBUG=-all
wineserver -p 60 2>/dev/null || true  # one Wine server for the whole run, so that each start-up costs the same
scripts/setup.sh time bc
rounds=${ROUNDS:-7}
# Candidates a run: the reference sizes' counts times SCALE (default 4), so that a run takes a second or
# more and the processor time's 10 ms steps stay below 1 %.
scale=${SCALE:-4}
least() { printf '%s\n' "$@" | sort -g | head -n 1; }
# Seconds of one run of the select command on build $1 ("linux" or "windows") with $2 candidates.
run() {
  local program=("$linux") format='%U + %S'
  [ "$1" = linux ] || program=(wine "$windows")
  [ "${WALL:-0}" = 1 ] && format='%e'
  /usr/bin/time -f "$format" -o "$scratch" \
    "${program[@]}" select --style "$style" --rooms "${c}x$r" --seed " 1" --candidates "$2" --threads 1 >/dev/null
  bc -l < "$scratch"
}
scratch=$(mktemp)
trap 'rm -f "$scratch"' EXIT
printf '%-14s %12s %12s %14s\n' size linux_ns windows_ns linux/windows
for case in "square 15 10 250000" "square 40 22 40000" "square 79 43 12000" \
            "hex 9 5 500000" "hex 25 12 80000" "hex 51 24 20000"; do
  set -- $case; style=$1 c=$2 r=$3 n=$(($4 * scale))
  ls=(); lr=(); ws=(); wr=()
  for ((round = 0; round < rounds; ++round)); do
    ls+=("$(run linux 1)"); lr+=("$(run linux "$n")")
    ws+=("$(run windows 1)"); wr+=("$(run windows "$n")")
  done
  l=$(echo "($(least "${lr[@]}") - $(least "${ls[@]}")) * 1000000000 / $n" | bc -l)
  w=$(echo "($(least "${wr[@]}") - $(least "${ws[@]}")) * 1000000000 / $n" | bc -l)
  printf '%-14s %12.1f %12.1f %14.3f\n' "$style ${c}x$r" "$l" "$w" "$(echo "$l / $w" | bc -l)"
done
wineserver -k 2>/dev/null || true
