#!/usr/bin/env bash
# A line dragged with the real mouse across level 1 is collected and scored. The developer
# build opens on the game, already playing, when TAMBERLIN_DEV_START=game, and logs the
# colours of the field it loaded; the drag follows three equal colours in a row and the
# score is read back from the profiles the game saves when it is asked to close. The
# player's build must ignore the same start.
# Usage: line_drag.sh <tamberlin_dev> <data dir> <tamberlin>
set -uo pipefail
player=$(realpath "$3")
source "$(dirname "$0")/../game_env.bash"
command -v xdotool >/dev/null 2>&1 || fail "xdotool is missing (scripts/deps installs it)"

mkdir -p "$user"
# One player, active, with the default profile's values: the game saves its score.
body=$(sed -n 's/^DEFAULT_PROFILE = {//p' "$data/userdata/default_profile.lua")
[ -n "$body" ] || fail "no DEFAULT_PROFILE in $data/userdata/default_profile.lua"
printf 'PROFILES = { ["Tester"] = { [0] = 1; %s };\nPROFILE_LAST_ID = 1;\nACTIVE_PROFILE = "Tester";\n' \
  "$body" > "$user/profiles.lua"
printf 'screen.SCREEN\t= {\n\tis_windowed = 1;\n\tbpp         = 32;\n\tw           = 800;\n\th           = 600;\n}\n' > "$user/screen.lua"
export TAMBERLIN_DEV_START=game
start_game
wait_for_log 30 "A0_MAIN.A0_Open: done"
wait_for_log 10 "devStartPlaying: row 9:"
sleep 1

# The first three equal colours side by side in a row, or else in a column: "col row dx dy".
rows=$(sed -n 's/.*devStartPlaying: row \([0-9]*\): \(.*\)$/\1 \2/p' "$log")
line=$(awk '
  { r = $1; for (c = 2; c <= NF; ++c) v[c - 2, r] = $c; if (NF - 1 > w) w = NF - 1; h = r + 1 }
  END {
    for (r = 0; r < h; ++r) for (c = 0; c + 2 < w; ++c)
      if (v[c, r] > 0 && v[c, r] == v[c + 1, r] && v[c, r] == v[c + 2, r]) { print c, r, 1, 0; exit }
    for (c = 0; c < w; ++c) for (r = 0; r + 2 < h; ++r)
      if (v[c, r] > 0 && v[c, r] == v[c, r + 1] && v[c, r] == v[c, r + 2]) { print c, r, 0, 1; exit }
  }' <<< "$rows")
[ -n "$line" ] || fail "no three equal colours in a row or a column of the field: $rows"
read -r col row dx dy <<< "$line"

eval "$(xdotool search --sync --name Tamberlin getwindowgeometry --shell | grep -E "^(X|Y)=")"
cell_x() { echo $((X + 250 + 50 * $1 + 25)); }
cell_y() { echo $((Y + 20 + 50 * $1 + 25)); }
xdotool mousemove "$(cell_x "$col")" "$(cell_y "$row")"
sleep 0.3
xdotool mousedown 1
sleep 0.3
for step in 1 2; do
  xdotool mousemove "$(cell_x $((col + step * dx)))" "$(cell_y $((row + step * dy)))"
  sleep 0.3
done
xdotool mouseup 1
sleep 0.5
stop_game

profiles=$user/profiles.lua
[ -f "$profiles" ] || fail "no profiles.lua was saved"
score=$(grep -o 'STORY_DATA = {[^}]*' "$profiles" | grep -o 'score = [0-9]*' | head -n 1 | grep -o '[0-9]*$')
[ -n "$score" ] && [ "$score" -gt 0 ] ||
  fail "the line from ($col, $row) along ($dx, $dy) scored nothing: $(cat "$profiles")"

# The player's build has no test start: it opens as always.
: > "$log"
game=$player
start_game
wait_for_log 30 "A0_MAIN.A0_Open: done"
sleep 0.5
stop_game
grep -q "devStartPlaying" "$log" && fail "the player's build took the test start"

echo "line_drag: ok (score $score)"
