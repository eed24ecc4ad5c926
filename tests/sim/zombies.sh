#!/usr/bin/env bash
# The zombie kinds and the ghost play in the simulator: balls fly through the ghost hurting it and
# break the coin monster behind it (one coin), the colour-changing zombie wears another colour after
# each step, and the same arguments print the same bytes.
set -euo pipefail
bin=$1
src=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

level="$src/tests/data/levels/zombies.json"
aims="--aim 0 --aim 0 --aim 20 --aim -20"
"$bin" sim --level "$level" --seed 4 $aims >"$tmp/a"
"$bin" sim --level "$level" --seed 4 $aims >"$tmp/b"
cmp -s "$tmp/a" "$tmp/b" || fail "two identical runs differ"

python3 - "$tmp/a" <<'PY'
import json, sys
lines = [json.loads(l) for l in open(sys.argv[1])]
def fail(msg):
    sys.exit("FAIL: " + msg)
start, turns = lines[0], [l for l in lines if l["event"] == "turn"]
kinds = sorted({b["type"] for b in start["bricks"]})
if kinds != [1, 15, 16, 18]:
    fail(f"start kinds {kinds}")
def at(line, x):
    return [b for b in line["bricks"] if b["x"] == x]
ghost = [b for b in turns[0]["bricks"] if b["type"] == 18]
# Four balls through the ghost up and down again: 8 points, whatever their colour.
if [(g["x"], g["y"], g["life"]) for g in ghost] != [(3, 3, 22)]:
    fail(f"ghost after the first volley: {ghost}")
if any(b["type"] == 15 for b in turns[0]["bricks"]) or turns[0]["coins"] != 1:
    fail(f"coin monster behind the ghost: coins {turns[0]['coins']}")
colours = [at(t, 6)[0]["color"] for t in turns if at(t, 6)]
if len(colours) < 3 or any(a == b for a, b in zip(["Blue"] + colours, colours)):
    fail(f"the colour-changing zombie kept a colour over a step: {colours}")
PY
echo "sim zombies ok"
