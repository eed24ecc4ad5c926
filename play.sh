#!/usr/bin/env bash
# Builds the game (Release) and starts it. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/deps.sh
bash scripts/build.sh build Release
exec ./build/brickball "$@"
