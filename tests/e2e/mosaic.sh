#!/usr/bin/env bash
# The mosaic solved in the real program: a test build started at the wallpapers screen
# (TAMBERLIN_START_MODULE=11) with the third wallpaper earned; the real mouse (xdotool)
# clicks its thumbnail, answers yes to the mosaic question, closes the mosaic's tip, reads
# the deal from the log and swaps the pieces home. The solved wallpaper must be saved in profiles.lua.
# Usage: mosaic.sh <tamberlin> <data dir>; MOSAIC_SHOT=<file> also keeps screenshots.
set -uo pipefail
source "$(dirname "$0")/game_env.bash"
start_window_manager xdotool

# A windowed 800 x 600 game and one player who has earned the third wallpaper.
mkdir -p "$user"
printf 'screen.SCREEN\t= {\n\tis_windowed = 1;\n\tbpp         = 32;\n\tw           = 800;\n\th           = 600;\n}\n' > "$user/screen.lua"
profile=$(sed -e 's/^DEFAULT_PROFILE = //' -e 's/wallpapers = { [0-9, ]*}/wallpapers = { 0, 0, 1, 0, 0, 0, }/' \
  "$data/userdata/default_profile.lua")
printf 'PROFILES = {};\nPROFILE_LAST_ID = 1;\nACTIVE_PROFILE = "Tester";\nPROFILES["Tester"] = %s;\nPROFILES["Tester"][0] = 1;\n' \
  "$profile" > "$user/profiles.lua"

export TAMBERLIN_START_MODULE=11
start_game
wait_for_log 30 "A0_MAIN.A0_Open: done"

# A press and a release some frames apart (also on a loaded machine), at x, y of the game's
# 800 x 600 scene.
click() {
  xdotool mousemove --window "$window" "$1" "$2"  # relative to the game's own window
  sleep 0.2
  xdotool mousedown 1
  sleep 0.25
  xdotool mouseup 1
  sleep 0.25
}

sleep 1.5                # the screen fades in, the window manager has placed the window
window=$(xdotool search --sync --name Tamberlin | head -n 1)
click 632 158            # the third thumbnail: earned, so its mosaic is offered
sleep 1
click 332 382            # yes
wait_for_log 20 "dealt:"
read -r -a homes <<< "$(grep -F "wallpaper 3, 6 x 6, dealt:" "$log" | tail -n 1 | sed 's/.*dealt://')"
[ ${#homes[@]} -eq 36 ] || fail "the deal has ${#homes[@]} pieces, not 36"
sleep 1.5                # the mosaic fades in and its tip opens, the first time
xdotool keydown Escape
sleep 0.25
xdotool keyup Escape
sleep 0.5

# Each cell in turn takes its own piece from wherever it lies.
cell_x() { echo $((48 + ($1 % 6) * 80 + 40)); }
cell_y() { echo $((97 + ($1 / 6) * 80 + 40)); }
swaps=0
for ((i = 0; i < 36; i++)); do
  while [ "${homes[$i]}" -ne "$i" ]; do
    j=${homes[$i]}
    click "$(cell_x "$i")" "$(cell_y "$i")"
    click "$(cell_x "$j")" "$(cell_y "$j")"
    swaps=$((swaps + 1))
    wait_for_log 20 "pieces of cells $i and $j swapped"  # the pieces have glided
    [ "$(grep -c "A0_MOSAIC.advanceSwap" "$log")" -eq $swaps ] || fail "the game made other swaps"
    homes[$i]=${homes[$j]}
    homes[$j]=$j
    [ -n "${MOSAIC_SHOT:-}" ] && [ $swaps -eq 12 ] && import -window root "$MOSAIC_SHOT.play.png"
  done
done
echo "mosaic: $swaps swaps"

deadline=$((SECONDS + 15))
until grep -qF "wallpapers = { 0, 0, 2, 0, 0, 0," "$user/profiles.lua"; do
  kill -0 "$pid" 2>/dev/null || fail "the game ended before the solved mosaic was saved"
  [ $SECONDS -lt $deadline ] || fail "profiles.lua never held the solved wallpaper: $(cat "$user/profiles.lua")"
  sleep 0.2
done
sleep 1
[ -n "${MOSAIC_SHOT:-}" ] && import -window root "$MOSAIC_SHOT.solved.png"
sleep 4                  # the picture fades in and the screen returns to the wallpapers
[ -n "${MOSAIC_SHOT:-}" ] && import -window root "$MOSAIC_SHOT"
stop_game
grep -qF "wallpapers = { 0, 0, 2, 0, 0, 0," "$user/profiles.lua" || fail "the exit lost the solved wallpaper"
echo "mosaic: ok"
