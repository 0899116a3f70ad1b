#!/usr/bin/env bash
# Instructions of one whole life and of one end of turn of a mid-life hero with twenty characters,
# counted by callgrind over each benchmark's one-iteration function (the first game, which reads the
# blueprints, is left out). Needs valgrind. Usage, from the repository root after building the
# release preset:
#   bench/callgrind-life.sh [path/to/lifesim_life_bench]
set -euo pipefail
bench=${1:-build/release/bench/lifesim_life_bench}
runs=3
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# benchmark name, then the function that is one iteration of it
cases=(
  "WholeLife PlayOneLife"
  "EndOfTurnMidLife EndOneTurn"
)
for entry in "${cases[@]}"; do
  read -r name function <<<"$entry"
  # With no minimum time every repetition is exactly one iteration.
  valgrind --tool=callgrind --callgrind-out-file="$out/$name.cg" --toggle-collect="*${function}(*" \
    "$bench" --benchmark_filter="^${name}\$" --benchmark_min_time=0 --benchmark_repetitions="$runs" >/dev/null 2>&1
  total=$(callgrind_annotate "$out/$name.cg" | awk '/PROGRAM TOTALS/ { gsub(",", "", $1); print $1 }')
  printf '%-20s %12d instructions per iteration\n' "$name" $((total / runs))
done
