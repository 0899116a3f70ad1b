#!/usr/bin/env bash
# Instructions of one frame of the main screens with the year's event on the stack and a story of a
# hundred years, and of one press of the end-turn button until the next frame is drawn, counted by
# callgrind over each benchmark's one-iteration function (the hundred years played before are left
# out). Needs valgrind. Usage, from the repository root after building the release preset:
#   bench/callgrind-screens.sh [path/to/lifesim_screens_bench]
set -euo pipefail
bench=${1:-build/release/bench/lifesim_screens_bench}
runs=3
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# benchmark name, then the function that is one iteration of it
cases=(
  "MainScreenFrameWithEvent DrawOneFrame"
  "EndTurnClickToFrame PressEndTurn"
)
for entry in "${cases[@]}"; do
  read -r name function <<<"$entry"
  # With no minimum time every repetition is exactly one iteration.
  valgrind --tool=callgrind --callgrind-out-file="$out/$name.cg" --toggle-collect="*${function}(*" \
    "$bench" --benchmark_filter="^${name}\$" --benchmark_min_time=0 --benchmark_repetitions="$runs" >/dev/null 2>&1
  total=$(callgrind_annotate "$out/$name.cg" | awk '/PROGRAM TOTALS/ { gsub(",", "", $1); print $1 }')
  printf '%-26s %12d instructions per iteration\n' "$name" $((total / runs))
done
