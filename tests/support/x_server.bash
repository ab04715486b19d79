# An X server of the test's own (Xvfb), whatever DISPLAY the caller had: nothing shows on the
# player's desktop and nothing done there reaches the test. Source it, then start_x_server;
# $x_server is the server's process id, $DISPLAY points at it.

start_x_server() {
  local fd_file
  fd_file=$(mktemp)
  # -displayfd: the server picks a free display itself, so parallel tests never collide.
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$fd_file" >/dev/null 2>&1 &
  x_server=$!
  local deadline=$((SECONDS + 20))
  until [ -s "$fd_file" ]; do
    if ! kill -0 "$x_server" 2>/dev/null || [ $SECONDS -ge $deadline ]; then
      echo "FAIL: Xvfb did not start" >&2
      rm -f "$fd_file"
      return 1
    fi
    sleep 0.05
  done
  export DISPLAY=":$(tr -d '[:space:]' <"$fd_file")"
  unset WAYLAND_DISPLAY
  rm -f "$fd_file"
}

stop_x_server() {
  if [ -n "${x_server:-}" ]; then
    kill "$x_server" 2>/dev/null
    wait "$x_server" 2>/dev/null
  fi
  x_server=
}
