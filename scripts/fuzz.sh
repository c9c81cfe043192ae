#!/usr/bin/env bash
# Builds the fuzz targets with clang (build-fuzz/) and runs each over its committed seeds and
# then for SECONDS more (default 60). New inputs go to build-fuzz/corpus/, never into the tree;
# a crash leaves its input in build-fuzz/crashes/ and fails the run.
#   bash scripts/fuzz.sh [SECONDS] [TARGET...]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
qx_install_missing

seconds=${1:-60}
shift || true
all=(fuzz_profile fuzz_skin_values fuzz_stored_text fuzz_web_address fuzz_png fuzz_bridge)
if [ $# -gt 0 ]; then targets=("$@"); else targets=("${all[@]}"); fi
dir="$QX_ROOT/build-fuzz"
seeds="$QX_ROOT/tests/fuzz/corpus"

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
cmake -S "$QX_ROOT" -B "$dir" -G Ninja "${launcher[@]}" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQX_BUILD_FUZZ=ON -DQX_BUILD_TESTS=OFF -DQX_BUILD_BENCH=OFF >/dev/null
cmake --build "$dir" -j "$(nproc)" --target "${targets[@]}"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p "$dir/crashes"
status=0
for target in "${targets[@]}"; do
  corpus="$dir/corpus/$target"
  mkdir -p "$corpus"
  echo "== $target: its seeds, then ${seconds} s"
  # -timeout: an input that takes longer than 60 s (on a loaded machine) counts as a hang.
  if ! "$dir/tests/fuzz/$target" -max_total_time="$seconds" -timeout=60 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$dir/crashes/$target-" "$corpus" "$seeds/$target" 2>"$dir/$target.log"; then
    status=1
    echo "$target FAILED; see $dir/$target.log and $dir/crashes/" >&2
    tail -n 30 "$dir/$target.log" >&2
  fi
  grep -E "stat::number_of_executed_units|stat::peak_rss_mb" "$dir/$target.log" | sed "s/^/  /"
done
exit $status
