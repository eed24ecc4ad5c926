#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, test and run. Sourced by play.sh and test.sh.
set -euo pipefail
PACKAGES=(cmake ninja-build g++ pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libbox2d-dev nlohmann-json3-dev libtweeny-dev
  libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core libcrypto++-dev python3
  clang libclang-rt-14-dev)  # clang and libFuzzer's runtime: the fuzz harnesses of tests/fuzz
if [ "${1:-}" = "--with-display-tools" ]; then PACKAGES+=(xvfb xdotool imagemagick); fi
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages. Install them with:" >&2
    echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq "${missing[@]}"
fi
