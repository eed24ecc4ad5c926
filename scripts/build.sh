#!/usr/bin/env bash
# Configures (once) and builds one build tree.
# Usage: scripts/build.sh DIR BUILD_TYPE [--target NAME]... [cmake options...]
# Without --target everything is built (game, tests, benchmarks). BUILD_JOBS sets the parallel jobs
# (default: all cores).
set -euo pipefail
dir=$1; type=$2; shift 2
targets=()
while [ $# -ge 2 ] && [ "$1" = --target ]; do targets+=(--target "$2"); shift 2; done
if [ ! -f "$dir/build.ninja" ]; then
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" "$@"
fi
cmake --build "$dir" --parallel "${BUILD_JOBS:-$(nproc)}" "${targets[@]}"
