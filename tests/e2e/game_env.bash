# Shared by the end-to-end scripts: a display (Xvfb when none), a fresh home in a temporary
# folder with its own instance lock, and bounded waits on the running game.
# Source it with the script's arguments: <tamberlin> <data dir>.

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
export XDG_RUNTIME_DIR=$tmp/run  # our own lock, apart from other tests' instances
export SDL_AUDIODRIVER=dummy
export TAMBERLIN_NO_MESSAGEBOX=1
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

user=$HOME/.local/share/QuarrowGames/Tamberlin
log=$user/Tamberlin.log

fail() {
  echo "FAIL: $*" >&2
  if [ -f "$log" ]; then
    echo "--- log ---" >&2
    cat "$log" >&2
  fi
  exit 1
}

# A window manager on the display (full screen and keyboard focus need one), after checking
# the tools the script names; stopped when the script ends.
start_window_manager() {
  local tool
  for tool in openbox "$@"; do
    command -v "$tool" >/dev/null 2>&1 || fail "$tool is missing (scripts/deps installs it)"
  done
  openbox >/dev/null 2>&1 &
  wm=$!
  sleep 0.5
  trap 'kill "$wm" 2>/dev/null; cleanup' EXIT
}

# Starts the game from the data folder; its process id in $pid.
start_game() {
  cd "$data" || fail "no data folder $data"
  "$game" &
  pid=$!
}

# Waits up to $1 seconds for the text $2 in the log; fails when the game ends first.
wait_for_log() {
  local deadline=$((SECONDS + $1))
  until [ -f "$log" ] && grep -qF -- "$2" "$log"; do
    kill -0 "$pid" 2>/dev/null || fail "the game ended before the log showed: $2"
    [ $SECONDS -lt $deadline ] || fail "the log never showed within $1 s: $2"
    sleep 0.2
  done
}

# Sends SIGTERM and waits up to 15 s; the game must exit with 0.
stop_game() {
  kill -TERM "$pid"
  local deadline=$((SECONDS + 15))
  while kill -0 "$pid" 2>/dev/null && [ $SECONDS -lt $deadline ]; do sleep 0.2; done
  kill -0 "$pid" 2>/dev/null && fail "the game did not end within 15 s of SIGTERM"
  wait "$pid"
  local status=$?
  pid=
  [ $status -eq 0 ] || fail "the game exited with $status after SIGTERM"
}
