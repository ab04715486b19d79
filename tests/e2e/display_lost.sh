#!/usr/bin/env bash
# A display that goes away is a close the game cannot refuse: when its X client is killed
# (xkill), when another client destroys its window and when the X server itself dies (a
# logout), the game writes the player's files as a clean close does, logs why and exits 0.
# Usage: display_lost.sh <tamberlin> <data dir>
set -uo pipefail
source "$(dirname "$0")/game_env.bash"
for tool in xdotool python3; do
  command -v "$tool" >/dev/null 2>&1 || fail "$tool is missing (scripts/deps test installs it)"
done

saved="profiles.lua screen.lua"  # what a close writes

# The game ended with 0 after its display went away ($1), as a clean close does.
expect_clean_end() {
  expect_exit_0 "$1"
  grep -qF "$2, so the game closes" "$log" || fail "$1: the log does not say why the game closed"
  grep -qF "AVERAGE FPS:" "$log" || fail "$1: shutdown did not run to the end"
  for f in $saved; do
    [ "$user/$f" -nt "$tmp/before" ] || fail "$1: $f was not written"
    cmp -s "$user/$f" "$tmp/clean/$f" || fail "$1: $f differs from a clean close's: $(cat "$user/$f")"
  done
}

# What a clean close writes, to compare with.
start_game
wait_for_log 30 "A0_MAIN.A0_Open: done"
stop_game
mkdir -p "$tmp/clean"
for f in $saved; do cp "$user/$f" "$tmp/clean/$f"; done

start_game
wait_for_log 30 "A0_MAIN.A0_Open: done"
window=$(xdotool search --sync --pid "$pid" --name Tamberlin | head -n 1)
sleep 1.1  # a later mtime than the files of the first run
touch "$tmp/before"
xdotool windowkill "$window"
expect_clean_end "window killed" "the connection to the display was lost"

start_game
wait_for_log 30 "A0_MAIN.A0_Open: done"
window=$(xdotool search --sync --pid "$pid" --name Tamberlin | head -n 1)
sleep 1.1
touch "$tmp/before"
python3 "$(dirname "$0")/destroy_window.py" "$window" || fail "the window could not be destroyed"
expect_clean_end "window destroyed" "the window was destroyed from outside"

start_game
wait_for_log 30 "A0_MAIN.A0_Open: done"
sleep 1.1
touch "$tmp/before"
kill -KILL "$x_server"
expect_clean_end "X server killed" "the connection to the display was lost"

echo "display_lost: ok"
