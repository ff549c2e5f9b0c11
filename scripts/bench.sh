#!/usr/bin/env bash
# Installs what is missing (with ripgrep, a peer of the search benchmark), builds a release build in
# build-bench/ (or $ORV_BENCH_DIR) and runs the benchmarks. Arguments go to the search benchmark.
# Not part of the test run.
#
# ORV_BENCH_BASE=REV (a commit, tag or branch) also builds the program of that commit, from its files
# exported into build-bench-base/ (or $ORV_BENCH_DIR-base), and the start-up benchmark measures it beside
# this tree's program in the same run, both showing this tree's content: "before" and "after".
# ORV_BUILD_JOBS limits the parallel compile jobs of both builds (all cores unless set).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" ripgrep
build=${ORV_BENCH_DIR:-$root/build-bench}
ORV_BUILD_DIR="$build" ORV_BUILD_TYPE=Release "$root/scripts/build.sh"
base=()
if [ -n "${ORV_BENCH_BASE:-}" ]; then
  base_dir="$build-base"
  commit=$(git -C "$root" rev-parse --verify "$ORV_BENCH_BASE^{commit}")
  if [ "$(cat "$base_dir/commit" 2>/dev/null)" != "$commit" ]; then
    rm -rf "$base_dir"
    mkdir -p "$base_dir/src"
    git -C "$root" archive "$commit" | tar -x -C "$base_dir/src"
    echo "$commit" >"$base_dir/commit"
  fi
  # Configured here rather than by that commit's own script, which may differ from this one.
  if [ ! -f "$base_dir/build/CMakeCache.txt" ]; then
    generator=()
    if command -v ninja >/dev/null 2>&1; then
      generator=(-G Ninja)
    fi
    cmake -S "$base_dir/src" -B "$base_dir/build" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release
  fi
  cmake --build "$base_dir/build" --parallel "${ORV_BUILD_JOBS:-$(nproc 2>/dev/null || echo 2)}" --target orv
  base=(--base "$base_dir/build/src/orv")
fi
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
"$build/bench/orv_screen_bench" "${base[@]}"
"$build/bench/orv_text_bench"
"$build/bench/orv_picture_bench"
"$build/bench/orv_bench" "$@"
