#!/usr/bin/env bash
# Whether the program gives memory back: builds the release program and qx_bench_leaks, starts a
# screen of its own (Xvfb) when there is no display, and prints the user-interface process's
# resident size while 200 tabs are opened and closed and one tab goes through 500 pages
# (QX_LEAK_TABS and QX_LEAK_NAVIGATIONS change the counts).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/setup.sh"
qx_install_missing

source "$QX_ROOT/bench/common.sh"
qx_bench_build qxbrowser qx_dist qx_settings_database qx_bench_leaks
qx_bench_screen

"$build/bench/qx_bench_leaks" --program-folder="$build/bin" \
  --tabs="${QX_LEAK_TABS:-200}" --navigations="${QX_LEAK_NAVIGATIONS:-500}"
