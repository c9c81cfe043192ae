#!/usr/bin/env bash
# Shared set-up for run.sh and test.sh: installs the Debian 12 packages that are missing,
# then configures and builds. Source it; it sets QX_ROOT.
set -euo pipefail
QX_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

QX_PACKAGES=(
  g++ cmake ninja-build pkg-config git
  libgtest-dev libgmock-dev libbenchmark-dev
  libsqlite3-dev sqlite3 zlib1g-dev
  libcairo2-dev libpango1.0-dev libgtk-3-dev libwebkit2gtk-4.1-dev
  fonts-noto-cjk fonts-dejavu-core
  glib-networking ca-certificates libgl1-mesa-dri
  xvfb xauth x11-utils xdotool openssl imagemagick openbox xcompmgr
  clang libclang-rt-14-dev
  desktop-file-utils
)

qx_install_missing() {
  local missing=()
  for p in "${QX_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  if ((${#missing[@]})); then
    echo "Installing missing packages: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
  else
    echo "All required packages are installed."
  fi
}

# qx_build DIR [cmake options...]
qx_build() {
  local dir=$1; shift
  # A compiler cache, where the machine has one, makes rebuilds in other trees cheap.
  local launcher=()
  command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
  cmake -S "$QX_ROOT" -B "$dir" -G Ninja "${launcher[@]}" "$@" >/dev/null
  cmake --build "$dir" -j "$(nproc)"
}

# qx_start_xvfb SIZE FOLDER: starts Xvfb on a display it picks (screen SIZE, e.g. 1280x1024x24),
# waits until it accepts clients, exports DISPLAY and sets xvfb_pid. FOLDER is scratch space.
qx_start_xvfb() {
  local size=$1 folder=$2
  # Xvfb says which display it took once it accepts clients.
  Xvfb -displayfd 3 -screen 0 "$size" -nolisten tcp 3>"$folder/display" >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$folder/display" ] && break; sleep 0.1; done
  [ -s "$folder/display" ] || { echo "qxbrowser: Xvfb did not start" >&2; return 1; }
  export DISPLAY=":$(head -n1 "$folder/display")"
}

# qx_shoot_when_still FILE FOLDER [TRIES] [PAUSE]: writes the screen to FILE once two pictures
# PAUSE seconds apart (default 0.5) are the same, or after TRIES (default 20). FOLDER is scratch
# space.
qx_shoot_when_still() {
  local file=$1 folder=$2 tries=${3:-20} pause=${4:-0.5}
  import -window root "$folder/still-a.png"
  for _ in $(seq "$tries"); do
    sleep "$pause"
    import -window root "$folder/still-b.png"
    cmp -s "$folder/still-a.png" "$folder/still-b.png" && break
    mv "$folder/still-b.png" "$folder/still-a.png"
  done
  cp "$folder/still-a.png" "$file"
}
