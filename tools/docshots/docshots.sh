#!/usr/bin/env bash
# Takes the README's pictures of the real window: docs/screenshot.png (a page in one of several
# tabs) and docs/tabs.png (the default skin's tab strip: selected, plain, close-hot and a cut
# title). Runs the built program (BUILD/bin/qxbrowser, BUILD defaulting to build/) on an Xvfb
# screen of its own, with the pages of pages/ served on 127.0.0.1 by python3's http.server.
#
#   bash tools/docshots/docshots.sh [BUILD]
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
source "$root/scripts/setup.sh"
program="$(cd "${1:-$root/build}" && pwd)/bin/qxbrowser"
[ -x "$program" ] || { echo "docshots: $program is not built" >&2; exit 1; }
for tool in Xvfb xdotool import convert python3; do
  command -v "$tool" >/dev/null || { echo "docshots: $tool is missing" >&2; exit 1; }
done

scratch=$(mktemp -d)
pids=()
finish() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$scratch"
}
trap finish EXIT

# Polls a command until it succeeds, at most about 30 seconds.
wait_for() {
  for _ in $(seq 300); do "$@" >/dev/null 2>&1 && return 0; sleep 0.1; done
  echo "docshots: gave up waiting for: $*" >&2
  exit 1
}

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" >/dev/null 2>&1 &
pids+=($!)
wait_for test -s "$scratch/display"
export DISPLAY=":$(head -n1 "$scratch/display")"

(cd "$here/pages" && exec python3 -u -m http.server 0 --bind 127.0.0.1) >"$scratch/server" 2>&1 &
pids+=($!)
wait_for grep -q "port [0-9]" "$scratch/server"
site="http://127.0.0.1:$(sed -n 's/.* port \([0-9]*\).*/\1/p' "$scratch/server" | head -n1)"

mkdir -p "$scratch/home"
(cd "$scratch/home" && HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/home" NO_AT_BRIDGE=1 \
  GSETTINGS_BACKEND=memory WEBKIT_DISABLE_COMPOSITING_MODE=1 exec "$program" "$site/news.html") \
  >"$scratch/program" 2>&1 &
pids+=($!)

caption_has() { xdotool search --onlyvisible --name "$1"; }
wait_for caption_has "今日要闻"
# The window opens centred, without a window manager at a fixed place.
read -r wx wy ww wh < <(xdotool search --onlyvisible --name "今日要闻" getwindowgeometry --shell |
  awk -F= '/^X=/{x=$2} /^Y=/{y=$2} /^WIDTH=/{w=$2} /^HEIGHT=/{h=$2} END{print x, y, w, h}')
click() { xdotool mousemove $((wx + $1)) $((wy + $2)) click 1; }

# The default skin's strip: tabs from x = 3, 216 wide, 78 to 108 high; the add button (32 wide,
# 80 to 106 high) right of the last tab; a tab's close button 26 left of its right edge.
tabs=1
open_tab() {
  click $((3 + tabs * 216 + 16)) 93
  tabs=$((tabs + 1))
  wait_for caption_has "无法打开网页"
  click 194 54  # the page icon: the address box, its text selected
  xdotool type --delay 10 "$site/$1"
  xdotool key Return
  wait_for caption_has "$2"
}
# Every tab loads while it is the current one, so every tab shows its title.
open_tab notes.html "长得标签上放不下了"
open_tab about.html "关于"
open_tab welcome.html "欢迎使用栎木网络互联"

# The screen once it stands still.
shoot() { qx_shoot_when_still "$1" "$scratch" 40 0.3; }

xdotool mousemove 1279 1023
shoot "$scratch/window.png"
# The window's rounded corners let the black screen through: make that transparent.
convert "$scratch/window.png" -crop "${ww}x${wh}+${wx}+${wy}" +repage -alpha set -fill none \
  -draw "color 0,0 floodfill" -draw "color $((ww - 1)),0 floodfill" "$root/docs/screenshot.png"

# The third tab's close button under the pointer.
xdotool mousemove $((wx + 3 + 3 * 216 - 26 + 8)) $((wy + 78 + 9 + 8))
shoot "$scratch/hover.png"
convert "$scratch/hover.png" -crop "$((3 + tabs * 216 + 32 + 12))x34+${wx}+$((wy + 74))" +repage "$root/docs/tabs.png"
echo "docshots: wrote docs/screenshot.png and docs/tabs.png"
