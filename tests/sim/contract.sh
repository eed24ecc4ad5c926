#!/usr/bin/env bash
# The simulator's command line and output are a contract; this checks its shape, its refusals and that
# the same arguments print the same bytes.
set -euo pipefail
bin=$1
src=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# A normal run: start line, one line per turn, end line.
"$bin" sim --main 1 --seed 7 --aim -30 --aim 10 --aim 45 >"$tmp/a.out"
head -1 "$tmp/a.out" | grep -q '^{"event":"start","width":7,"rows":8,' || fail "start line: $(head -1 "$tmp/a.out")"
tail -1 "$tmp/a.out" | grep -q '^{"event":"end","result":"\(won\|lost\|unfinished\)","turns":' || fail "end line"
turns=$(grep -c '"event":"turn"' "$tmp/a.out" || true)
[ "$turns" -ge 1 ] || fail "no turn lines"
grep '"event":"turn"' "$tmp/a.out" | head -1 | grep -q '"turn":1,"aim":-30.0,"state":"\(run\|won\|lost\)","score":' || fail "turn line"

# Same arguments, same bytes.
"$bin" sim --main 1 --seed 7 --aim -30 --aim 10 --aim 45 >"$tmp/b.out"
cmp -s "$tmp/a.out" "$tmp/b.out" || fail "two identical runs differ"

# --turns stops early.
"$bin" sim --main 1 --aim 0 --aim 0 --aim 0 --turns 1 >"$tmp/c.out"
[ "$(grep -c '"event":"turn"' "$tmp/c.out")" -le 1 ] || fail "--turns not honoured"

# Bad arguments and invalid levels: exit 2 with one line on stderr.
expect2() {
  set +e
  "$bin" sim "$@" >"$tmp/o" 2>"$tmp/e"
  rc=$?
  set -e
  [ "$rc" -eq 2 ] || fail "expected exit 2 for: $* (got $rc)"
  [ "$(wc -l <"$tmp/e")" -eq 1 ] || fail "expected one line on stderr for: $*"
}
expect2
expect2 --main 1 --level x.json
expect2 --main 0
expect2 --main 1 --aim abc
expect2 --main 1 --aim 120
expect2 --main 1 --frobnicate
echo '{"width": 7, "bricks": [' >"$tmp/broken.json"
expect2 --level "$tmp/broken.json"
grep -q "broken.json" "$tmp/e" || fail "error does not name the file: $(cat "$tmp/e")"
expect2 --level "$tmp/missing.json"
echo '{"width": 7, "ballNum": 3, "bricks": []}' >"$tmp/empty.json"
expect2 --level "$tmp/empty.json"
echo '{"width": 7, "ballNum": 3, "bricks": [{"type": 1, "x": 9, "y": 0, "life": 3, "brickColor": 1}]}' >"$tmp/outside.json"
expect2 --level "$tmp/outside.json"
echo "sim contract ok"
