#!/usr/bin/env bash
# scripts/play's configuration needs none of the tests' or benchmarks' packages: CMake
# configures with tests and benchmarks off while GoogleTest and benchmark cannot be found.
# Usage: configure_for_play.sh <source dir>
set -uo pipefail
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
if ! cmake -S "$1" -B "$tmp" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAMBERLIN_TESTS=OFF \
  -DTAMBERLIN_BENCH=OFF -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON \
  -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON >"$tmp/out" 2>&1; then
  echo "FAIL: CMake did not configure the game without the test packages:" >&2
  cat "$tmp/out" >&2
  exit 1
fi
[ -f "$tmp/build.ninja" ] || { echo "FAIL: no build files were written" >&2; exit 1; }
echo "configure_for_play: ok"
