#!/usr/bin/env bash
# The build's data folder holds only what the game reads: no CMake files, and every file
# that is not Lua is named by the data at the very path where it lies.
# Usage: data_folder.sh <data dir>
set -uo pipefail
data=$(realpath "$1")
cd "$data" || { echo "FAIL: no data folder $data" >&2; exit 1; }
status=0
for stray in CMakeFiles cmake_install.cmake CTestTestfile.cmake Makefile; do
  found=$(find . -name "$stray" -print -quit)
  [ -z "$found" ] || { echo "FAIL: $found is not the game's" >&2; status=1; }
done
# Every name the Lua files give, with '\' made '/'.
named=$(find . -name '*.lua' -exec cat {} + | grep -oE '"[^"]+\.[A-Za-z0-9]+"' | tr -d '"' | sed 's/\\\\/\//g' | sort -u)
while IFS= read -r file; do
  file=${file#./}
  grep -qxF -- "$file" <<<"$named" || { echo "FAIL: $file is not named by the data" >&2; status=1; }
done < <(find . -type f ! -name '*.lua')
[ $status -eq 0 ] && echo "data_folder: ok"
exit $status
