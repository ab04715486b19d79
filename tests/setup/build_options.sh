#!/usr/bin/env bash
# Options given to scripts/build reach CMake on every run, not only on the first configure.
# Runs scripts/build twice on one folder against a fake cmake that records its calls.
# Usage: build_options.sh <source dir>
set -uo pipefail
build=$(realpath "$1")/scripts/build
source "$(dirname "$0")/fakes.bash"
fake cmake <<'FAKE'
echo "$*" >>"$FAKE_CALLS"
# Configuring leaves what a real configure leaves.
[ "$1" = -S ] && mkdir -p "$4" && touch "$4/build.ninja"
exit 0
FAKE
export FAKE_CALLS=$tmp/calls
fail() { echo "FAIL: $*" >&2; cat "$FAKE_CALLS" >&2; exit 1; }

"$build" "$tmp/out" Release -DTAMBERLIN_TESTS=OFF || fail "the first run failed"
"$build" "$tmp/out" Release -DTAMBERLIN_BENCH=OFF || fail "the second run failed"
configures=$(grep -c -- "^-S " "$FAKE_CALLS")
[ "$configures" -eq 2 ] || fail "$configures configures for two runs"
grep -- "^-S " "$FAKE_CALLS" | sed -n 2p | grep -qF -- "-DTAMBERLIN_BENCH=OFF" || fail "the second run's option did not reach CMake"
grep -qF -- "-DCMAKE_BUILD_TYPE=Release" "$FAKE_CALLS" || fail "the build type did not reach CMake"
[ "$(grep -c -- "^--build $tmp/out" "$FAKE_CALLS")" -eq 2 ] || fail "not built twice"
echo "build_options: ok"
