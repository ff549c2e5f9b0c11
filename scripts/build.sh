#!/usr/bin/env bash
# Configures and builds the atlas in build/ (or $ORV_BUILD_DIR): every target, or the targets named as
# arguments. A new build directory is configured as $ORV_BUILD_TYPE (RelWithDebInfo unless set); an
# existing one keeps the type it was configured with. ORV_BUILD_JOBS limits the parallel compile jobs.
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
targets=()
for t in "$@"; do
  targets+=(--target "$t")
done
cmake --build "$build" --parallel "${ORV_BUILD_JOBS:-$(nproc 2>/dev/null || echo 2)}" "${targets[@]}"
