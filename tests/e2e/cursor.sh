#!/usr/bin/env bash
# The game draws its own cursor where the mouse is, in a window, in a resized window and in
# full screen. Runs with a window manager (full screen needs one), moves the real mouse with
# xdotool and reads the screen back with xwd and ImageMagick.
# Usage: cursor.sh <tamberlin> <data dir>
set -uo pipefail
source "$(dirname "$0")/game_env.bash"
start_window_manager xdotool xwd convert

# Brightest grey level (0 to 1) of the w x h box at x, y of the screen.
brightness() {
  xwd -root -silent > "$tmp/shot.xwd" || fail "xwd could not read the screen"
  convert "$tmp/shot.xwd" -crop "$3x$4+$1+$2" +repage -colorspace gray -format "%[fx:maxima]" info:
}

# Starts the game in the given mode and waits until it has drawn a few frames.
run_in_mode() {
  mkdir -p "$user"
  printf 'screen.SCREEN\t= {\n\tis_windowed = %s;\n\tbpp         = 32;\n\tw           = 800;\n\th           = 600;\n}\n' "$1" > "$user/screen.lua"
  start_game
  wait_for_log 30 "A0_MAIN.A0_Open: done"
  # The intro's pictures would stand where the cursor is looked for: keys skip its waits
  # until it has handed over, and the screen is black again.
  xdotool search --sync --name Tamberlin windowactivate --sync 2>/dev/null
  local deadline=$((SECONDS + 40))
  until grep -qF "module 1 is not there" "$log"; do
    [ $SECONDS -lt $deadline ] || fail "the intro did not end within 40 s"
    xdotool keydown space
    sleep 0.1
    xdotool keyup space
    sleep 0.2
  done
  sleep 1
}

# Moves the mouse to x, y of the screen; the cursor must be drawn there and not at ex, ey.
expect_cursor_at() {
  xdotool mousemove "$1" "$2"
  sleep 0.5
  local here elsewhere
  here=$(brightness "$1" "$2" 20 20)
  elsewhere=$(brightness "$3" "$4" 20 20)
  awk -v v="$here" 'BEGIN { exit !(v > 0.3) }' || fail "$5: no cursor at ($1, $2) (brightest $here)"
  awk -v v="$elsewhere" 'BEGIN { exit !(v < 0.05) }' || fail "$5: something drawn at ($3, $4) ($elsewhere)"
}

run_in_mode 1
eval "$(xdotool search --sync --name Tamberlin getwindowgeometry --shell | grep -E "^(X|Y|WIDTH|HEIGHT)=")"
[ "$WIDTH" = 800 ] && [ "$HEIGHT" = 600 ] || fail "the window is ${WIDTH}x$HEIGHT, not 800x600"
expect_cursor_at $((X + 150)) $((Y + 450)) $((X + 650)) $((Y + 100)) "windowed"

# Resized to 1000 x 450, the scene is 600 x 450 with bars of 200 either side: the mouse at
# window (500, 225) is scene (400, 300), where the cursor is drawn, so it shows under the
# mouse; a mapping that ignored the letterbox would draw it at window (575, 169).
xdotool search --sync --name Tamberlin windowsize 1000 450
sleep 1
eval "$(xdotool search --sync --name Tamberlin getwindowgeometry --shell | grep -E "^(X|Y|WIDTH|HEIGHT)=")"
[ "$WIDTH" = 1000 ] && [ "$HEIGHT" = 450 ] || fail "the resized window is ${WIDTH}x$HEIGHT, not 1000x450"
expect_cursor_at $((X + 500)) $((Y + 225)) $((X + 575)) $((Y + 169)) "resized"
stop_game

run_in_mode 0
eval "$(xdotool search --sync --name Tamberlin getwindowgeometry --shell | grep -E "^(X|Y|WIDTH|HEIGHT)=")"
[ "$WIDTH" = 1024 ] && [ "$HEIGHT" = 768 ] || fail "full screen is ${WIDTH}x$HEIGHT, not 1024x768"
expect_cursor_at 300 560 850 120 "full screen"
stop_game

echo "cursor: ok"
