#!/usr/bin/env bash
# Checks that every C++ source of the tree is laid out as .clang-format says.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
if ! command -v clang-format >/dev/null 2>&1; then
  echo "error: clang-format is missing (Debian package clang-format)" >&2
  exit 1
fi
git ls-files -- '*.cpp' '*.h' | xargs clang-format --dry-run --Werror
echo "format check: $(git ls-files -- '*.cpp' '*.h' | wc -l) files laid out as .clang-format says"
