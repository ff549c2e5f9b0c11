#!/usr/bin/env bash
# The atlas as a desktop program under a real X server: started without --device on monitors of several
# sizes it emulates a tablet screen that fits, shows the consent screen and searches; its window carries
# the installed icon, the class its desktop entry names, a title in the content language, and can be
# resized; Ctrl+Q ends it. Exits 77 (skipped) where no X server can be started.
set -euo pipefail
build_dir=$1 prefix=$2 bindir=$3 app_id=$4

skip() {
  echo "SKIPPED: $*"
  exit 77
}
for tool in Xvfb xprop xwininfo xdpyinfo xdotool; do
  command -v "$tool" >/dev/null 2>&1 ||
    skip "$tool is not installed (scripts/install-deps.sh installs xvfb, x11-utils and xdotool)"
done

# Under AddressSanitizer (scripts/sanitize.sh): libxkbcommon-x11 copies the X server's atom names with
# strndup(name, length). The names come without a terminating NUL, which strndup allows, but the
# sanitizer's strict_string_checks reads on to a NUL past the reply and reports an overflow there.
if [ -n "${ASAN_OPTIONS:-}" ]; then
  export ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"
fi

work=$(mktemp -d)
# The private X server has no session bus; without an address libdbus would ask X to launch one (and
# leave it running), and its connection's buffers are never given back, which LeakSanitizer reports.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-session-bus"
xvfb_pid=
orv_pid=
cleanup() {
  [ -n "$orv_pid" ] && kill "$orv_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work" "$prefix"
}
trap cleanup EXIT

rm -rf "$prefix"
cmake --install "$build_dir" --prefix "$prefix" >/dev/null
installed="$prefix/$bindir/orv"
from_build="$build_dir/src/orv"
entry="$prefix/share/applications/$app_id.desktop"
wm_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
[ -n "$wm_class" ] || { echo "the desktop entry names no StartupWMClass" >&2; exit 1; }

# Options given to the program before its own, as a launcher's command line would.
program_args=()

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# Starts an X server of the size on a free display; sets DISPLAY.
start_x() {
  local size=$1
  stop_x
  : >"$work/display"
  # -noreset: the server would otherwise reset each time its last client leaves, and a program
  # connecting meanwhile is refused.
  Xvfb -displayfd 5 -screen 0 "${size}x24" -nolisten tcp -noreset 5>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 50); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  [ -s "$work/display" ] || skip "the X server did not start: $(tail -1 "$work/xvfb.log")"
  export DISPLAY=":$(head -1 "$work/display")"
}
# What became of the X server, for a failure's message.
x_state() {
  if kill -0 "$xvfb_pid" 2>/dev/null; then
    xdpyinfo >/dev/null 2>&1 && echo " (the X server answers)" || echo " (the X server runs but does not answer)"
  else
    echo " (the X server has ended: $(tail -2 "$work/xvfb.log" | tr '\n' ' '))"
  fi
}
stop_x() {
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=
  fi
}

# The emulated screen is accepted: the consent screen shows, and a search after it finds entries.
check_search() {
  local program=$1 label=$2 expected=$3
  shift 3
  local out
  out=$(printf 'dump\ntap ButtonWarningAgree\ntap ButtonDesign2\ntype TextInputMain shingles\ntap ButtonSearch\ndump\n' |
        env "$@" "$program" "${program_args[@]}" --lang en --storage "$work/storage" --script - \
          2>"$work/script.err") ||
    { fail "$label: the script failed: $(cat "$work/script.err")$(x_state)"; return; }
  local first=${out%%$'\n'*} last=${out##*$'\n'}
  case "$first" in
    *"\"PB_WIDTH\":${expected%x*},\"PB_HEIGHT\":${expected#*x},"* | *"\"PB_HEIGHT\":${expected#*x},"*"\"PB_WIDTH\":${expected%x*},"*) ;;
    *) fail "$label: not the ${expected} screen: $(echo "$first" | grep -o '"PB_WIDTH":[0-9]*,"PB_HEIGHT":[0-9]*' || true)" ;;
  esac
  echo "$first" | grep -q '"LabelErrorMes":{[^}]*"visible":false' || fail "$label: the screen was refused"
  echo "$first" | grep -q '"GroupWarning":{[^}]*"visible":true' || fail "$label: no consent screen"
  local hits
  hits=$(echo "$last" | grep -o '"LabelResults":{[^}]*}' | grep -o '"text":"[^"]*"' || true)
  case "$hits" in
    *'"text":"0'* | '') fail "$label: the search found nothing ($hits)" ;;
  esac
}

