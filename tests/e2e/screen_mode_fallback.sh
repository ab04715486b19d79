#!/usr/bin/env bash
# A screen.lua whose mode cannot be opened does not lock the player out: start-up falls
# back to the default mode, and shutdown writes the mode actually used.
# Usage: screen_mode_fallback.sh <tamberlin> <data dir>
set -uo pipefail
source "$(dirname "$0")/game_env.bash"

mkdir -p "$user"
printf 'screen.SCREEN = { w = 100000, h = 100000, bpp = 32, is_windowed = true }\n' >"$user/screen.lua"

start_game
wait_for_log 30 "A0_MAIN.A0_Open: done"
grep -qF "screen mode 100000x100000 failed" "$log" || fail "the failed mode was not logged"
stop_game
grep -qF "w           = 800;" "$user/screen.lua" || fail "screen.lua kept the failing mode: $(cat "$user/screen.lua")"

echo "screen_mode_fallback: ok"
