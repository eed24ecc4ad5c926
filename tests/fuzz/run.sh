#!/usr/bin/env bash
# Runs every libFuzzer harness of tests/fuzz for a while, several at once, each from its seed corpus
# and with its dictionary. Exit status 1 when any harness found an input that breaks it.
#
#   tests/fuzz/run.sh [--build DIR] [--seconds N] [--parallel N] [--out DIR] [HARNESS...]
#
# --build     the clang build tree configured with -DBRICKBALL_FUZZ=ON (default build-fuzz)
# --seconds   time per harness (default 60)
# --parallel  harnesses running at the same time (default: the number of cores, at most 5)
# --out       where the grown corpora, the logs and the breaking inputs go (default: a fresh temp folder)
# --keep-going  go on after a finding (one forked worker per harness), to collect every distinct one
# HARNESS     names such as LevelReaderFuzzer (default: all of them)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=build-fuzz seconds=60 parallel=$(nproc) out="" keep_going=()
[ "$parallel" -gt 5 ] && parallel=5
harnesses=()
while [ $# -gt 0 ]; do
  case $1 in
    --build) build=$2; shift 2 ;;
    --seconds) seconds=$2; shift 2 ;;
    --parallel) parallel=$2; shift 2 ;;
    --out) out=$2; shift 2 ;;
    --keep-going) keep_going=(-fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1); shift ;;
    -*) echo "run.sh: unknown option $1" >&2; exit 2 ;;
    *) harnesses+=("$1"); shift ;;
  esac
done
if [ ${#harnesses[@]} -eq 0 ]; then
  for source in "$here"/*Fuzzer.cpp; do harnesses+=("$(basename "$source" .cpp)"); done
fi
[ -n "$out" ] || out=$(mktemp -d /tmp/brickball-fuzz.XXXXXX)
mkdir -p "$out"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:halt_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

run_one() {
  local name=$1 bin="$build/fuzz/$1"
  if [ ! -x "$bin" ]; then echo "$name: no harness at $bin" > "$out/$name.result"; return; fi
  mkdir -p "$out/$name.corpus" "$out/$name.findings"
  # The seed corpus stays untouched: new inputs go to the grown corpus, the first folder.
  local status=0
  "$bin" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=16384 -print_final_stats=1 \
    ${keep_going[@]+"${keep_going[@]}"} -dict="$here/$name.dict" -artifact_prefix="$out/$name.findings/" \
    "$out/$name.corpus" "$here/corpus/$name" > "$out/$name.log" 2>&1 || status=$?
  local runs
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$out/$name.log" | grep -o '[0-9]*$' || true)
  # A forked run prints no final stats; its last progress line counts the inputs.
  [ -n "$runs" ] || runs=$(grep -aoE '^#[0-9]+' "$out/$name.log" | tail -1 | tr -d '#' || true)
  if [ "$status" -eq 0 ] && [ -z "$(ls "$out/$name.findings")" ]; then
    echo "$name: ok, ${runs:-?} inputs in ${seconds}s" > "$out/$name.result"
  else
    echo "$name: FOUND $(ls "$out/$name.findings" | wc -l) input(s) in $out/$name.findings (exit $status; log $out/$name.log)" \
      > "$out/$name.result"
  fi
}

echo "fuzzing ${harnesses[*]} for ${seconds}s each, $parallel at a time; results in $out"
running=0
for name in "${harnesses[@]}"; do
  run_one "$name" &
  running=$((running + 1))
  if [ "$running" -ge "$parallel" ]; then wait -n || true; running=$((running - 1)); fi
done
wait
failed=0
for name in "${harnesses[@]}"; do
  cat "$out/$name.result"
  if ! grep -q ': ok,' "$out/$name.result"; then
    failed=1
    grep -a -m1 -E '==fuzz== finding|ERROR: AddressSanitizer|runtime error|ERROR: libFuzzer|terminate called|what\(\)' \
      "$out/$name.log" | sed 's/^/    /' || true
  fi
done
exit "$failed"
