#!/usr/bin/env bash
# What a clean build of a preset costs: compiler CPU (user + sys of every step), wall time, and the ten
# slowest steps of the ninja log. Builds from scratch in build/cost-<preset>, without a compiler cache.
# Usage: bash scripts/build-cost.sh [PRESET] [JOBS]   (default: game, every core)
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-game}"
jobs="${2:-$(nproc)}"
dir="build/cost-$preset"
rm -rf "$dir"
unset CMAKE_CXX_COMPILER_LAUNCHER CMAKE_C_COMPILER_LAUNCHER
cmake --preset "$preset" -B "$dir" >/dev/null
targets=()
[ "$preset" = game ] && targets=(lifesim)
/usr/bin/time -f "%U %S %e" -o "$dir/time.txt" ninja -C "$dir" -j "$jobs" "${targets[@]}" >/dev/null
read -r user sys wall <"$dir/time.txt"
steps=$(grep -vc '^#' "$dir/.ninja_log")
awk -v u="$user" -v s="$sys" -v w="$wall" -v n="$steps" -v j="$jobs" 'BEGIN {
  printf "preset %s: %d steps, compiler CPU %.0f s (user %.0f + sys %.0f), wall %.0f s at %d jobs\n", "'"$preset"'", n, u + s, u, s, w, j }'
echo "ten slowest steps (wall seconds):"
grep -v '^#' "$dir/.ninja_log" | awk '{ printf "%8.1f  %s\n", ($2 - $1) / 1000, $4 }' | sort -rn | head -10
