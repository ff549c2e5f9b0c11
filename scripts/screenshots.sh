#!/usr/bin/env bash
# Draws the README's screenshots with the driver: the main screen with an entry on view and the keyword
# screen, in both designs and both languages, on a 1280 x 800 tablet screen. Writes docs/screenshots/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh" >/dev/null
build=${ORV_BUILD_DIR:-$root/build}
out="$root/docs/screenshots"
mkdir -p "$out"

shoot() {
  local language=$1 design=$2 words=$3
  local storage
  storage=$(mktemp -d)
  printf '%s\n' \
    "tap ButtonWarningAgree" "tap ButtonDesign$((design + 1))" \
    "type TextInputMain $words" "tap ButtonSearch" "tap ImageS1" \
    "shot $out/main-$language-design$design.png" \
    "tap ButtonKeyword" "shot $out/keywords-$language-design$design.png" |
    QT_QPA_PLATFORM=offscreen "$build/src/orv" --device 1280x800@160 --lang "$language" \
      --content "$root/content" --storage "$storage" --script - 2>/dev/null
  rm -rf "$storage"
}

shoot ja 0 "帯状疱疹"
shoot ja 1 "かゆい"
shoot en 0 "shingles"
shoot en 1 "itchy"
# The consent screen as a first start shows it.
storage=$(mktemp -d)
echo "shot $out/consent-en.png" |
  QT_QPA_PLATFORM=offscreen "$build/src/orv" --device 1280x800@160 --lang en --content "$root/content" \
    --storage "$storage" --script - 2>/dev/null
rm -rf "$storage"
ls "$out"