# A real click on the photo in the desktop program's window opens the large view (1280 x 800 at 160 dpi:
# big mode 0), and its close button, clicked, goes back: the script waits while xdotool clicks.
check_click() {
  local program=$1 label=$2
  local script='tap ButtonWarningAgree\ntap ButtonDesign2\ntype TextInputMain shingles\ntap ButtonSearch\ntap ImageS1\nwait 6000\ndump\nwait 4000\ndump\n'
  printf "$script" | "$program" --lang en --storage "$work/storage" --script - >"$work/click.out" 2>"$work/click.err" &
  local pid=$! window=
  for _ in $(seq 100); do
    window=$(xdotool search --classname "$wm_class" 2>/dev/null | head -1 || true)
    [ -n "$window" ] && xwininfo -id "$window" | grep -q 'Map State: IsViewable' && break
    window=
    sleep 0.1
  done
  if [ -z "$window" ]; then
    fail "$label: no window to click$(x_state)"
    wait "$pid" 2>/dev/null || true
    return
  fi
  # well after the script's taps and before its first dump at 6 s; the second click between the dumps
  sleep 3
  # the middle of the main picture (710 x 492 at 28, 206), then the large view's close button
  xdotool mousemove --window "$window" 383 452 click 1 2>/dev/null || true
  sleep 4
  xdotool mousemove --window "$window" 1242 37 click 1 2>/dev/null || true
  wait "$pid" || { fail "$label: the script failed: $(cat "$work/click.err")"; return; }
  local first last
  first=$(sed -n 1p "$work/click.out")
  last=$(sed -n 2p "$work/click.out")
  echo "$first" | grep -q '"GroupBig":{[^}]*"visible":true' || fail "$label: a click on the photo opened no large view"
  echo "$last" | grep -q '"GroupBig":{[^}]*"visible":false' || fail "$label: the close button did not close the large view"
  echo "$last" | grep -q '"GroupMain":{[^}]*"visible":true' || fail "$label: the close button did not go back to the main screen"
  echo "$label: a click on the photo opens the large view, its close button goes back"
}

# The window of the program started as from the menu.
check_window() {
  local program=$1 label=$2 language=$3 expected=$4 title=$5
  shift 5
  env "$@" "$program" "${program_args[@]}" --lang "$language" --storage "$work/storage" >"$work/orv.log" 2>&1 &
  orv_pid=$!
  local window=
  for _ in $(seq 100); do
    window=$(xdotool search --classname "$wm_class" 2>/dev/null | head -1 || true)
    [ -n "$window" ] && xwininfo -id "$window" | grep -q 'Map State: IsViewable' && break
    window=
    sleep 0.1
  done
  if [ -z "$window" ]; then
    fail "$label: no window of class $wm_class appeared: $(cat "$work/orv.log")$(x_state)"
    kill "$orv_pid" 2>/dev/null || true
    orv_pid=
    return
  fi
  sleep 0.5

  local class name hints icon geometry
  class=$(xprop -id "$window" WM_CLASS)
  [ "$class" = "WM_CLASS(STRING) = \"orv\", \"$wm_class\"" ] || fail "$label: class $class, entry says $wm_class"
  name=$(xprop -id "$window" _NET_WM_NAME)
  [ "$name" = "_NET_WM_NAME(UTF8_STRING) = \"$title\"" ] || fail "$label: title $name"
  icon=$(xprop -id "$window" _NET_WM_ICON | grep -c 'Icon (' || true)
  [ "$icon" -ge 4 ] || fail "$label: the window carries $icon icon sizes"
  hints=$(xprop -id "$window" WM_NORMAL_HINTS)
  if echo "$hints" | grep -q 'maximum size'; then
    fail "$label: the window cannot grow: $hints"
  fi
  geometry=$(xwininfo -id "$window" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
  [ "$geometry" = "$expected" ] || fail "$label: window $geometry, expected $expected"

  xdotool windowsize --sync "$window" 900 700 2>/dev/null || true
  geometry=$(xwininfo -id "$window" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
  [ "$geometry" = "900x700" ] || fail "$label: resized to $geometry, not 900x700"

  xdotool windowfocus --sync "$window" key ctrl+q 2>/dev/null || true
  local ended=
  for _ in $(seq 50); do
    kill -0 "$orv_pid" 2>/dev/null || { ended=yes; break; }
    sleep 0.1
  done
  if [ -z "$ended" ]; then
    fail "$label: Ctrl+Q did not end the program"
    kill "$orv_pid" 2>/dev/null || true
  elif ! wait "$orv_pid"; then
    fail "$label: the program ended with an error: $(cat "$work/orv.log")"
  fi
  orv_pid=
  echo "$label: window $expected, class $class, $icon icon sizes, $name"
}

ja_title='皮膚病写真アトラス'
en_title='Skin Disease Photo Atlas'

start_x 1920x1080
check_search "$installed" "1920x1080" 1280x800
check_window "$installed" "1920x1080 installed" ja 1280x800 "$ja_title"
check_click "$installed" "1920x1080 click"

start_x 1366x768
check_search "$from_build" "1366x768" 1024x600
check_window "$from_build" "1366x768 build tree" en 1024x600 "$en_title"

start_x 2560x1440
check_search "$installed" "2560x1440" 1920x1200
check_window "$installed" "2560x1440 installed" en 1920x1200 "$en_title"

start_x 3840x2160
check_search "$installed" "3840x2160" 2560x1600
check_window "$installed" "3840x2160 installed" ja 2560x1600 "$ja_title"
# At 200 % the desktop is 1920 x 1080 device-independent pixels: the 1280 x 800 screen, twice as many
# pixels on the monitor.
check_search "$installed" "3840x2160 at 200 %" 1280x800 QT_SCALE_FACTOR=2
check_window "$installed" "3840x2160 at 200 %" ja 2560x1600 "$ja_title" QT_SCALE_FACTOR=2
# A screen named on the command line is shown at its size in device-independent pixels too.
program_args=(--device 1280x800@160)
check_search "$installed" "--device at 200 %" 1280x800 QT_SCALE_FACTOR=2
check_window "$installed" "--device at 200 %" en 2560x1600 "$en_title" QT_SCALE_FACTOR=2
program_args=()

stop_x
[ "$failures" -eq 0 ] || { echo "$failures check(s) failed" >&2; exit 1; }
