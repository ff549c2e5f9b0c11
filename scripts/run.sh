#!/usr/bin/env bash
# Installs what is missing, builds, and starts the atlas on the bundled content. Arguments go to the
# program; without --device it shows a 1280 x 800 tablet screen at 160 dpi.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
build=${ORV_BUILD_DIR:-$root/build}
args=("$@")
if [[ " ${args[*]-} " != *" --device"* ]]; then
  args=(--device 1280x800@160 "${args[@]}")
fi
exec "$build/src/orv" --content "$root/content" "${args[@]}"
