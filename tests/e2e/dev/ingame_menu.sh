#!/usr/bin/env bash
# Escape during a level opens the in-game menu, and each of its buttons does what it should,
# in the real program: resume closes the menu and play goes on (Escape opens it again);
# options opens the options window, whose done button writes options.lua and goes back to
# the menu; Escape in the menu closes it; help does nothing while no help window is given
# to the menu; abort asks, "stay" keeps the menu, "leave" leaves the game for the main menu
# without ending the program. Buttons are found from the data: the window's template size
# and centre (engine/windows.lua), the button's placement (engine/dialogs.lua) and its
# look's hit rectangle (engine/gui.lua). What shows is checked on window pictures, what
# happened on the log.
# Usage: ingame_menu.sh <tamberlin_dev> <data dir> <tamberlin>;
# MENU_SHOTS=<folder> keeps the pictures.
set -uo pipefail
source "$(dirname "$0")/../game_env.bash"
start_window_manager xdotool import convert

# --- Where things are, from the data ---------------------------------------------------
# The top-left corner of template $1 ("WINDOW_MEDIUM") on the 800 x 600 scene: its frame
# is centred on start_xy.
window_corner() {
  local size centre
  local windows=$data/engine/windows.lua
  size=$(grep -o "$1 = wood_template([0-9]*, [0-9]*" "$windows" | grep -o '[0-9]\+' | tr '\n' ' ')
  centre=$(grep -o 'start_xy = { *[0-9]*, *[0-9]*' "$windows" | grep -o '[0-9]\+' | tr '\n' ' ')
  [ "$(wc -w <<< "$size")" = 2 ] && [ "$(wc -w <<< "$centre")" = 2 ] ||
    fail "no size or centre of $1 in engine/windows.lua"
  read -r w h <<< "$size"
  read -r cx cy <<< "$centre"
  echo $((cx - w / 2)) $((cy - h / 2))
}
# A value of dialogs.lua: a number, or a name given by a "local A, B = 1, 2" line.
dialog_value() {
  if [[ "$1" =~ ^[0-9]+$ ]]; then echo "$1"; return; fi
  awk -v name="$1" '
    $1 == "local" && /=/ {
      split($0, sides, "="); gsub(/local|[ \t]/, "", sides[1]); gsub(/[ \t]/, "", sides[2])
      n = split(sides[1], names, ","); split(sides[2], values, ",")
      for (i = 1; i <= n; ++i) if (names[i] == name) { print values[i]; exit }
    }' "$data/engine/dialogs.lua"
}
# The middle of button $1's hit rectangle in a window of template $2, in the game's window.
button_at() {
  local line kind args bx by hit
  line=$(grep -E "^(menu|dialog)_button\(\"$1\"," "$data/engine/dialogs.lua")
  [ -n "$line" ] || fail "no placement of $1 in engine/dialogs.lua"
  kind=${line%%_button*}
  args=$(sed 's/.*", *\([A-Za-z_0-9]*\), *\([A-Za-z_0-9]*\)).*/\1 \2/' <<< "$line")
  read -r bx by <<< "$args"
  bx=$(dialog_value "$bx"); by=$(dialog_value "$by")
  [ -n "$bx" ] && [ -n "$by" ] || fail "no position of $1: $line"
  # The look's 13th to 16th numbers are its hit rectangle x, y, w, h.
  hit=$(sed -n "/^gui.BUTTONS.button_$kind = {/,/}/p" "$data/engine/gui.lua" |
    grep -o '[0-9]\+' | sed -n '13,16p' | tr '\n' ' ')
  [ "$(wc -w <<< "$hit")" = 4 ] || fail "no hit rectangle of the look button_$kind"
  read -r hx hy hw hh <<< "$hit"
  read -r wx wy <<< "$(window_corner "$2")"
  echo $((wx + bx + hx + hw / 2)) $((wy + by + hy + hh / 2))
}

# --- Pictures ----------------------------------------------------------------------------
shot() {
  import -window "$wid" "$tmp/$1.png" || fail "import could not read the window"
  if [ -n "${MENU_SHOTS:-}" ]; then mkdir -p "$MENU_SHOTS" && cp "$tmp/$1.png" "$MENU_SHOTS/"; fi
}
# Mean grey level (0 to 1) of the box "x y w h" of picture $1.
mean() {
  read -r bx by bw bh <<< "$2"
  convert "$tmp/$1.png" -crop "${bw}x$bh+$bx+$by" +repage -colorspace gray -format "%[fx:mean]" info:
}
# Mean difference (0 to 1) of pictures $1 and $2 in the box "x y w h".
differ() {
  read -r bx by bw bh <<< "$3"
  convert "$tmp/$1.png" "$tmp/$2.png" -crop "${bw}x$bh+$bx+$by" +repage \
    -compose difference -composite -colorspace gray -format "%[fx:mean]" info:
}
above() { awk -v v="$1" -v t="$2" 'BEGIN { exit !(v > t) }'; }
# Takes picture $1 until the check "$2" (a function of the picture's name) holds, then until
# two pictures in a row agree, so that a fade's last steps are over too; up to 10 s, as the
# windows fade by time whatever the frame rate. Fails with $3 and what "$4" reports.
shot_until() {
  local deadline=$((SECONDS + 10))
  until shot "$1"; "$2" "$1"; do
    [ $SECONDS -lt $deadline ] || fail "$3 ($("$4" "$1"))"
    sleep 0.2
  done
  until sleep 0.2; shot "$1.next"; above 0.002 "$(differ "$1" "$1.next" "$medium")"; do
    [ $SECONDS -lt $deadline ] || fail "$3: the picture does not settle"
    mv "$tmp/$1.next.png" "$tmp/$1.png"
  done
  rm -f "$tmp/$1.next.png"
  if [ -n "${MENU_SHOTS:-}" ]; then cp "$tmp/$1.png" "$MENU_SHOTS/" && rm -f "$MENU_SHOTS/$1.next.png"; fi
  "$2" "$1" || fail "$3 ($("$4" "$1"))"
}

