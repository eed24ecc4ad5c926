#!/usr/bin/env bash
# Configures (once) and builds one build tree. Usage: scripts/build.sh DIR BUILD_TYPE [cmake options...]
set -euo pipefail
dir=$1; type=$2; shift 2
if [ ! -f "$dir/build.ninja" ]; then
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" "$@"
fi
cmake --build "$dir" --parallel "$(nproc)"
