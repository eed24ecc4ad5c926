#!/usr/bin/env bash
# Builds in Release, runs the performance benchmarks, the 2000-ball sim and the first-frame check, and
# prints one table. Pieces that do not exist yet show "n/a"; a build failure or a crashing benchmark
# binary makes the script fail. Extra arguments go to the benchmark binary (default: --benchmark_repetitions=5).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/build.sh build Release
ninja -C build brickball_bench brickball

tmp=$(mktemp -d)
xvfb_pid=""
cleanup() {
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$tmp"
}
trap cleanup EXIT

status=0
extras="$tmp/extras.tsv"  # item <TAB> value <TAB> number or empty, for the table
: > "$extras"

# Benchmarks ------------------------------------------------------------------------------------------
filter='^(BM_BallStep|BM_Box2DBodiesStep|BM_Volley|BM_EffectVolley|BM_ConveyorVolley|BM_MovingBlockVolley|BM_CircleCast|BM_EventDispatch|BM_LevelLoad|BM_Frame)([A-Z_/]|$)'
echo "Running benchmarks (filter $filter) ..." >&2
# Shared machines swing single runs by a third: unless told otherwise, the table shows the medians of
# five repetitions.
args=("$@")
if [ ${#args[@]} -eq 0 ]; then args=(--benchmark_repetitions=5); fi
if ! SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-dummy}" SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}" \
    build/brickball_bench --benchmark_format=json --benchmark_filter="$filter" "${args[@]}" > "$tmp/bench.json"; then
  echo "brickball_bench failed" >&2
  status=1
fi

# Peak memory of a 2000-ball volley in the sim ----------------------------------------------------------
level=bench/data/volley2000.json
if [ ! -x /usr/bin/time ]; then
  printf 'sim 2000-ball volley: peak memory\tn/a (/usr/bin/time missing: apt-get install time)\t\n' >> "$extras"
else
  echo "Running the 2000-ball sim ..." >&2
  rc=0
  timeout 600 /usr/bin/time -v -o "$tmp/time.txt" build/brickball sim --level "$level" --aim 10 \
    > "$tmp/sim.out" 2> "$tmp/sim.err" || rc=$?
  if [ "$rc" -eq 0 ] && grep -q 'Maximum resident set size' "$tmp/time.txt"; then
    kb=$(sed -n 's/.*Maximum resident set size (kbytes): *//p' "$tmp/time.txt")
    wall=$(sed -n 's/.*Elapsed (wall clock) time (h:mm:ss or m:ss): *//p' "$tmp/time.txt")
    mb=$(awk -v kb="$kb" 'BEGIN { printf "%.1f", kb / 1024 }')
    printf 'sim 2000-ball volley: peak memory\t%s MB\t%s\n' "$mb" "$mb" >> "$extras"
    printf 'sim 2000-ball volley: wall time\t%s\t\n' "$wall" >> "$extras"
  else
    why=$(head -c 120 "$tmp/sim.err" | head -n 1)
    [ "$rc" -eq 124 ] && why="timed out"
    printf 'sim 2000-ball volley: peak memory\tn/a (sim exit %s: %s)\t\n' "$rc" "$why" >> "$extras"
  fi
fi

# Start to first presented frame under Xvfb -------------------------------------------------------------
first_frame_na() { printf 'first frame (Xvfb)\tn/a (%s)\t\n' "$1" >> "$extras"; }
if ! command -v Xvfb > /dev/null; then
  first_frame_na "Xvfb missing"
else
  display=""
  for n in $(seq 90 140); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
  done
  if [ -z "$display" ]; then
    first_frame_na "no free display"
  else
    Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp > /dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done
    run_window() {
      DISPLAY="$display" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy timeout 30 \
        build/brickball --quit-after-frames 1 > /dev/null 2> "$tmp/window.err"
    }
    if [ ! -e "/tmp/.X11-unix/X${display#:}" ]; then
      first_frame_na "Xvfb did not start"
    elif ! run_window; then
      first_frame_na "window run failed: $(head -n 1 "$tmp/window.err")"
    elif command -v hyperfine > /dev/null; then
      hyperfine --warmup 1 --runs 10 --export-json "$tmp/hyperfine.json" \
        "env DISPLAY=$display SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy build/brickball --quit-after-frames 1" \
        > /dev/null 2>&1
      ms=$(python3 -c 'import json,sys; print("%.1f" % (json.load(open(sys.argv[1]))["results"][0]["median"] * 1000))' \
        "$tmp/hyperfine.json")
      printf 'first frame (Xvfb, median of 10, hyperfine)\t%s ms\t%s\n' "$ms" "$ms" >> "$extras"
    else
      # The process ends right after its first present, so its whole run bounds the time to that frame.
      times=()
      for _ in $(seq 10); do
        t0=$EPOCHREALTIME
        run_window || true
        t1=$EPOCHREALTIME
        times+=("$(awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.3f", (b - a) * 1000 }')")
      done
      ms=$(printf '%s\n' "${times[@]}" | sort -n | awk '{ v[NR] = $1 } END { printf "%.1f", v[int((NR + 1) / 2)] }')
      printf 'first frame (Xvfb, median of 10)\t%s ms\t%s\n' "$ms" "$ms" >> "$extras"
    fi
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=""
  fi
fi

build_type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' build/CMakeCache.txt)
if [ "$build_type" != Release ]; then
  echo "warning: build/ is configured as '$build_type', not Release; delete build/ for Release figures"
fi
python3 bench/report.py "$tmp/bench.json" "$extras"
exit "$status"