# --- Input -----------------------------------------------------------------------------
# Held for a few frames: the game reads its input once a frame.
press() {
  xdotool keydown "$1"
  sleep 0.2
  xdotool keyup "$1"
}
# Escape until the log shows $1 for the $2-th time: a slow frame can miss a short press,
# and the game logs what a press did within the frame that reads it.
escape_until() {
  local try
  for try in 1 2 3; do
    press Escape
    local deadline=$((SECONDS + 4))
    while [ $SECONDS -lt $deadline ]; do
      [ "$(grep -cF -- "$1" "$log")" -ge "$2" ] && return
      kill -0 "$pid" 2>/dev/null || fail "the game ended before the log showed $1"
      sleep 0.2
    done
  done
  fail "three presses of Escape never gave $1 ($2 times)"
}
# The cursor to "x y" of the game's picture (the window manager's frame left aside).
point() {
  read -r px py <<< "$1"
  xdotool mousemove --window "$wid" "$px" "$py"
}
# Hovers "x y" (the button notices the cursor), then presses and releases there.
click() {
  point "$1"
  sleep 0.3
  xdotool mousedown 1
  sleep 0.25
  xdotool mouseup 1
  sleep 0.1
  park
}
park() { point "790 590"; sleep 0.3; }
# Waits for the n-th ($2) line of the log holding $1.
wait_for_count() {
  local deadline=$((SECONDS + 15))
  until [ "$(grep -cF -- "$1" "$log")" -ge "$2" ]; do
    kill -0 "$pid" 2>/dev/null || fail "the game ended before the log showed $1 ($2 times)"
    [ $SECONDS -lt $deadline ] || fail "the log never showed $1 $2 times"
    sleep 0.2
  done
}
opened="in-game menu opened"
closed="in-game menu closed with"

# --- The game, playing level 1 -----------------------------------------------------------
mkdir -p "$user"
body=$(sed -n 's/^DEFAULT_PROFILE = {//p' "$data/userdata/default_profile.lua")
[ -n "$body" ] || fail "no DEFAULT_PROFILE in $data/userdata/default_profile.lua"
printf 'PROFILES = { ["Tester"] = { [0] = 1; %s };\nPROFILE_LAST_ID = 1;\nACTIVE_PROFILE = "Tester";\n' \
  "$body" > "$user/profiles.lua"
printf 'screen.SCREEN\t= {\n\tis_windowed = 1;\n\tbpp         = 32;\n\tw           = 800;\n\th           = 600;\n}\n' > "$user/screen.lua"
# Options on one line: the done button writes them back in the game's own layout.
echo 'options = { music_vol = 37; sound_vol = 23; custom_cursors = 0; };' > "$user/options.lua"
export TAMBERLIN_DEV_START=game
start_game
wait_for_log 30 "A0_MAIN.A0_Open: done"
wait_for_log 10 "devStartPlaying: row 9:"
wid=$(xdotool search --sync --name Tamberlin | head -1)
eval "$(xdotool getwindowgeometry --shell "$wid" | grep -E "^(WIDTH|HEIGHT)=")"
[ "$WIDTH" = 800 ] && [ "$HEIGHT" = 600 ] || fail "the window is ${WIDTH}x$HEIGHT, not 800x600"
xdotool windowactivate --sync "$wid" 2>/dev/null || xdotool windowfocus --sync "$wid" 2>/dev/null
park

read -r mx my <<< "$(window_corner WINDOW_MEDIUM)"
read -r tx ty <<< "$(window_corner WINDOW_TINY)"
medium="$mx $my 448 320"
# The field right of the windows (dimmed under a window), and the band of the tiny window's
# texts.
aside="$((mx + 456)) 24 $((750 - mx - 456)) 490"
question="$((tx + 40)) $((ty + 50)) 240 100"
under="250 $my $((mx + 448 - 250)) 320"
medium_inside="$((mx + 24)) $((my + 24)) 90 270"
tiny_inside="$((tx + 20)) $((ty + 24)) 36 140"
resume=$(button_at win_ingame_button_resume WINDOW_MEDIUM)
abort=$(button_at win_ingame_button_abort WINDOW_MEDIUM)
options=$(button_at win_ingame_button_options WINDOW_MEDIUM)
help=$(button_at win_ingame_button_help WINDOW_MEDIUM)
done_button=$(button_at win_options_button_done WINDOW_MEDIUM)
stay=$(button_at win_abort_button_no WINDOW_TINY)
leave=$(button_at win_abort_button_yes WINDOW_TINY)

