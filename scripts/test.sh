#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test through CTest (the content check included).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
ORV_BUILD_TYPE=${ORV_BUILD_TYPE:-Debug} "$root/scripts/build.sh"
build=${ORV_BUILD_DIR:-$root/build}
cd "$build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc 2>/dev/null || echo 2)" --timeout 300
