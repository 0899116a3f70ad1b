#!/usr/bin/env bash
# The executable on a user folder: a second copy on a folder another copy holds ends at once with
# exit code 1 and says why; on a free folder the game starts, removes what interrupted writes left and
# ends cleanly.
set -u
game="$1"
user=$(mktemp -d)
trap 'rm -rf "$user"' EXIT

# flock holds the folder's lock file as a running copy would.
output=$(flock -n "$user/lifesim.lock" "$game" --user-dir "$user" --no-analytics --screenshot "$user/shot.png" 2>&1)
code=$?
if [ "$code" -ne 1 ]; then echo "a second copy exited with $code, expected 1: $output"; exit 1; fi
if ! grep -q "Another copy of the game is running on the user folder" <<<"$output"; then
  echo "a second copy did not say why: $output"; exit 1
fi
if [ -e "$user/preferences.json" ] || [ -e "$user/userData.dat" ]; then echo "a second copy wrote into the folder"; exit 1; fi

mkdir -p "$user/Saves"
echo leftover > "$user/preferences.json.4242-1.tmp"
echo leftover > "$user/Saves/autosave.sav.4242-2.tmp"
if ! output=$("$game" --user-dir "$user" --no-analytics --screenshot "$user/shot.png" 2>&1); then
  echo "the game on a free folder failed: $output"; exit 1
fi
if [ -e "$user/preferences.json.4242-1.tmp" ] || [ -e "$user/Saves/autosave.sav.4242-2.tmp" ]; then
  echo "leftover temporary files were not removed"; exit 1
fi
if [ ! -s "$user/userData.dat" ]; then echo "the application state was not written"; exit 1; fi
