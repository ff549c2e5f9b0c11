#!/usr/bin/env bash
# Configures and builds the atlas in build/ (or $ORV_BUILD_DIR).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ORV_BUILD_DIR:-$root/build}
generator=()
if command -v ninja >/dev/null 2>&1; then
  generator=(-G Ninja)
fi
# ORV_CMAKE_ARGS: further cache settings for a new build directory, as words.
extra=()
read -r -a extra <<<"${ORV_CMAKE_ARGS:-}"
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE="${ORV_BUILD_TYPE:-RelWithDebInfo}" \
    "${extra[@]}"
fi
cmake --build "$build" --parallel "$(nproc 2>/dev/null || echo 2)"
