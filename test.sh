#!/usr/bin/env bash
# Builds and runs every test twice: in the normal build and under AddressSanitizer + UBSan.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/deps.sh
jobs=$(nproc)
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
bash scripts/build.sh build Release
echo "== tests (Release) =="
ctest --test-dir build --output-on-failure -j "$jobs"
bash scripts/build.sh build-asan Debug -DBRICKBALL_SANITIZE=ON -DBRICKBALL_BENCH=OFF -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g"
echo "== tests (AddressSanitizer + UndefinedBehaviorSanitizer) =="
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:halt_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build-asan --output-on-failure -j "$jobs"
