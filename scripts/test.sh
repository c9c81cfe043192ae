#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test level: unit and system tests on an
# AddressSanitizer + UndefinedBehaviorSanitizer build, end-to-end tests on the release build.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
qx_install_missing

jobs=$(nproc)
qx_build "$QX_ROOT/build-asan" -DQX_BUILD_TESTS=ON -DQX_BUILD_FAST_TESTS=ON -DQX_SANITIZE=ON -DQX_BUILD_BENCH=OFF -DQX_BUILD_E2E_TESTS=OFF -DCMAKE_BUILD_TYPE=Debug
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
(cd "$QX_ROOT/build-asan" && ctest --output-on-failure -j "$jobs" -L 'unit|system')

# Every switch is given: scripts/run.sh configures the same folder without tests.
qx_build "$QX_ROOT/build" -DQX_BUILD_TESTS=ON -DQX_BUILD_FAST_TESTS=OFF -DQX_BUILD_E2E_TESTS=ON
# A few end-to-end tests (a page stuck in script, shared web processes, full screen, the program
# under a window manager) fail now and then on a loaded machine, in WebKit's processes or the X
# server's timing: each failed test runs once more, and one that fails twice fails the run. The
# first failure stays in the output.
(cd "$QX_ROOT/build" && ctest --output-on-failure -j "$jobs" -L e2e --no-tests=error --repeat until-pass:2)

# Every fuzz target over its seeds and then 10 s more (about a minute in all).
bash "$QX_ROOT/scripts/fuzz.sh" 10
