#!/usr/bin/env bash
# Installs what is missing, builds, and runs the browser. Without a display it runs it on a
# screen of its own (Xvfb), writes a screenshot once the window is up, and ends it.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
qx_install_missing
qx_build "$QX_ROOT/build" -DQX_BUILD_TESTS=OFF -DQX_BUILD_BENCH=OFF
program="$QX_ROOT/build/bin/qxbrowser"
if [ -n "${DISPLAY:-}" ] || [ "${QX_BACKEND:-}" = headless ]; then
  exec "$program" "$@"
fi

shot="$QX_ROOT/build/qxbrowser-screenshot.png"
scratch=$(mktemp -d)
xvfb_pid=""
program_pid=""
finish() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$scratch"
}
trap finish EXIT

qx_start_xvfb 1280x1024x24 "$scratch"
echo "No display: running qxbrowser on its own screen $DISPLAY (Xvfb)"

NO_AT_BRIDGE=1 WEBKIT_DISABLE_COMPOSITING_MODE=1 "$program" "$@" &
program_pid=$!
if ! timeout 60 xdotool search --sync --onlyvisible --class qxbrowser >/dev/null 2>&1; then
  echo "qxbrowser: no window appeared" >&2
  exit 1
fi
# The screen is ready when it stands still.
qx_shoot_when_still "$shot" "$scratch"
echo "Screenshot of the browser's window: $shot"
