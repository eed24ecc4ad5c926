#!/usr/bin/env bash
# Builds the game (Release, the window only: no tests, no benchmarks) and starts it. Extra arguments
# go to the game (./play.sh --help lists them).
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/deps.sh
bash scripts/build.sh build Release --target brickball
exec ./build/brickball "$@"
