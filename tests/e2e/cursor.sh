#!/usr/bin/env bash
# The game draws its own cursor where the mouse is, in a window, in a resized window and in
# full screen, over the main menu. Runs with a window manager (full screen needs one), moves
# the real mouse with xdotool and reads the screen back with xwd and ImageMagick.
# Usage: cursor.sh <tamberlin> <data dir>
set -uo pipefail
source "$(dirname "$0")/game_env.bash"
start_window_manager xdotool xwd convert compare

# The screen as picture $1.
grab() {
  xwd -root -silent > "$tmp/$1.xwd" || fail "xwd could not read the screen"
  convert "$tmp/$1.xwd" "$tmp/$1.png" || fail "convert could not read the screen"
}
# How many pixels of the 20 x 20 box at x, y differ between pictures $3 and $4.
changed() {
  convert "$tmp/$3.png" -crop "20x20+$1+$2" +repage "$tmp/a.png"
  convert "$tmp/$4.png" -crop "20x20+$1+$2" +repage "$tmp/b.png"
  compare -metric AE -fuzz 8% "$tmp/a.png" "$tmp/b.png" null: 2>&1
}

# Starts the game in the given mode and waits until it has drawn a few frames.
run_in_mode() {
  mkdir -p "$user"
  printf 'screen.SCREEN\t= {\n\tis_windowed = %s;\n\tbpp         = 32;\n\tw           = 800;\n\th           = 600;\n}\n' "$1" > "$user/screen.lua"
  start_game
  wait_for_log 30 "A0_MAIN.A0_Open: done"
  # Keys skip the intro's waits until the main menu has faded in.
  xdotool search --sync --name Tamberlin windowactivate --sync 2>/dev/null
  local deadline=$((SECONDS + 40))
  until grep -qF "A0_MAINMENU.updateFadeIn: shown" "$log"; do
    [ $SECONDS -lt $deadline ] || fail "the intro did not end within 40 s"
    xdotool keydown space
    sleep 0.1
    xdotool keyup space
    sleep 0.2
  done
  sleep 1
}

# The cursor follows the mouse to x, y of the screen and not to ex, ey: with the mouse at
# (x, y) and then at (ex, ey), the picture changes in the box at each, over the menu drawn
# behind.
expect_cursor_at() {
  xdotool mousemove "$1" "$2"
  sleep 0.5
  grab here
  xdotool mousemove "$3" "$4"
  sleep 0.5
  grab there
  local left arrived
  left=$(changed "$1" "$2" here there)
  arrived=$(changed "$3" "$4" here there)
  [ "${left%% *}" -gt 20 ] 2>/dev/null || fail "$5: no cursor at ($1, $2) ($left pixels changed)"
  [ "${arrived%% *}" -gt 20 ] 2>/dev/null || fail "$5: no cursor at ($3, $4) ($arrived pixels changed)"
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
