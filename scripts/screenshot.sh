#!/usr/bin/env bash
# Takes the screenshots a reviewer looks at, without a display: the first run's splash, loading bar and
# consent screen, then, with the consent given, the start menu at the sizes that matter (phone
# portrait, a tall phone, a tablet, a landscape desktop window), written as PNG files.
# Usage: bash scripts/screenshot.sh [OUT_DIR]   (default: build/screenshots)
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-build/screenshots}"
mkdir -p "$out"
bash scripts/install-deps.sh
cmake --workflow --preset game >/dev/null
user_dir="$(mktemp -d)"
trap 'rm -rf "$user_dir"' EXIT
game=./build/game/app/lifesim

# A first run each time: a fresh user folder, so the consent screen is still to come.
first_run() {
  rm -rf "${user_dir:?}"/*
  "$game" --user-dir "$user_dir" --no-analytics --width 540 --height 960 --screenshot "$out/$1.png" --seconds "$2"
  echo "$out/$1.png"
}
first_run splash 0.2
first_run loading 0.8
first_run consent 4

# Consent given: every start ends on the start menu.
rm -rf "${user_dir:?}"/*
printf '{"floats": {}, "ints": {"IsGdprAccepted": 1}, "strings": {}}\n' >"$user_dir/preferences.json"
for size in 540x960 540x1170 768x1024 1280x720; do
  width="${size%x*}"
  height="${size#*x}"
  "$game" --user-dir "$user_dir" --no-analytics --width "$width" --height "$height" \
    --screenshot "$out/start-menu-$size.png" --seconds 4
  echo "$out/start-menu-$size.png"
done
