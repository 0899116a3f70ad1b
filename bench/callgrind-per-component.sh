#!/usr/bin/env bash
# Instructions per component of one save and one load (the loaded data freed) of each dimension
# benchmark and its cereal yardsticks, counted by callgrind over the benchmark's one-iteration function.
# Needs valgrind. Usage, from the repository root after building the release preset:
#   bench/callgrind-per-component.sh [path/to/lifesim_bench]
set -euo pipefail
bench=${1:-build/release/bench/lifesim_bench}
runs=3
components=$((500 * 10))  # bench/DimensionBenchShape.h
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# benchmark name, then the function that is one iteration of it
cases=(
  "SaveDimension SaveStreamOnce"
  "LoadDimension LoadStreamOnce"
  "SaveDimensionWithCereal CerealSaveOnce<*CerealDimension>"
  "LoadDimensionWithCereal CerealLoadOnce<*CerealDimension>"
  "SaveDimensionWithPolymorphicCereal CerealSaveOnce<*PolyDimension>"
  "LoadDimensionWithPolymorphicCereal CerealLoadOnce<*PolyDimension>"
)
for entry in "${cases[@]}"; do
  read -r name function <<<"$entry"
  # With no minimum time every repetition is exactly one iteration.
  valgrind --tool=callgrind --callgrind-out-file="$out/$name.cg" --toggle-collect="*${function}(*" \
    "$bench" --benchmark_filter="^${name}\$" --benchmark_min_time=0 --benchmark_repetitions="$runs" >/dev/null 2>&1
  total=$(callgrind_annotate "$out/$name.cg" | awk '/PROGRAM TOTALS/ { gsub(",", "", $1); print $1 }')
  printf '%-38s %6d instructions per component\n' "$name" $((total / runs / components))
done
