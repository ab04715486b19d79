# Shared by the end-to-end scripts: an X server of their own (never the caller's DISPLAY), a
# fresh home in a temporary folder with its own instance lock, and bounded waits on the
# running game. Source it with the script's arguments: <tamberlin> <data dir>.

game=$(realpath "$1")
data=$(realpath "$2")

source "$(dirname "${BASH_SOURCE[0]}")/../support/x_server.bash"
command -v Xvfb >/dev/null 2>&1 || { echo "FAIL: Xvfb is missing (scripts/deps test installs it)" >&2; exit 1; }

tmp=$(mktemp -d)
pid=
cleanup() {
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill -KILL "$pid" 2>/dev/null; fi
  stop_x_server
  rm -rf "$tmp"
}
trap cleanup EXIT
start_x_server || exit 1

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

# Waits up to 15 s for the game to end after $1 (what happened); it must exit with 0.
expect_exit_0() {
  local deadline=$((SECONDS + 15))
  while kill -0 "$pid" 2>/dev/null && [ $SECONDS -lt $deadline ]; do sleep 0.2; done
  kill -0 "$pid" 2>/dev/null && fail "the game did not end within 15 s of $1"
  wait "$pid"
  local status=$?
  pid=
  [ $status -eq 0 ] || fail "the game exited with $status after $1"
}

# Sends SIGTERM; the game must end with 0.
stop_game() {
  kill -TERM "$pid"
  expect_exit_0 SIGTERM
}

# The game's window ($wid) as picture $1 in $tmp, also kept in $shots_dir when set.
shot() {
  import -window "$wid" "$tmp/$1.png" || fail "import could not read the window"
  if [ -n "${shots_dir:-}" ]; then mkdir -p "$shots_dir" && cp "$tmp/$1.png" "$shots_dir/"; fi
}
# Mean grey level (0 to 1) of the w x h box at x, y of picture $1.
mean() {
  convert "$tmp/$1.png" -crop "$4x$5+$2+$3" +repage -colorspace gray -format "%[fx:mean]" info:
}
above() { awk -v v="$1" -v t="$2" 'BEGIN { exit !(v > t) }'; }
# A key held for a few frames: the game reads its keys once a frame, so a tap quicker than a
# frame can go unseen.
press() {
  xdotool keydown "$1"
  sleep 0.05
  xdotool keyup "$1"
}
