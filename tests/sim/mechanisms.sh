#!/usr/bin/env bash
# The board mechanisms play in the simulator: portals, a rotating cannon, a gear, a moving block, a key
# with its lock and a question mark on one board, the same bytes for the same arguments; a portal pair
# sends balls on from its exit, and a key lets the lock's brick out.
set -euo pipefail
bin=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cat >"$tmp/all.json" <<'LEVEL'
{"width": 7, "ballNum": 5, "initBallColors": ["Green", "Green", "Green"], "bricks": [
  {"type": 23, "x": 3, "y": 2, "life": 1}, {"type": 23, "x": 1, "y": 5, "life": 1},
  {"type": 43, "x": 0, "y": 3, "life": 1}, {"type": 24, "x": 5, "y": 4, "life": 1},
  {"type": 47, "x": 6, "y": 4, "life": 1},
  {"type": 45, "x": 6, "y": 6, "life": 2, "brickColor": "Green"},
  {"type": 1, "x": 0, "y": 7, "life": 20, "brickColor": "Green"},
  {"type": 48, "x": 2, "y": 7, "life": 30, "brickColor": "Green"},
  {"type": 46, "x": 4, "y": 7, "life": 1, "brickColor": "Green", "subBrick": {"type": 1, "life": 3}}]}
LEVEL
aims=(--aim 0 --aim 20 --aim -20 --aim 40 --aim -40 --aim 10)
"$bin" sim --level "$tmp/all.json" --seed 5 "${aims[@]}" >"$tmp/a"
"$bin" sim --level "$tmp/all.json" --seed 5 "${aims[@]}" >"$tmp/b"
cmp -s "$tmp/a" "$tmp/b" || fail "the same arguments printed different bytes"
for t in 23 24 43 45 46 47 48; do
  head -1 "$tmp/a" | grep -q "\"type\":$t," || fail "kind $t missing from the start line"
done
python3 - "$tmp/a" <<'PY' || fail "not one JSON object per line"
import json, sys
lines = [json.loads(l) for l in open(sys.argv[1])]
assert lines[0]["event"] == "start" and lines[-1]["event"] == "end"
assert sum(l["event"] == "turn" for l in lines) >= 2
PY

# Straight up column 3 into the entry: the balls come out of the exit in column 5 and hit only the
# zombie above it, once each; the pair is gone after the turn.
cat >"$tmp/portal.json" <<'LEVEL'
{"width": 7, "ballNum": 3, "initBallColors": ["Green", "Green", "Green"], "bricks": [
  {"type": 23, "x": 3, "y": 2, "life": 1}, {"type": 23, "x": 5, "y": 2, "life": 1},
  {"type": 1, "x": 3, "y": 6, "life": 50, "brickColor": "Green"},
  {"type": 1, "x": 5, "y": 6, "life": 50, "brickColor": "Green"}]}
LEVEL
"$bin" sim --level "$tmp/portal.json" --aim 0 --turns 1 >"$tmp/p"
turn=$(grep '"event":"turn"' "$tmp/p")
grep -q '"type":1,"x":3,"y":5,"life":50,' <<<"$turn" || fail "the column the entry stands in was hit: $turn"
grep -q '"type":1,"x":5,"y":5,"life":47,' <<<"$turn" || fail "the exit's column: $turn"
! grep -q '"type":23,' <<<"$turn" || fail "a used portal pair stayed: $turn"

# The key dies at once; the lock's zombie comes out and is on the board after the next turn.
cat >"$tmp/key.json" <<'LEVEL'
{"width": 7, "ballNum": 1, "initBallColors": ["Green", "Green", "Green"], "bricks": [
  {"type": 45, "x": 3, "y": 2, "life": 1, "brickColor": "Green"},
  {"type": 46, "x": 5, "y": 6, "life": 1, "brickColor": "Green", "subBrick": {"type": 1, "life": 9, "brickColor": "Red"}},
  {"type": 1, "x": 0, "y": 7, "life": 50, "brickColor": "Green"}]}
LEVEL
"$bin" sim --level "$tmp/key.json" --aim 0 --aim -60 >"$tmp/k"
last=$(grep '"event":"turn"' "$tmp/k" | tail -1)
! grep -q '"type":4[56],' <<<"$last" || fail "the key or the lock stayed: $last"
grep -q '"type":1,"x":5,"y":4,"life":9,"color":"Red"' <<<"$last" || fail "the lock's brick: $last"
echo "sim mechanisms ok"
