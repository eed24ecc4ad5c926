#!/usr/bin/env bash
# Measures the window's CPU use under Xvfb: the idle home screen, then level 1 with a volley fired
# every 3 seconds. Prints percent of one core (user + system time of all the game's threads, the X
# server not counted) over SECONDS seconds each.
#   bench/window_cpu.sh [BINARY] [SECONDS] [:N]   (default build/brickball, 15, the first free display)
# Needs Xvfb and xdotool; plays with a scratch data folder. The window is 540 x 960.
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${1:-build/brickball}
seconds=${2:-15}
display=${3:-}
for tool in Xvfb xdotool; do
  command -v "$tool" > /dev/null || { echo "window_cpu: $tool missing" >&2; exit 2; }
done
[ -x "$bin" ] || { echo "window_cpu: no binary $bin" >&2; exit 2; }

tmp=$(mktemp -d)
xvfb_pid=""
game_pid=""
cleanup() {
  if [ -n "$game_pid" ]; then kill "$game_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$tmp"
}
trap cleanup EXIT

if [ -z "$display" ]; then
  for n in $(seq 90 140); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
  done
  [ -n "$display" ] || { echo "window_cpu: no free display" >&2; exit 1; }
fi
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp > /dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done
export DISPLAY="$display"

# Percent of one core used by the game over $seconds seconds.
cpu() {
  local tck a b
  tck=$(getconf CLK_TCK)
  a=$(awk '{ print $14 + $15 }' "/proc/$game_pid/stat")
  sleep "$seconds"
  b=$(awk '{ print $14 + $15 }' "/proc/$game_pid/stat")
  awk -v a="$a" -v b="$b" -v t="$tck" -v s="$seconds" 'BEGIN { printf "%.1f", (b - a) * 100 / (t * s) }'
}
fire() {  # a shallow shot to the left: the balls bounce a while
  xdotool mousemove --window "$win" 270 700 mousedown 1
  sleep 0.1
  xdotool mousemove --window "$win" 200 740
  sleep 0.1
  xdotool mousemove --window "$win" 120 770
  sleep 0.2
  xdotool mouseup 1
}

SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$bin" --size 540x960 --data-dir "$tmp/data" > "$tmp/game.log" 2>&1 &
game_pid=$!
win=""
for _ in $(seq 50); do
  win=$(xdotool search --pid "$game_pid" 2> /dev/null | head -n 1 || true)
  [ -n "$win" ] && break
  sleep 0.2
done
[ -n "$win" ] || { echo "window_cpu: the window did not open" >&2; exit 1; }
sleep 3
echo "idle home screen: $(cpu) % of a core"

xdotool mousemove --window "$win" 270 518 click 1  # Play
sleep 4.5                                          # the goal banner closes by itself
fire
( for _ in $(seq $(((seconds + 2) / 3))); do sleep 3; fire; done ) &
firing=$!
echo "level 1, a volley every 3 s: $(cpu) % of a core"
wait "$firing" || true
