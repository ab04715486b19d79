# Sourced by the set-up checks: a temporary folder $tmp whose bin/ comes first on PATH, and
# `fake NAME`, which makes bin/NAME a bash script of the text on its standard input.
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir "$tmp/bin"
export PATH=$tmp/bin:$PATH
fake() {
  { echo '#!/usr/bin/env bash'; cat; } >"$tmp/bin/$1"
  chmod +x "$tmp/bin/$1"
}
