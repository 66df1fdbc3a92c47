#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test under Xvfb. Arguments go to ctest:
#   ./test.sh -L session         one layer
#   PRESET=asan ./test.sh        another preset
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh
preset=${PRESET:-release}

install_test_packages
install_socket_io
build "$preset"

export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:print_suppressions=0"
# Qt is not built with the thread sanitizer, which would take its hand-overs between threads for races.
export TSAN_OPTIONS="ignore_noninstrumented_modules=1"
export UBSAN_OPTIONS=print_stacktrace=1
# A test gets a second try, and only a second: on a busy machine the shared X server now and then drops a
# client, and the leak checker's tracer can crash as a process ends. A test that fails twice fails the run.
xvfb-run -a -s "-screen 0 1600x1400x24" \
    ctest --test-dir "build/$preset" --parallel "$(nproc)" --output-on-failure --no-tests=error \
    --repeat until-pass:2 "$@"
