#!/usr/bin/env bash
# Installs what is missing (with ripgrep, a peer of the search benchmark), builds a release build in
# build-bench/ (or $ORV_BENCH_DIR) and runs the benchmarks. Arguments go to the search benchmark.
# Not part of the test run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" ripgrep
build=${ORV_BENCH_DIR:-$root/build-bench}
ORV_BUILD_DIR="$build" ORV_BUILD_TYPE=Release "$root/scripts/build.sh"
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
"$build/bench/orv_screen_bench"
"$build/bench/orv_text_bench"
"$build/bench/orv_bench" "$@"
