#!/usr/bin/env bash
# Runs a command on an X server of its own: on_own_x_server.sh <command> [arguments...]
set -uo pipefail
command -v Xvfb >/dev/null 2>&1 || { echo "Xvfb is missing (scripts/deps test installs it)" >&2; exit 1; }
source "$(dirname "$0")/x_server.bash"
start_x_server || exit 1
"$@"
status=$?
stop_x_server
exit $status
