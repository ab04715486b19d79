#!/usr/bin/env bash
# The real program shows the intro: the studio's logo on black, then the loading screen with
# the title and a growing bar, then it hands over to the main menu; F12 writes a numbered
# 800 x 600 screenshot into the user folder and F11 switches to full screen and back. Runs
# with a window manager, presses keys with xdotool and reads the window back with
# ImageMagick.
# Usage: intro.sh <tamberlin> <data dir>; INTRO_SHOTS=<folder> keeps the screen pictures.
set -uo pipefail
source "$(dirname "$0")/game_env.bash"
start_window_manager xdotool import convert identify

shots_dir=${INTRO_SHOTS:-}
# F11, and after $3 seconds the game's window must be $1 x $2.
toggle_window() {
  press F11
  sleep "$3"
  eval "$(xdotool getwindowgeometry --shell "$wid" | grep -E "^(WIDTH|HEIGHT)=")"
  [ "$WIDTH" = "$1" ] && [ "$HEIGHT" = "$2" ] || fail "F11 gave a ${WIDTH}x$HEIGHT window, not $1x$2"
}

mkdir -p "$user"
printf 'screen.SCREEN\t= {\n\tis_windowed = 1;\n\tbpp         = 32;\n\tw           = 800;\n\th           = 600;\n}\n' > "$user/screen.lua"
start_game
wait_for_log 30 "A0_MAIN.A0_Open: done"
wid=$(xdotool search --sync --name Tamberlin | head -1)
eval "$(xdotool getwindowgeometry --shell "$wid" | grep -E "^(X|Y|WIDTH|HEIGHT)=")"
[ "$WIDTH" = 800 ] && [ "$HEIGHT" = 600 ] || fail "the window is ${WIDTH}x$HEIGHT, not 800x600"
xdotool mousemove $((X + 790)) $((Y + 590))  # the cursor out of the way

# The studio's logo, faded in, in the middle of a black screen.
xdotool windowactivate --sync "$wid" 2>/dev/null || xdotool windowfocus --sync "$wid" 2>/dev/null
sleep 1.4
shot logo
logo=$(mean logo 180 120 440 340)
corner=$(mean logo 0 0 120 100)
above "$logo" 0.12 || fail "no logo in the middle of the screen (mean $logo)"
above 0.02 "$corner" || fail "the screen around the logo is not black (mean $corner)"

# F11 to full screen (any key also ends the logo's wait): the game's title follows there,
# drawn over the whole screen, then F11 back to the window.
toggle_window 1024 768 1.6
import -window root "$tmp/full.png" || fail "import could not read the screen"
if [ -n "${INTRO_SHOTS:-}" ]; then cp "$tmp/full.png" "$INTRO_SHOTS/"; fi
title=$(mean full 102 141 819 461)
corner=$(mean full 0 0 90 120)
above "$title" 0.12 || fail "no title in the middle of the full screen (mean $title)"
above 0.02 "$corner" || fail "the full screen around the title is not black (mean $corner)"
toggle_window 800 600 0.5

# The loading screen: the main menu is asked for at two thirds of the bar.
wait_for_log 30 "A0_MAINMENU.T_MainMenu: built"
shot loading
back=$(mean loading 0 0 800 400)
bar=$(mean loading 210 492 200 16)
above "$back" 0.5 || fail "no loading screen (mean $back)"
above "$bar" 0.45 || fail "the loading bar is not filling its groove (mean $bar)"

# F12: a new numbered bitmap of the whole loading screen.
press F12
deadline=$((SECONDS + 10))
until [ -s "$user/Tamberlin_001.bmp" ]; do
  [ $SECONDS -lt $deadline ] || fail "F12 wrote no Tamberlin_001.bmp"
  sleep 0.2
done
sleep 0.5
size=$(identify -format "%m %wx%h" "$user/Tamberlin_001.bmp") || fail "the screenshot is not a picture"
[[ "$size" =~ ^BMP[0-9]*\ 800x600$ ]] || fail "the screenshot is $size, not an 800 x 600 BMP"
picture=$(convert "$user/Tamberlin_001.bmp" -crop 800x400+0+0 +repage -colorspace gray -format "%[fx:mean]" info:)
above "$picture" 0.5 || fail "the screenshot does not show the loading screen (mean $picture)"
cp "$user/Tamberlin_001.bmp" "$tmp/first_shot.bmp"

# That key also ended the wait: the intro fades to dark and hands over to the main menu,
# which fades in from dark over its whole screen.
wait_for_log 30 "A0_MAINMENU.updateFadeIn: shown"
sleep 0.3
shot after
menu=$(mean after 0 0 800 600)
above "$menu" 0.4 || fail "the main menu does not show after the intro (mean $menu)"
# A press held across a stalled frame may also count one key repeat; the first picture
# must still stand as it was written, never replaced.
[ ! -e "$user/Tamberlin_003.bmp" ] || fail "one press wrote three screenshots"
cmp -s "$user/Tamberlin_001.bmp" "$tmp/first_shot.bmp" || fail "the first screenshot was replaced"
stop_game
grep -qF "is_windowed = 1;" "$user/screen.lua" || fail "screen.lua does not keep the window: $(cat "$user/screen.lua")"
echo "intro: ok"