sleep 0.5
shot playing
# A window faded in all the way: the bare cream inside its frame, on its left.
opaque() { above "$(mean "$1" "$2")" 0.9; }
# The menu over the shade: faded in, the game aside dimmed.
menu_shows() {
  opaque "$1" "$medium_inside" &&
    above "$(mean playing "$aside")" "$(awk -v m="$(mean "$1" "$aside")" 'BEGIN { print m * 1.25 }')"
}
# Gone: the field under the window is as it was, undimmed. (Off the field nothing is drawn
# over what the window left there.)
menu_gone() {
  above 0.04 "$(differ "$1" playing "$under")" &&
    above 0.03 "$(differ "$1" playing "$aside")"
}
# The same window as the picture "menu" in the medium box (what a child drew is gone).
like_menu() { above 0.03 "$(differ "$1" menu "$medium")"; }
unlike_menu() { above "$(differ "$1" menu "$medium")" 0.05; }
asks() { opaque "$1" "$tiny_inside" && above "$(differ "$1" menu "$question")" 0.1; }
box_report() {
  echo "inside $(mean "$1" "$medium_inside"); box differs by $(differ "$1" playing "$medium"), field under it by" \
    "$(differ "$1" playing "$under") from play; aside $(mean "$1" "$aside") against" \
    "$(mean playing "$aside")"
}
menu_report() { echo "inside $(mean "$1" "$tiny_inside"); medium box differs by $(differ "$1" menu "$medium"), question band by $(differ "$1" menu "$question") from the menu"; }

# Escape opens the menu; resume closes it with no result and play goes on.
escape_until "$opened" 1
shot_until menu menu_shows "Escape showed no in-game menu" box_report
click "$resume"
wait_for_count "$closed 0" 1
shot_until resumed menu_gone "the menu stayed on the screen after resume" box_report

# The menu again (only play reads Escape): options, its window, done.
escape_until "$opened" 2
shot_until menu2 menu_shows "Escape after resume showed no menu" box_report
click "$options"
shot_until options unlike_menu "options showed no options window" menu_report
grep -qx 'music_vol = 37;' "$user/options.lua" && fail "options.lua was rewritten before done"
click "$done_button"
deadline=$((SECONDS + 10))
until grep -qx 'music_vol = 37;' "$user/options.lua"; do
  [ $SECONDS -lt $deadline ] || fail "done did not write options.lua: $(cat "$user/options.lua")"
  sleep 0.2
done
grep -qx 'sound_vol = 23;' "$user/options.lua" && grep -qx 'custom_cursors = 0;' "$user/options.lua" ||
  fail "done wrote other options than were read: $(cat "$user/options.lua")"
shot_until after_options like_menu "the menu did not come back after done" menu_report
[ "$(grep -cF "$closed" "$log")" = 1 ] || fail "done in the options closed the menu too"

# Escape in the menu cancels it (2).
escape_until "$closed 2" 1
shot_until cancelled menu_gone "the menu stayed on the screen after Escape" box_report

# Help: no help window is given to the menu, so its button does nothing.
escape_until "$opened" 3
shot_until menu3 menu_shows "the third Escape showed no menu" box_report
# The help button is drawn faded: less contrast than the options button beside it.
contrast() {
  read -r cx cy <<< "$2"
  convert "$tmp/$1.png" -crop "160x30+$((cx - 80))+$((cy - 15))" +repage -colorspace gray \
    -format "%[fx:standard_deviation]" info:
}
faded=$(contrast menu3 "$help"); plain=$(contrast menu3 "$options")
above "$(awk -v p="$plain" 'BEGIN { print p * 0.7 }')" "$faded" ||
  fail "the help button is not faded (contrast $faded against the options button's $plain)"
click "$help"
sleep 0.5
shot after_help
like_menu after_help || fail "help changed the menu though no help window is given: $(menu_report after_help)"

# Abort asks; stay keeps the menu open.
click "$abort"
shot_until question asks "abort showed no question" menu_report
click "$stay"
shot_until after_stay like_menu "the menu did not come back after stay" menu_report
[ "$(grep -cF "$closed" "$log")" = 2 ] || fail "stay closed the menu"

# Abort, leave: the menu closes with 3 and the game hands over to the main menu; the
# program goes on.
click "$abort"
shot_until question2 asks "the second abort showed no question" menu_report
menus=$(grep -cF "A0_MAINMENU.T_MainMenu: built" "$log")
click "$leave"
wait_for_count "$closed 3" 1
wait_for_count "A0_MAINMENU.T_MainMenu: built" $((menus + 1))
sleep 0.5
kill -0 "$pid" 2>/dev/null || fail "the program ended after leaving the level"
stop_game
grep -q "ERROR" "$log" && fail "the log has errors"
echo "ingame_menu: ok"
