#!/usr/bin/env bash
# scripts/run.sh without a display to open its window on stops at once, before installing or building
# anything, and says what to do instead.
set -euo pipefail
run_sh=$1

# Should it go on regardless, its build fails at once: no directory can be made under a file.
export ORV_BUILD_DIR="$run_sh/no-build"

failures=0
# QT_QPA_PLATFORM (empty: unset) | what the message must name
cases=(
  "|neither DISPLAY nor WAYLAND_DISPLAY is set"
  "xcb|DISPLAY is not set"
  "wayland|WAYLAND_DISPLAY is not set"
  "offscreen|add --script FILE"
)
for row in "${cases[@]}"; do
  platform=${row%%|*} expected=${row#*|}
  status=0
  if [ -n "$platform" ]; then
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM="$platform" "$run_sh" 2>&1) || status=$?
  else
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$run_sh" 2>&1) || status=$?
  fi
  if [ "$status" -ne 1 ]; then
    echo "FAIL: QT_QPA_PLATFORM='$platform': exit status $status, not 1: $out" >&2
    failures=$((failures + 1))
  elif [[ "$out" != *"$expected"* ]]; then
    echo "FAIL: QT_QPA_PLATFORM='$platform': the message does not say '$expected': $out" >&2
    failures=$((failures + 1))
  elif [[ "$out" == *Building* || "$out" == *Installing* ]]; then
    echo "FAIL: QT_QPA_PLATFORM='$platform': it went on to install or build: $out" >&2
    failures=$((failures + 1))
  elif [ -z "$platform" ] && [[ "$out" != *"QT_QPA_PLATFORM=offscreen scripts/run.sh"*"--script -"* ]]; then
    echo "FAIL: no display: the message gives no offscreen command: $out" >&2
    failures=$((failures + 1))
  fi
done
[ "$failures" -eq 0 ] || exit 1
echo "run.sh stops with a hint in all ${#cases[@]} cases"
