#!/usr/bin/env bash
# First start on a fresh home: the log has the banner and the user folder, the six default
# user files are copied, a second instance leaves at once without touching anything, and
# SIGTERM shuts the first one down cleanly with screen.lua in its six-line form.
# Usage: startup.sh <tamberlin> <data dir>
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

fail() {
  echo "FAIL: $*" >&2
  if [ -f "$log" ]; then
    echo "--- log ---" >&2
    cat "$log" >&2
  fi
  exit 1
}

export HOME=$tmp/home
unset XDG_DATA_HOME XDG_CONFIG_HOME
export XDG_RUNTIME_DIR=$tmp/run  # our own lock, apart from other tests' instances
export SDL_AUDIODRIVER=dummy
export TAMBERLIN_NO_MESSAGEBOX=1
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

user=$HOME/.local/share/QuarrowGames/Tamberlin
log=$user/Tamberlin.log
files="profiles.lua options.lua highscores.lua screen.lua level_bests.lua default_profile.lua"

# Waits up to $1 seconds for "$2" in the log.
wait_for_log() {
  local deadline=$((SECONDS + $1))
  while [ $SECONDS -lt $deadline ]; do
    if [ -f "$log" ] && grep -qF -- "$2" "$log"; then return 0; fi
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.2
  done
  return 1
}

cd "$data" || fail "no data folder $data"
"$game" &
pid=$!

for line in "Tamberlin v.0.0.4 Tarvoni build 4.2006.11.08" \
  "powered by q_engine v.2.29 build 45.2007.08.16" \
  "userdata directory is \"$user\"" \
  "A0_MAIN.A0_Open: done"; do
  wait_for_log 30 "$line" || fail "the log never showed: $line"
done

for f in $files; do
  [ -f "$user/$f" ] || fail "default file $f was not copied"
  cmp -s "$data/userdata/$f" "$user/$f" || fail "$f differs from the shipped default"
done

# A second instance must leave at once, before it writes a log or any file.
before=$(cd "$user" && ls -l --time-style=+%s.%N && md5sum ./*)
start=$SECONDS
timeout 10 "$game"
status=$?
[ $status -eq 0 ] || fail "the second instance exited with $status"
[ $((SECONDS - start)) -le 3 ] || fail "the second instance took $((SECONDS - start)) s to leave"
after=$(cd "$user" && ls -l --time-style=+%s.%N && md5sum ./*)
[ "$before" = "$after" ] || fail "the second instance touched the user folder"
kill -0 "$pid" 2>/dev/null || fail "the first instance died when the second started"

kill -TERM "$pid"
deadline=$((SECONDS + 15))
while kill -0 "$pid" 2>/dev/null && [ $SECONDS -lt $deadline ]; do sleep 0.2; done
kill -0 "$pid" 2>/dev/null && fail "the game did not end within 15 s of SIGTERM"
wait "$pid"
status=$?
pid=
[ $status -eq 0 ] || fail "the game exited with $status after SIGTERM"

expected=$(printf 'screen.SCREEN\t= {\n\tis_windowed = 0;\n\tbpp         = 16;\n\tw           = 800;\n\th           = 600;\n}\n')
[ "$(cat "$user/screen.lua")" = "$expected" ] || fail "screen.lua is not in its six-line form: $(cat "$user/screen.lua")"
[ "$(tail -c 1 "$user/screen.lua" | od -An -c | tr -d ' ')" = '\n' ] || fail "screen.lua does not end with a line break"
grep -qF "AVERAGE FPS:" "$log" || fail "shutdown did not run to the end"

echo "startup: ok"
