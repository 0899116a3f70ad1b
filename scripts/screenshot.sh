#!/usr/bin/env bash
# Takes the screenshots a reviewer looks at, without a display: the first run's splash, loading bar and
# consent screen, then the consent screen and, with the consent given, the start menu at the sizes that
# matter (a phone, a laptop, a wide desktop window, a 4K phone-shaped screen, the smallest windows in
# both orientations), written as PNG files.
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

# shot NAME SIZE SECONDS: one run of the game into the user folder as it stands.
shot() {
  "$game" --user-dir "$user_dir" --no-analytics --width "${2%x*}" --height "${2#*x}" --screenshot "$out/$1.png" --seconds "$3"
  echo "$out/$1.png"
}
# A first run each time: a fresh user folder, so the consent screen is still to come.
first_run() {
  rm -rf "${user_dir:?}"/*
  shot "$@"
}
sizes="540x960 1280x720 1600x600 2160x3840 360x480 480x360"

first_run splash 540x960 0.05
first_run loading 540x960 0.4
for size in $sizes; do first_run "consent-$size" "$size" 4; done

# Consent given: every start ends on the start menu.
rm -rf "${user_dir:?}"/*
printf '{"floats": {}, "ints": {"IsGdprAccepted": 1}, "strings": {}}\n' >"$user_dir/preferences.json"
for size in $sizes; do shot "start-menu-$size" "$size" 4; done
