#!/usr/bin/env bash
# Installs what is missing, builds the program (only it: no tests, tools or benchmarks) and starts the atlas
# on the bundled content. Arguments go to the program. Without --device a desktop shows the largest
# tablet screen that fits it, in a window that can be resized.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
args=("$@")
scripted=no
if [[ " ${args[*]-} " == *" --script"* ]]; then
  scripted=yes
fi

# The atlas opens a window; say so now rather than after the build.
if [ "$(uname -s)" = Linux ] && [ "$scripted" = no ]; then
  platform=${QT_QPA_PLATFORM:-}
  # Each platform plug-in opens the display its variable names; without QT_QPA_PLATFORM Qt takes either.
  case "$platform" in
    xcb*) missing=$([ -n "${DISPLAY:-}" ] || echo "DISPLAY is not set") ;;
    wayland*) missing=$([ -n "${WAYLAND_DISPLAY:-}" ] || echo "WAYLAND_DISPLAY is not set") ;;
    '') missing=$([ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] || echo "neither DISPLAY nor WAYLAND_DISPLAY is set") ;;
    *) missing= ;;
  esac
  if [ -n "$missing" ]; then
    cat >&2 <<EOF
error: there is no display to open the atlas's window on ($missing).
Run scripts/run.sh from a terminal of a desktop session (X11 or Wayland). Without a display the atlas runs
scripted actions offscreen, for example:
  printf 'tap ButtonWarningAgree\ntap ButtonDesign2\ntype TextInputMain itchy\ntap ButtonSearch\nshot main.png\n' |
    QT_QPA_PLATFORM=offscreen scripts/run.sh --lang en --script -
EOF
    exit 1
  fi
  if [[ "$platform" == offscreen* || "$platform" == minimal* ]]; then
    echo "error: QT_QPA_PLATFORM=$platform shows no window; add --script FILE (or --script - for standard input)." >&2
    exit 1
  fi
fi

"$root/scripts/install-deps.sh" --run

# A DISPLAY left over from another session (a remote login without X forwarding, a stopped X server)
# would let the build finish and then end in Qt's platform-plugin error.
if [ "$scripted" = no ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -n "${DISPLAY:-}" ] &&
  [[ "${QT_QPA_PLATFORM:-xcb}" == xcb* ]] && command -v xdpyinfo >/dev/null 2>&1 &&
  ! xdpyinfo >/dev/null 2>&1; then
  cat >&2 <<EOF
error: the X display DISPLAY=$DISPLAY does not answer, so the atlas's window cannot open there.
Run scripts/run.sh from a terminal of the desktop session (or log in with X forwarding, ssh -X), or run
scripted actions offscreen: QT_QPA_PLATFORM=offscreen scripts/run.sh --script FILE
EOF
  exit 1
fi

build=${ORV_BUILD_DIR:-$root/build}
# A new build directory is configured for the program alone: the tests, tools and benchmarks need
# packages the program does not (scripts/test.sh turns them on again).
if [ ! -f "$build/CMakeCache.txt" ]; then
  export ORV_CMAKE_ARGS="-DORV_BUILD_TESTS=OFF -DORV_BUILD_TOOLS=OFF -DORV_BUILD_BENCH=OFF ${ORV_CMAKE_ARGS:-}"
fi
if [ ! -x "$build/src/orv" ]; then
  echo "Building the atlas in $build. The first build takes a while (about half a minute on eight cores,"
  echo "a minute or two on a two-core laptop); later runs only rebuild what changed."
fi
"$root/scripts/build.sh" orv
exec "$build/src/orv" --content "$root/content" "${args[@]}"
