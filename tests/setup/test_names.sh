#!/usr/bin/env bash
# Test names stay the same from build to build: none carries a parameter's bytes or an
# address, and none is given twice.
# Usage: test_names.sh <build dir>
set -uo pipefail
names=$(ctest --test-dir "$1" -N | sed -n 's/^ *Test *#[0-9]*: //p')
[ -n "$names" ] || { echo "FAIL: ctest lists no tests in $1" >&2; exit 1; }
status=0
bad=$(grep -E 'GetParam|byte object|0x[0-9a-fA-F]{6,}|<[0-9A-F]{2}-[0-9A-F]{2}' <<<"$names")
[ -z "$bad" ] || { echo "FAIL: names that change between builds:" >&2; echo "$bad" >&2; status=1; }
twice=$(sort <<<"$names" | uniq -d)
[ -z "$twice" ] || { echo "FAIL: names given twice:" >&2; echo "$twice" >&2; status=1; }
[ $status -eq 0 ] && echo "test_names: ok"
exit $status
