#!/usr/bin/env bash
# The challenge run has stakes: the cannon starts every level with a life of 20, each shot costs 1 and
# each throwing monster's bomb 2 at every turn end although the board never moves, so a run can be lost.
# A lost run and the recorded winning run, each byte for byte the same on a rerun.
set -euo pipefail
bin=$1
src=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Per turn line: the level it was played on, its state and the cannon's life after it, and how many
# throwers were left standing.
summary() {
  python3 - "$1" <<'PY'
import json, sys
level = 0
for line in open(sys.argv[1]):
    d = json.loads(line)
    if d["event"] == "start":
        level = d["level"]
        print("start", level, sum(b["type"] == 31 for b in d["bricks"]))
    elif d["event"] == "turn":
        print("turn", level, d["state"], d["cannonLife"], sum(b["type"] == 31 for b in d["bricks"]))
    elif d["event"] == "end":
        print("end", d["result"])
PY
}

# Poor aims, nearly flat to the right every turn: the throwers outlast the cannon.
poor=""
for i in $(seq 1 60); do poor="$poor --aim 89"; done
"$bin" sim --challenge $poor >"$tmp/lost"
"$bin" sim --challenge $poor | cmp -s - "$tmp/lost" || fail "two lost runs of the same aims differ"
summary "$tmp/lost" >"$tmp/lost.sum"
tail -1 "$tmp/lost" | grep -q '^{"event":"end","result":"lost",' || fail "lost end: $(tail -1 "$tmp/lost")"
python3 - "$tmp/lost.sum" <<'PY' || fail "lost run: $(cat "$tmp/lost.sum")"
import sys
rows = [l.split() for l in open(sys.argv[1])]
turns = [r for r in rows if r[0] == "turn"]
# Every level starts from 20 life; while throwers stand a turn costs the shot and 2 a thrower.
life, level = 20, None
for r in turns:
    lv, state, left, throwers = int(r[1]), r[2], int(r[3]), int(r[4])
    if lv != level:
        level, life = lv, 20
    assert left <= life - 1, r
    life = left
# The run ends on the turn that takes the last life: lost, on a level before the fifth, and no level
# starts after it.
last = turns[-1]
assert last[2] == "lost" and int(last[3]) <= 0 and int(last[4]) > 0, last
assert int(last[1]) < 5, last
assert rows[-2] == last and rows[-1] == ["end", "lost"], rows[-2:]
# A throwing monster threw at turn ends of a board that did not move: some turn cost 1 + 2 a thrower.
prev, level, thrown = 20, None, False
for r in turns:
    lv, left, throwers = int(r[1]), int(r[3]), int(r[4])
    if lv != level:
        level, prev = lv, 20
    thrown |= throwers > 0 and prev - left == 1 + 2 * throwers
    prev = left
assert thrown
PY
grep '"event":"turn"' "$tmp/lost" | grep -q '"moveDownStep":[1-9]' && fail "a challenge board moved down"

# The recorded winning game: all five levels won with life to spare, the throwers all killed.
aims=$(python3 -c 'import json, sys; print(" ".join(f"--aim {a}" for a in json.load(open(sys.argv[1]))["challenge"]["aims"]))' \
  "$src/tools/level_solutions.json")
"$bin" sim --challenge $aims >"$tmp/won"
"$bin" sim --challenge $aims | cmp -s - "$tmp/won" || fail "two winning runs of the same aims differ"
tail -1 "$tmp/won" | grep -q '^{"event":"end","result":"won",.*"best":5}$' || fail "won end: $(tail -1 "$tmp/won")"
summary "$tmp/won" >"$tmp/won.sum"
python3 - "$tmp/won.sum" <<'PY' || fail "won run: $(cat "$tmp/won.sum")"
import sys
rows = [l.split() for l in open(sys.argv[1])]
starts = [r for r in rows if r[0] == "start"]
assert [int(r[1]) for r in starts] == [1, 2, 3, 4, 5], starts
# Every level has throwers, and more of them later in the run.
counts = [int(r[2]) for r in starts]
assert all(c > 0 for c in counts) and counts == sorted(counts), counts
won = [r for r in rows if r[0] == "turn" and r[2] == "won"]
assert len(won) == 5 and all(int(r[3]) > 0 and int(r[4]) == 0 for r in won), won
PY
echo "sim challenge ok"
