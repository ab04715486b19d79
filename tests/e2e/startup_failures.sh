#!/usr/bin/env bash
# Start-up failures a player can meet are told on stderr and in the log and end the program
# with a non-zero status: no display (nor a headless SDL driver in its place), OpenGL older
# than 3.3, no data. Where a display exists the player also gets a message box.
# Usage: startup_failures.sh <tamberlin> <data dir>
set -uo pipefail
source "$(dirname "$0")/game_env.bash"
command -v xdotool >/dev/null 2>&1 || fail "xdotool is missing (scripts/deps test installs it)"

# Runs the game (extra environment in "$@") from folder $1, bounded; sets $status and $said.
run_failing() {
  local folder=$1
  shift
  rm -f "$log"
  (cd "$folder" && env "$@" timeout 20 "$game" 2>"$tmp/stderr")
  status=$?
  said=$(cat "$tmp/stderr")
}

# The start failed with $1 on stderr, in the log and in a non-zero status other than timeout's.
expect_told() {
  [ $status -ne 0 ] && [ $status -ne 124 ] || fail "$2: exit status $status"
  grep -qF -- "$1" <<<"$said" || fail "$2: stderr does not say \"$1\": $said"
  grep -qF -- "Q_MAIN.Q_Open: " "$log" && grep -qF -- "$1" "$log" || fail "$2: the log does not say \"$1\""
}

run_failing "$data" -u DISPLAY -u WAYLAND_DISPLAY
expect_told "Tamberlin needs a display: no X11 or Wayland display could be opened" "no display"
run_failing "$data" -u WAYLAND_DISPLAY DISPLAY=:65000
expect_told "Tamberlin needs a display" "an unreachable display"

run_failing "$data" MESA_GL_VERSION_OVERRIDE=3.0
expect_told "Tamberlin needs OpenGL 3.3, which this display does not offer" "old OpenGL"

# The program alone, with no data beside it (and none installed: skipped where there is).
mkdir -p "$tmp/alone"
cp "$game" "$tmp/alone/tamberlin"
if [ -e /usr/local/share/tamberlin/q_engine_data.lua ] || [ -e /usr/share/tamberlin/q_engine_data.lua ]; then
  echo "installed data found: the no-data case is not checked" >&2
else
  game=$tmp/alone/tamberlin run_failing "$tmp/alone"
  expect_told "Tamberlin can't find its data: no q_engine_data.lua in \"$tmp/alone\"" "no data"
fi

# With a display the same failure also shows a box; dismissing it ends the program.
(cd "$data" && env -u TAMBERLIN_NO_MESSAGEBOX MESA_GL_VERSION_OVERRIDE=3.0 "$game" 2>/dev/null) &
pid=$!
# SDL's box is found by its class; xdotool's name search misses its UTF-8 title.
box=
deadline=$((SECONDS + 20))
while [ -z "$box" ] && [ $SECONDS -lt $deadline ]; do
  for w in $(xdotool search --classname '.*' 2>/dev/null); do
    [ "$(xdotool getwindowname "$w" 2>/dev/null)" = Error ] && box=$w
  done
  sleep 0.2
done
[ -n "$box" ] || fail "no message box came up"
xdotool key --window "$box" Return
deadline=$((SECONDS + 10))
while kill -0 "$pid" 2>/dev/null && [ $SECONDS -lt $deadline ]; do sleep 0.2; done
kill -0 "$pid" 2>/dev/null && fail "the game did not end once its message box was dismissed"
wait "$pid"
status=$?
pid=
[ $status -ne 0 ] || fail "the game exited with 0 after its start failed"

echo "startup_failures: ok"
