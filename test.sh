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

# The fuzz harnesses (a minute each, several at once) and the mutant sweep of level files through both
# builds of the simulator; BRICKBALL_FUZZ_STEPS=0 leaves them out.
if [ "${BRICKBALL_FUZZ_STEPS:-1}" = 1 ]; then
  echo "== mutant sweep (Release and ASan builds) =="
  python3 tests/mutant_sweep.py --brickball build/brickball --brickball build-asan/brickball --count 300 \
    --jobs "$jobs" --timeout 10
  if command -v clang++ >/dev/null; then
    echo "== fuzz harnesses (clang, libFuzzer + ASan + UBSan) =="
    if [ ! -f build-fuzz/build.ninja ]; then
      cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
        -DBRICKBALL_FUZZ=ON -DBRICKBALL_BENCH=OFF
    fi
    cmake --build build-fuzz --parallel "$jobs" --target fuzzers
    bash tests/fuzz/run.sh --build build-fuzz --seconds 60
  else
    echo "== fuzz harnesses skipped: no clang++ =="
  fi
fi
