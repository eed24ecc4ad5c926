#!/usr/bin/env bash
# The command line of the window and of the simulator: help and version, and every bad argument refused
# at once with one line naming it and exit status 2 (no hang, no abort, no game played).
set -euo pipefail
bin=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
export SDL_AUDIODRIVER=dummy

# runs CMD... with a time limit; sets rc, and out/err files
run() {
  set +e
  timeout 20 "$@" >"$tmp/o" 2>"$tmp/e"
  rc=$?
  set -e
  [ "$rc" -ne 124 ] || fail "hung: $*"
}
# expect2 WORD CMD...: exit 2, nothing on stdout, one line on stderr that contains WORD
expect2() {
  word=$1; shift
  run "$@"
  [ "$rc" -eq 2 ] || fail "expected exit 2 for: $* (got $rc; $(head -c 300 "$tmp/e"))"
  [ "$(wc -l <"$tmp/e")" -eq 1 ] || fail "expected one line on stderr for: $*: $(cat "$tmp/e")"
  [ ! -s "$tmp/o" ] || fail "printed on stdout for: $*"
  grep -qF -- "$word" "$tmp/e" || fail "the error for '$*' does not name $word: $(cat "$tmp/e")"
}

# Help and version, for both.
for cmd in "" "sim"; do
  run "$bin" $cmd --help
  [ "$rc" -eq 0 ] || fail "$cmd --help exits $rc"
  [ ! -s "$tmp/e" ] || fail "$cmd --help wrote to stderr"
  grep -q '^usage: brickball' "$tmp/o" || fail "$cmd --help: no usage line"
  cp "$tmp/o" "$tmp/help$cmd"
  run "$bin" $cmd --version
  [ "$rc" -eq 0 ] || fail "$cmd --version exits $rc"
  grep -qE '^brickball [0-9]+\.[0-9]+\.[0-9]+$' "$tmp/o" || fail "$cmd --version: $(cat "$tmp/o")"
done
for opt in --size --quit-after-frames --screenshot --headless --data-dir --assets --dialog --help --version; do
  grep -q "^  $opt " "$tmp/help" || fail "window --help does not list $opt"
done
for opt in --level --main --endless --challenge --aim --tap --withdraw --seed --turns --revive --data-dir --assets --help --version --stdin --jobs; do
  grep -q "^  $opt " "$tmp/helpsim" || fail "sim --help does not list $opt"
done

mkfifo "$tmp/fifo"
touch "$tmp/file"
mkdir "$tmp/assets"
printf '%s' '{"width": 7, "ballNum": 1, "bricks": [{"type": 1, "x": 3, "y": 4, "life": 1, "brickColor": "Green"}]}' >"$tmp/ok.json"
head -c $((5 * 1024 * 1024)) /dev/zero | tr '\0' ' ' >"$tmp/huge.json"

# The simulator.
expect2 "--help" "$bin" sim --main 1 --frobnicate
expect2 "stray" "$bin" sim --main 1 stray
expect2 "/dev/zero" "$bin" sim --level /dev/zero
expect2 "$tmp/fifo" "$bin" sim --level "$tmp/fifo"
expect2 "$tmp" "$bin" sim --level "$tmp"
expect2 "$tmp/huge.json" "$bin" sim --level "$tmp/huge.json"
expect2 "--level" "$bin" sim --level ''
expect2 "--level" "$bin" sim --level=
expect2 "$tmp/none" "$bin" sim --main 1 --assets "$tmp/none"
expect2 "$tmp/file" "$bin" sim --main 1 --assets "$tmp/file"
expect2 "--assets" "$bin" sim --main 1 --assets ''
expect2 "$tmp/file" "$bin" sim --main 1 --data-dir "$tmp/file"
expect2 "--data-dir" "$bin" sim --main 1 --data-dir --turns 0
expect2 "0x10" "$bin" sim --main 1 --aim 0x10
expect2 "0x10" "$bin" sim --main 0x10
expect2 "1e400" "$bin" sim --main 1 --aim 1e400
expect2 " 5" "$bin" sim --main 1 --aim " 5"
expect2 "1.5" "$bin" sim --main 1 --turns 1.5
expect2 "--tap" "$bin" sim --main 1 --tap 3
expect2 "64 1" "$bin" sim --main 1 --tap 64 1
# Decimal numbers in any notation that is decimal: a tiny angle is an angle.
run "$bin" sim --level "$tmp/ok.json" --aim 1e-320 --aim=0
[ "$rc" -eq 0 ] || fail "--aim 1e-320 refused: $(cat "$tmp/e")"
grep -q '"turn":1,"aim":1e-320,' "$tmp/o" || fail "tiny aim: $(sed -n 2p "$tmp/o")"
# A level in an assets folder given on the command line is read like any other.
cp "$tmp/ok.json" "$tmp/assets/level.json"
run "$bin" sim --level "$tmp/assets/level.json" --assets "$tmp/assets" --aim 0
[ "$rc" -eq 0 ] || fail "a level beside --assets: $(cat "$tmp/e")"

# The window: refused before any window opens (a real display is not needed for any of these).
export SDL_VIDEODRIVER=dummy
d="$tmp/player"
expect2 "--help" "$bin" --frobnicate --data-dir "$d"
expect2 "level3" "$bin" level3
expect2 "--data-dir" "$bin" --data-dir
expect2 "--data-dir" "$bin" --data-dir=
expect2 "$tmp/file" "$bin" --data-dir "$tmp/file"
expect2 "$tmp/none" "$bin" --assets "$tmp/none" --data-dir "$d"
expect2 "$tmp/none/x.png" "$bin" --screenshot "$tmp/none/x.png" --quit-after-frames 2 --data-dir "$d"
expect2 "--screenshot" "$bin" --screenshot "$tmp/x.png" --data-dir "$d"
expect2 "0x10" "$bin" --quit-after-frames 0x10 --data-dir "$d"
expect2 "' 600x960'" "$bin" --size " 600x960" --data-dir "$d"
expect2 "NoSuchDialog" "$bin" --dialog NoSuchDialog --data-dir "$d"
expect2 "--headless" "$bin" --headless --data-dir "$d"
[ ! -e "$tmp/x.png" ] || fail "a refused run wrote a screenshot"
BRICKBALL_DATA_DIR="$tmp/file" expect2 "BRICKBALL_DATA_DIR $tmp/file" "$bin"

# No display: a window that only its player could close exits at once and says how to play without.
for driver in dummy offscreen; do
  SDL_VIDEODRIVER=$driver run "$bin" --data-dir "$d"
  [ "$rc" -eq 1 ] || fail "no display ($driver): exit $rc"
  grep -q "no display.*brickball sim" "$tmp/e" || fail "no display ($driver): $(cat "$tmp/e")"
done
# A run that ends by itself may still draw on a driver nobody sees, and keeps its screenshot.
run "$bin" --quit-after-frames 2 --screenshot "$tmp/shot.png" --data-dir "$d" --assets "$tmp/assets"
[ "$rc" -eq 0 ] || fail "bounded run: exit $rc: $(cat "$tmp/e")"
[ -s "$tmp/shot.png" ] || fail "bounded run: no screenshot"
run "$bin" --headless --quit-after-frames 3 --data-dir "$d"
[ "$rc" -eq 0 ] || fail "headless run: exit $rc: $(cat "$tmp/e")"

echo "command line ok"
