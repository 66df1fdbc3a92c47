#!/usr/bin/env bash
# Installs the benchmarks' peers, builds the benchmarks, and prints one table: each figure, the peer's
# figure from the same run, the ratio and the target. Arguments go to bench/table.py (--only NAME).
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh
install_app_packages
install_missing $(sed '/^#/d' bench/packages.txt)
build release benchmarks

run=(python3 bench/table.py build/release/bin "$@")
if [ -n "${DISPLAY:-}" ]; then
    "${run[@]}"
else
    xvfb-run -a -s "-screen 0 1600x1400x24" "${run[@]}"
fi
