#!/usr/bin/env bash
# Whether the program gives memory back: builds the release program and qx_bench_leaks, starts a
# screen of its own (Xvfb) when there is no display, and prints the user-interface process's
# resident size while 200 tabs are opened and closed and one tab goes through 500 pages
# (QX_LEAK_TABS and QX_LEAK_NAVIGATIONS change the counts).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/setup.sh"
qx_install_missing

build="$QX_ROOT/build"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
cmake -S "$QX_ROOT" -B "$build" -G Ninja "${launcher[@]}" -DQX_BUILD_BENCH=ON >/dev/null
cmake --build "$build" -j "$(nproc)" --target qxbrowser qx_dist qx_settings_database qx_bench_leaks

scratch=$(mktemp -d)
xvfb_pid=""
finish() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$scratch"
}
trap finish EXIT

if [ -z "${DISPLAY:-}" ]; then
  qx_start_xvfb 1920x1080x24 "$scratch"
  echo "No display: measuring on a screen of its own, $DISPLAY (Xvfb)"
fi

"$build/bench/qx_bench_leaks" --program-folder="$build/bin" \
  --tabs="${QX_LEAK_TABS:-200}" --navigations="${QX_LEAK_NAVIGATIONS:-500}"
