#!/usr/bin/env bash
# Installs the Debian or Ubuntu packages the atlas needs to build, run and test, where they are missing.
# Without root and without sudo it names the packages and stops. Further packages may be named as
# arguments (scripts/bench.sh adds the benchmarks' peers this way).
set -euo pipefail

packages=(g++ cmake ninja-build qt6-base-dev libxapian-dev pkg-config libgtest-dev libbenchmark-dev fonts-ipafont-gothic clang-format desktop-file-utils appstream clang libclang-rt-dev strace xvfb x11-utils xdotool "$@")

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing missing packages: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  apt-get update -q
  DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
  sudo apt-get update -q
  sudo DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
else
  echo "error: these packages are missing and cannot be installed without root or sudo:" >&2
  echo "  sudo apt-get install ${missing[*]}" >&2
  echo "Install them, then run this command again." >&2
  exit 1
fi
