# What the benchmark scripts share; sourced after scripts/setup.sh.

# qx_bench_build TARGET...: configures build/ with the benchmarks and builds the targets.
qx_bench_build() {
  build="$QX_ROOT/build"
  local launcher=()
  command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
  cmake -S "$QX_ROOT" -B "$build" -G Ninja "${launcher[@]}" -DQX_BUILD_BENCH=ON >/dev/null
  cmake --build "$build" -j "$(nproc)" --target "$@"
}

# qx_bench_screen: a scratch folder ($scratch) removed on exit, and a screen of its own (Xvfb,
# 1920 x 1080) when there is no display.
qx_bench_screen() {
  scratch=$(mktemp -d)
  xvfb_pid=""
  trap '[ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null; rm -rf "$scratch"' EXIT
  if [ -z "${DISPLAY:-}" ]; then
    qx_start_xvfb 1920x1080x24 "$scratch"
    echo "No display: measuring on a screen of its own, $DISPLAY (Xvfb)"
    export WEBKIT_DISABLE_COMPOSITING_MODE=1
  fi
}
