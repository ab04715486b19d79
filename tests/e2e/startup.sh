#!/usr/bin/env bash
# First start on a fresh home: the log has the banner and the user folder, the six default
# user files are copied, a second instance leaves at once without touching anything (it says
# so on stderr only: the log is the running copy's), and
# SIGTERM shuts the first one down cleanly with screen.lua in its six-line form.
# Usage: startup.sh <tamberlin> <data dir>
set -uo pipefail
source "$(dirname "$0")/game_env.bash"

start_game
wait_for_log 30 "Tamberlin v.0.0.4 Tarvoni build 4.2006.11.08"
wait_for_log 5 "powered by q_engine v.2.29 build 45.2007.08.16"
wait_for_log 5 "userdata directory is \"$user\""
wait_for_log 10 "A0_MAIN.A0_Open: done"

for f in profiles.lua options.lua highscores.lua screen.lua level_bests.lua default_profile.lua; do
  [ -f "$user/$f" ] || fail "default file $f was not copied"
  cmp -s "$data/userdata/$f" "$user/$f" || fail "$f differs from the shipped default"
done

# A second instance must leave at once, before it writes a log or any file. The first one
# goes on logging while its intro runs, so its log is compared by its banners.
listing() { (cd "$user" && ls -l --time-style=+%s.%N --ignore=Tamberlin.log && md5sum $(ls --ignore=Tamberlin.log)); }
before=$(listing)
start=$SECONDS
timeout 10 "$game" 2>"$tmp/second.err"
status=$?
[ $status -eq 0 ] || fail "the second instance exited with $status"
[ "$(cat "$tmp/second.err")" = "Tamberlin is already running" ] || fail "the second instance said: $(cat "$tmp/second.err")"
[ $((SECONDS - start)) -le 3 ] || fail "the second instance took $((SECONDS - start)) s to leave"
after=$(listing)
[ "$before" = "$after" ] || fail "the second instance touched the user folder"
[ "$(grep -c "powered by q_engine" "$log")" = 1 ] || fail "the second instance wrote to the log"
kill -0 "$pid" 2>/dev/null || fail "the first instance died when the second started"

stop_game
expected=$(printf 'screen.SCREEN\t= {\n\tis_windowed = 0;\n\tbpp         = 16;\n\tw           = 800;\n\th           = 600;\n}')
[ "$(cat "$user/screen.lua")" = "$expected" ] || fail "screen.lua is not in its six-line form: $(cat "$user/screen.lua")"
[ "$(tail -c 1 "$user/screen.lua" | od -An -c | tr -d ' ')" = '\n' ] || fail "screen.lua does not end with a line break"
grep -qF "AVERAGE FPS:" "$log" || fail "shutdown did not run to the end"

echo "startup: ok"
