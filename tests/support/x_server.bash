# An X server of the test's own (Xvfb), whatever DISPLAY the caller had: nothing shows on the
# player's desktop and nothing done there reaches the test. Source it, then start_x_server;
# $x_server is the server's process id, $DISPLAY points at it.

start_x_server() {
  local fd_file number attempt
  fd_file=$(mktemp)
  # A random display far from the usual ones, never the one a server that just stopped had:
  # a stopping server removes its socket late and would cut off a new one on its number.
  # The lock file keeps two servers off one number; a taken one is tried again elsewhere.
  for attempt in 1 2 3 4 5 6 7 8; do
    number=$((1000 + (RANDOM * 32768 + RANDOM) % 60000))
    : >"$fd_file"
    Xvfb ":$number" -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$fd_file" >/dev/null 2>&1 &
    x_server=$!
    local deadline=$((SECONDS + 20))
    while [ ! -s "$fd_file" ] && kill -0 "$x_server" 2>/dev/null && [ $SECONDS -lt $deadline ]; do
      sleep 0.05
    done
    if [ -s "$fd_file" ]; then
      export DISPLAY=":$number"
      unset WAYLAND_DISPLAY
      rm -f "$fd_file"
      return 0
    fi
    kill "$x_server" 2>/dev/null
    wait "$x_server" 2>/dev/null
  done
  x_server=
  rm -f "$fd_file"
  echo "FAIL: Xvfb did not start" >&2
  return 1
}

stop_x_server() {
  if [ -n "${x_server:-}" ]; then
    kill "$x_server" 2>/dev/null
    wait "$x_server" 2>/dev/null
  fi
  x_server=
}
