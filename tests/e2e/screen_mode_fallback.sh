#!/usr/bin/env bash
# A screen.lua whose mode cannot be opened does not lock the player out: start-up falls
# back to the default mode, and shutdown writes the mode actually used.
# Usage: screen_mode_fallback.sh <tamberlin> <data dir>
set -uo pipefail

game=$(realpath "$1")
data=$(realpath "$2")

if [ -z "${DISPLAY:-}" ]; then
  if command -v xvfb-run >/dev/null 2>&1; then
    exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" "$@"
  fi
  echo "SKIP: no display and no xvfb-run" >&2
  exit 0
fi

tmp=$(mktemp -d)
pid=
cleanup() {
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill -KILL "$pid" 2>/dev/null; fi
  rm -rf "$tmp"
}
trap cleanup EXIT

export HOME=$tmp/home
unset XDG_DATA_HOME XDG_CONFIG_HOME
export XDG_RUNTIME_DIR=$tmp/run
export SDL_AUDIODRIVER=dummy
export TAMBERLIN_NO_MESSAGEBOX=1
user=$HOME/.local/share/QuarrowGames/Tamberlin
log=$user/Tamberlin.log
mkdir -p "$user" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
printf 'screen.SCREEN = { w = 100000, h = 100000, bpp = 32, is_windowed = true }\n' >"$user/screen.lua"

fail() {
  echo "FAIL: $*" >&2
  [ -f "$log" ] && cat "$log" >&2
  exit 1
}

cd "$data" || fail "no data folder $data"
"$game" &
pid=$!
deadline=$((SECONDS + 30))
until [ -f "$log" ] && grep -qF "A0_MAIN.A0_Open: done" "$log"; do
  kill -0 "$pid" 2>/dev/null || fail "the game ended during start-up"
  [ $SECONDS -lt $deadline ] || fail "start-up did not finish within 30 s"
  sleep 0.2
done
grep -qF "screen mode 100000x100000 failed" "$log" || fail "the failed mode was not logged"

kill -TERM "$pid"
deadline=$((SECONDS + 15))
while kill -0 "$pid" 2>/dev/null && [ $SECONDS -lt $deadline ]; do sleep 0.2; done
kill -0 "$pid" 2>/dev/null && fail "the game did not end within 15 s of SIGTERM"
wait "$pid"
status=$?
pid=
[ $status -eq 0 ] || fail "the game exited with $status"
grep -qF "w           = 800;" "$user/screen.lua" || fail "screen.lua kept the failing mode: $(cat "$user/screen.lua")"
echo "screen_mode_fallback: ok"
