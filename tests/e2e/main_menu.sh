#!/usr/bin/env bash
# The real program's main menu, clicked with xdotool: a first start asks for the player's
# name; the closed endless mode shows its dialog; options and high scores slide in their
# panels on the cloth; help and the player line open their dialogs; trophies leaves for the
# trophies screen and comes back; wallpapers and story leave for their screens; a window
# close request opens the exit dialog and a second one closes; the exit button's yes ends
# the program. Checked by the log and by screenshots of the window.
# Usage: main_menu.sh <tamberlin> <data dir>; MENU_SHOTS=<folder> keeps the pictures.
set -uo pipefail
source "$(dirname "$0")/game_env.bash"
start_window_manager xdotool import convert

shots_dir=${MENU_SHOTS:-}
# A key, then a moment for the game to act on it.
tap() {
  press "$1"
  sleep 0.2
}
# A click at x, y of the window, the mouse resting there first so the button sees it.
click() {
  xdotool mousemove --window "$wid" "$1" "$2"
  sleep 0.3
  xdotool mousedown 1
  sleep 0.1
  xdotool mouseup 1
}
# How often the log holds the text $1.
count() { grep -cF -- "$1" "$log"; }
# Waits up to $1 seconds until the log holds the text $2 at least $3 times.
wait_for_count() {
  local deadline=$((SECONDS + $1))
  until [ "$(count "$2")" -ge "$3" ]; do
    kill -0 "$pid" 2>/dev/null || fail "the game ended before the log showed $3 x: $2"
    [ $SECONDS -lt $deadline ] || fail "the log never showed $3 x within $1 s: $2"
    sleep 0.2
  done
}
shown() { count "A0_MAINMENU.updateFadeIn: shown"; }
# Waits until the mode buttons have slid in for the n-th time ($1) this run.
wait_ready() { wait_for_count 15 "A0_MAINMENU.updateMain: buttons ready" "$1"; }

# Starts the game and skips the intro until the menu has faded in.
start_menu() {
  mkdir -p "$user"
  printf 'screen.SCREEN\t= {\n\tis_windowed = 1;\n\tbpp         = 32;\n\tw           = 800;\n\th           = 600;\n}\n' > "$user/screen.lua"
  start_game
  wait_for_log 30 "A0_MAIN.A0_Open: done"
  wid=$(xdotool search --sync --name Tamberlin | head -1)
  xdotool windowactivate --sync "$wid" 2>/dev/null || xdotool windowfocus --sync "$wid" 2>/dev/null
  local deadline=$((SECONDS + 40))
  until grep -qF "A0_MAINMENU.updateFadeIn: shown" "$log"; do
    [ $SECONDS -lt $deadline ] || fail "the main menu did not show within 40 s"
    tap space
  done
  xdotool mousemove --window "$wid" 400 590
}

# The main screen's buttons (centres), from data/engine/mainmenu.lua.
OPTIONS="130 355"; HIGHSCORES="130 417"; HELP="130 479"; EXIT="130 541"
STORY="610 155"; ENDLESS="610 255"; TROPHIES="610 355"; WALLPAPERS="610 455"
PLAYER="150 50"

# First start: no player yet, so the profiles window asks for a name.
start_menu
wait_for_log 10 "A0_MAINMENU.showWindow: profiles"
sleep 1
for _ in $(seq 12); do tap BackSpace; done
for key in shift+t e s s; do tap "$key"; done  # one key a few frames long each
tap Return
sleep 1.5
shot main
cloth=$(mean main 480 80 260 420)
above "$cloth" 0.6 || fail "the cloth with the mode buttons is not in place (mean $cloth)"

# Endless is closed on a new profile: its dialog, then its button closes it.
click $ENDLESS
wait_for_log 5 "A0_MAINMENU.showWindow: endless closed"
sleep 0.8
shot endless_closed
click 400 346
sleep 1

# Options and high scores slide their panels in; Escape sends them back.
click $OPTIONS
sleep 2
shot options
tap Escape
wait_ready 2
[ -s "$user/options.lua" ] || fail "leaving the options panel wrote no options.lua"
click $HIGHSCORES
sleep 2
shot highscores
tap Escape
wait_ready 3
# The high-score table is printed row by row on the cloth.
rows=$(mean highscores 490 180 260 270)
above 0.95 "$rows" || fail "no table rows on the high-score panel (mean $rows)"

# Help and the player line open their dialogs; Escape closes them.
click $HELP
wait_for_log 5 "A0_MAINMENU.showWindow: help"
sleep 1
shot help
tap Escape
sleep 1
click $PLAYER
wait_for_count 5 "A0_MAINMENU.showWindow: profiles" 2
sleep 1
tap Escape
sleep 1

# Trophies leaves for module 10 and comes back to the menu, which fades in again.
before=$(shown)
click $TROPHIES
wait_for_log 10 "A0_MAINMENU.updateFadeOut: to module 10"
sleep 2
shot trophies
tap Escape
wait_for_count 15 "A0_MAINMENU.updateFadeIn: shown" $((before + 1))

# A close request opens the exit dialog, a second one closes the program.
sleep 1  # back at the main screen: its buttons stay in place
xdotool key --clearmodifiers alt+F4
wait_for_log 5 "A0_MAINMENU.showWindow: exit"
sleep 0.8
shot exit
xdotool key --clearmodifiers alt+F4
expect_exit_0 "two close requests"
grep -qF '"Tess"' "$user/profiles.lua" ||
  fail "profiles.lua does not hold the new player: $(cat "$user/profiles.lua")"

# Second start: the player is known, so the main screen works at once. The exit button's
# dialog: no goes back to the menu, yes ends the program.
start_menu
wait_ready 1
click $EXIT
wait_for_log 5 "A0_MAINMENU.showWindow: exit"
sleep 0.8
click 468 382  # no
sleep 0.5
click $EXIT
wait_for_count 5 "A0_MAINMENU.showWindow: exit" 2
sleep 0.8
click 332 382  # yes
expect_exit_0 "the exit dialog's yes"

# Wallpapers leaves for module 11 with the menu kept alive; story, for a new player who has
# not played yet, shows the help first and leaves for the map (module 2) once it is closed,
# destroying the menu.
start_menu
wait_ready 1
click $WALLPAPERS
wait_for_log 10 "A0_MAINMENU.updateFadeOut: to module 11"
stop_game
start_menu
wait_ready 1
click $STORY
wait_for_count 5 "A0_MAINMENU.showWindow: help" 1
sleep 1
tap Escape
wait_for_log 10 "A0_MAINMENU.updateFadeOut: to module 2"
stop_game
echo "main menu: ok"
