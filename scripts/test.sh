#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test through CTest (the content check included).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
build=${ORV_BUILD_DIR:-$root/build}
# A build directory scripts/run.sh configured for the program alone gets the tests, tools and benchmarks.
if [ -f "$build/CMakeCache.txt" ] && grep -q '^ORV_BUILD_TESTS:BOOL=OFF' "$build/CMakeCache.txt"; then
  cmake -S "$root" -B "$build" -DORV_BUILD_TESTS=ON -DORV_BUILD_TOOLS=ON -DORV_BUILD_BENCH=ON
fi
ORV_BUILD_TYPE=${ORV_BUILD_TYPE:-Debug} "$root/scripts/build.sh"
cd "$build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc 2>/dev/null || echo 2)" --timeout 300
