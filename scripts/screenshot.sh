#!/usr/bin/env bash
# Takes the screenshots a reviewer looks at, without a display: the game's window at the sizes that
# matter (phone portrait, a tall phone, a tablet, a landscape desktop window), written as PNG files.
# Usage: bash scripts/screenshot.sh [OUT_DIR]   (default: build/screenshots)
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-build/screenshots}"
mkdir -p "$out"
bash scripts/install-deps.sh
cmake --workflow --preset game >/dev/null
user_dir="$(mktemp -d)"
trap 'rm -rf "$user_dir"' EXIT
for size in 540x960 540x1170 768x1024 1280x720; do
  width="${size%x*}"
  height="${size#*x}"
  ./build/game/app/lifesim --user-dir "$user_dir" --width "$width" --height "$height" \
    --screenshot "$out/screen-$size.png" --frames 3
  echo "$out/screen-$size.png"
done
