#!/usr/bin/env bash
# Installs the build into a fresh prefix, moves the prefix elsewhere, and runs a search with the
# installed program, giving it only a screen and a private storage directory: it must find its content by itself.
set -euo pipefail
build_dir=$1 prefix=$2 bindir=$3 contentdir=$4

rm -rf "$prefix" "$prefix.moved"
cmake --install "$build_dir" --prefix "$prefix" >/dev/null
mv "$prefix" "$prefix.moved"
prefix="$prefix.moved"

for f in "$bindir/orv" "$bindir/orv-check" "$contentdir/data/pm81.txt" \
         share/applications/org.example.atlas.SkinPhotoAtlas.desktop \
         share/metainfo/org.example.atlas.SkinPhotoAtlas.metainfo.xml \
         share/icons/hicolor/scalable/apps/org.example.atlas.SkinPhotoAtlas.svg \
         share/icons/hicolor/48x48/apps/org.example.atlas.SkinPhotoAtlas.png \
         share/icons/hicolor/256x256/apps/org.example.atlas.SkinPhotoAtlas.png; do
  [ -e "$prefix/$f" ] || { echo "not installed: $f" >&2; exit 1; }
done

"$prefix/$bindir/orv-check" "$prefix/$contentdir"

storage=$(mktemp -d)
trap 'rm -rf "$storage" "$prefix"' EXIT
out=$(printf 'tap ButtonWarningAgree\ntap ButtonDesign1\ntype TextInputMain shingles\ntap ButtonSearch\ndump\n' |
      (cd / && "$prefix/$bindir/orv" --device 1280x800@160 --lang en --storage "$storage" --script -))
echo "$out" | grep -q '"messages":\[\]' || { echo "the installed program reported a problem: $out" >&2; exit 1; }
hits=$(echo "$out" | grep -o '"LabelResults":{[^}]*}' | grep -o '"text":"[^"]*"' || true)
echo "hit counter: $hits"
case "$hits" in
  *'"text":"0'*|'') echo "the installed program found nothing for shingles" >&2; exit 1 ;;
esac
