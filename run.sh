#!/usr/bin/env bash
# Installs what is missing, builds, and runs Brisko against its local server. Arguments go to the app.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    echo "There is no display to open Brisko's window on; run this from a desktop." >&2
    exit 1
fi

(
    cd "$root"
    source tools/setup.sh
    install_app_packages
    build release brisko brisko-server
)

bin=$root/build/release/bin
coproc server { exec "$bin/brisko-server"; }
server_pid=$server_PID
trap 'kill "$server_pid" 2>/dev/null && wait "$server_pid"' EXIT
# It prints its address once it listens, and otherwise says why it can't.
read -r address <&"${server[0]}"
echo "$address"
"$bin/brisko" "$@"
