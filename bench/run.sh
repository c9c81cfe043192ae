#!/usr/bin/env bash
# The browser against the floor program, side by side: builds both (release), starts a screen
# of its own (Xvfb, 1920 x 1080) when there is no display, runs the Google Benchmark suites for
# the skin's redraw and the window pair's size change, then qx_bench_pages, which prints the
# table and writes it to docs/performance.md with a chart of the start-up figures beside it.
# Run after scripts/setup.sh's set-up (scripts/run.sh or scripts/test.sh). QX_BENCH_RUNS
# changes the number of runs (7 unless set).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/setup.sh"
qx_install_missing

source "$QX_ROOT/bench/common.sh"
qx_bench_build qxbrowser qx_bench_floor qx_bench_pages qx_bench_gfx qx_bench_app
qx_bench_screen

echo "Google Benchmark suites (skin redraw, size change)..."
"$build/bench/qx_bench_gfx" --benchmark_filter='BM_LayeredRedraw' --benchmark_format=csv \
  >"$scratch/gfx.csv" 2>/dev/null
"$build/bench/qx_bench_app" --benchmark_filter='BM_WindowPairSizeChange' --benchmark_format=csv \
  >"$scratch/app.csv" 2>/dev/null

echo "Side by side, ${QX_BENCH_RUNS:-7} runs each after a warm-up..."
mkdir -p "$QX_ROOT/docs"
"$build/bench/qx_bench_pages" --program="$build/bin/qxbrowser" --floor="$build/bench/qx_bench_floor" \
  --runs="${QX_BENCH_RUNS:-7}" --gbench="$scratch/gfx.csv" --gbench="$scratch/app.csv" \
  --markdown="$QX_ROOT/docs/performance.md" --chart="$QX_ROOT/docs/performance-startup.png"
echo "Written: docs/performance.md, docs/performance-startup.png"
