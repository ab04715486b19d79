#!/usr/bin/env bash
# scripts/deps installs by group: a player who has the game's packages plays without root
# and without the tests' packages; the tests' and benchmarks' packages come with their groups.
# Runs scripts/deps as a user without root against a fake dpkg-query, and a fake sudo that
# records what would be installed.
# Usage: deps.sh <source dir>
set -uo pipefail
deps=$(realpath "$1")/scripts/deps
source "$(dirname "$0")/fakes.bash"
fake dpkg-query <<'FAKE'
grep -qxF -- "${!#}" "$FAKE_INSTALLED" && printf 'install ok installed'
FAKE
echo 'echo 1000' | fake id
echo 'echo "sudo $*" >>"$FAKE_CALLS"' | fake sudo
export FAKE_INSTALLED=$tmp/installed FAKE_CALLS=$tmp/calls

fail() { echo "FAIL: $*" >&2; [ -f "$FAKE_CALLS" ] && cat "$FAKE_CALLS" >&2; exit 1; }
game="libsdl2-dev liblua5.1-0-dev cmake libx11-dev libgl1-mesa-dri"  # some of the game's
tests="googletest libgtest-dev xvfb xdotool x11-apps imagemagick openbox"
# Everything the game group lists, read from the script, counts as installed.
sed -n '/^play=(/,/^)/p' "$deps" | sed '1d;$d' | tr ' ' '\n' | sed '/^$/d' >"$tmp/game_packages"
for p in $game; do grep -qxF "$p" "$tmp/game_packages" || fail "the game group lacks $p"; done
for p in $tests libbenchmark-dev; do
  grep -qxF "$p" "$tmp/game_packages" && fail "the game group installs $p, which only tests use"
done

# A player without root who has the game's packages.
cp "$tmp/game_packages" "$FAKE_INSTALLED"
rm -f "$FAKE_CALLS"
"$deps" play >/dev/null || fail "deps play failed with the game's packages installed"
"$deps" >/dev/null || fail "deps without a group failed with the game's packages installed"
[ ! -f "$FAKE_CALLS" ] || fail "deps play asked for root with nothing missing"

# One game package missing: only that one is installed.
grep -vxF libsdl2-dev "$tmp/game_packages" >"$FAKE_INSTALLED"
rm -f "$FAKE_CALLS"
"$deps" play >/dev/null || fail "deps play failed to install a missing package"
grep -q "install -y -q --no-install-recommends libsdl2-dev$" "$FAKE_CALLS" || fail "deps play installed more than libsdl2-dev"

# The tests' and the benchmarks' packages come with their groups.
cp "$tmp/game_packages" "$FAKE_INSTALLED"
for group in test bench; do
  rm -f "$FAKE_CALLS"
  "$deps" $group >/dev/null || fail "deps $group failed"
  installed=$(grep -o "no-install-recommends .*" "$FAKE_CALLS")
  if [ $group = test ]; then want=$tests; else want="libbenchmark-dev xvfb"; fi
  for p in $want; do grep -qw -- "$p" <<<"$installed" || fail "deps $group does not install $p"; done
done
"$deps" nonsense >/dev/null 2>&1 && fail "deps accepted an unknown group"
echo "deps: ok"
