#!/usr/bin/env bash
# Builds the app and the soak, and runs the soak's scenarios against the real app, outside the tests. It takes
# tens of minutes; a failure prints the seed that replays it and keeps its logs.
#   tools/soak.sh                       every scenario
#   tools/soak.sh kills --seed 42       one, replayed
# The full-disk scenario mounts a small file system, and so runs only as root.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/setup.sh
install_app_packages
install_missing imagemagick xauth xdotool xvfb
build release brisko brisko-soak

[ $# -gt 0 ] || set -- all
if [ -n "${DISPLAY:-}" ]; then
    build/release/bin/brisko-soak "$@"
else
    xvfb-run -a -s "-screen 0 1600x1400x24" build/release/bin/brisko-soak "$@"
fi
