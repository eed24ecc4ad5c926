#!/usr/bin/env bash
# The cell holders through the simulator: a hole, a magic block, a sink and a conveyor loop with a
# brick riding it. `holders` lists them on the start and turn lines; the bricks in them are listed in
# `bricks` at the holder's cell. The same arguments print the same bytes.
set -euo pipefail
bin=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Seven columns; one ball fired straight up column 3. Wood falls into the hole (1,3) and the sink
# (0,5), a zombie into the magic block (5,3), which turns it into a blue zombie of life 7; a wood of
# life 60 starts on the belt (3,5) (4,5) (3,6) (4,6).
cat >"$tmp/holders.json" <<'LEVEL'
{"width": 7, "ballNum": 1, "initBallColors": ["Green"], "bricks": [
  {"type": 14, "x": 1, "y": 3, "life": 1},
  {"type": 20, "x": 1, "y": 4, "life": 50},
  {"type": 50, "x": 5, "y": 3, "life": 1, "subBrick": {"type": 1, "x": 5, "y": 3, "life": 7, "brickColor": "Blue"}},
  {"type": 1, "x": 5, "y": 4, "life": 30, "brickColor": "Green"},
  {"type": 49, "x": 0, "y": 5, "life": 1},
  {"type": 20, "x": 0, "y": 6, "life": 40},
  {"type": 52, "x": 3, "y": 5, "life": 1},
  {"type": 52, "x": 4, "y": 5, "life": 1, "subBrick": {"type": 20, "x": 4, "y": 5, "life": 60}},
  {"type": 52, "x": 3, "y": 6, "life": 1},
  {"type": 52, "x": 4, "y": 6, "life": 1},
  {"type": 1, "x": 6, "y": 7, "life": 500, "brickColor": "Green"}]}
LEVEL
"$bin" sim --level "$tmp/holders.json" --aim 0 --aim 0 --aim 0 >"$tmp/o"
line() { sed -n "$1p" "$tmp/o"; }

line 1 | grep -q ',"holders":\[{"type":14,"x":1,"y":3,"holding":false},{"type":50,"x":5,"y":3,"holding":false},{"type":49,"x":0,"y":5,"holding":false},{"type":52,"x":3,"y":5,"holding":false},{"type":52,"x":4,"y":5,"holding":true},{"type":52,"x":3,"y":6,"holding":false},{"type":52,"x":4,"y":6,"holding":false}\]}$' \
  || fail "start holders: $(line 1 | grep -o '"holders".*')"
line 1 | grep -q '{"type":20,"x":4,"y":5,"life":60,"color":"None"}' || fail "the wood starting on the belt"

# Turn 1: the falling bricks stand in the hole, the sink and the magic block.
for h in '{"type":14,"x":1,"y":3,"holding":true}' '{"type":49,"x":0,"y":5,"holding":true}' '{"type":50,"x":5,"y":3,"holding":true}'; do
  line 2 | grep -qF "$h" || fail "turn 1 holder $h: $(line 2 | grep -o '"holders".*')"
done
line 2 | grep -qF '{"type":20,"x":1,"y":3,"life":50,' || fail "wood in the hole"

# Turn 2: the wood is out of the hole and the sink one row lower; the block is gone, its zombie took
# the zombie's place and stepped down; the zombie that fell in counted once, out of the three.
line 3 | grep -qF '{"type":14,"x":1,"y":3,"holding":false}' || fail "hole emptied"
line 3 | grep -qF '{"type":49,"x":0,"y":5,"holding":false}' || fail "sink emptied"
line 3 | grep -qF '{"type":20,"x":1,"y":2,"life":50,' || fail "wood out of the hole: $(line 3)"
line 3 | grep -qF '{"type":20,"x":0,"y":4,"life":40,' || fail "wood out of the sink: $(line 3)"
line 3 | grep -q '"type":50' && fail "the magic block is still there"
line 3 | grep -qF '{"type":1,"x":5,"y":2,"life":7,"color":"Blue"}' || fail "the block's zombie: $(line 3)"
line 3 | grep -qF '"goals":[{"type":1,"target":3,"progress":1}]' || fail "goals: $(line 3 | grep -o '"goals":[^]]*]')"

# The belt: its four conveyors always fill the loop's four cells, the riding wood on one of them.
for n in 1 2 3 4; do
  for c in '"x":3,"y":5' '"x":4,"y":5' '"x":3,"y":6' '"x":4,"y":6'; do
    line "$n" | grep -q "{\"type\":52,$c," || fail "line $n: no conveyor at $c"
  done
done
line 3 | grep -qE '\{"type":20,"x":[34],"y":[56],"life":60,' || fail "the wood no longer rides: $(line 3)"

"$bin" sim --level "$tmp/holders.json" --aim 0 --aim 0 --aim 0 >"$tmp/o2"
cmp -s "$tmp/o" "$tmp/o2" || fail "two identical runs differ"
"$bin" sim --level "$tmp/holders.json" --seed 9 --aim -30 --aim 20 --aim 5 --aim -60 >"$tmp/o3"
"$bin" sim --level "$tmp/holders.json" --seed 9 --aim -30 --aim 20 --aim 5 --aim -60 >"$tmp/o4"
cmp -s "$tmp/o3" "$tmp/o4" || fail "two identical runs with other aims differ"
echo "holders ok"
