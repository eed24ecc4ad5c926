#!/usr/bin/env bash
# Every monster, both boxes and the spring on one board, played through the simulator: the same
# arguments give the same bytes, the kinds are on the board, and the summons appear in the turn lines
# with their lives (a tombstone's 20 to 29, a pharaoh's half of its own 15 rounded to even: 8), each
# taking one step back from the zombie goal.
set -euo pipefail
bin=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cat >"$tmp/monsters.json" <<'LEVEL'
{"width": 7, "ballNum": 6, "bricks": [
  {"type": 33, "x": 1, "y": 7, "life": 12, "brickColor": "Red"},
  {"type": 37, "x": 5, "y": 7, "life": 15, "brickColor": "Blue"},
  {"type": 31, "x": 0, "y": 6, "life": 10, "brickColor": "Green"},
  {"type": 44, "x": 3, "y": 6, "life": 9, "brickColor": "Red"},
  {"type": 30, "x": 6, "y": 6, "life": 6, "brickColor": "Green"},
  {"type": 32, "x": 2, "y": 5, "life": 8, "brickColor": "Blue"},
  {"type": 40, "x": 4, "y": 5, "life": 4, "subBrick": {"type": 1, "life": 6, "brickColor": "Red"}},
  {"type": 51, "x": 1, "y": 4, "life": 4, "brickColor": "Green", "subBrick": {"type": 1, "life": 5}},
  {"type": 41, "x": 5, "y": 2, "life": 1}]}
LEVEL
aims=(--aim 10 --aim -20 --aim 35 --aim -5 --aim 60 --aim -45 --aim 20 --aim 0)
"$bin" sim --level "$tmp/monsters.json" "${aims[@]}" >"$tmp/a"
"$bin" sim --level "$tmp/monsters.json" "${aims[@]}" >"$tmp/b"
cmp -s "$tmp/a" "$tmp/b" || fail "two runs of the same arguments differ"
"$bin" sim --level "$tmp/monsters.json" --seed 7 "${aims[@]}" >"$tmp/c"
"$bin" sim --level "$tmp/monsters.json" --seed 7 "${aims[@]}" >"$tmp/d"
cmp -s "$tmp/c" "$tmp/d" || fail "two runs with --seed 7 differ"
# The guide line the new monsters bring (after the start line) is read by brickguides.sh; here the turns.
grep -q '"event":"guide"' "$tmp/a" || fail "no guide line for the monsters"
sed -i '/"event":"guide"/d' "$tmp/a"

types() { sed -n "$1p" "$2" | sed "s/\"holders\".*//" | grep -o '"type":[0-9]*,"x"' | grep -o '[0-9]*' | sort -n | uniq | tr '\n' ' '; }
[ "$(types 1 "$tmp/a")" = "30 31 32 33 37 40 44 51 " ] || fail "start kinds: $(types 1 "$tmp/a")"
# Summoned zombies: a tombstone's of 20 to 29 life, the pharaoh's of 8.
grep '"event":"turn"' "$tmp/a" | grep -q '"type":1,"x":[0-9]*,"y":[0-9]*,"life":2[0-9],' || fail "no tombstone summon"
grep '"event":"turn"' "$tmp/a" | grep -q '"type":1,"x":[0-9]*,"y":[0-9]*,"life":8,' || fail "no pharaoh summon"
# The level's zombie goal counts the two zombies in the boxes; each summon takes a step back.
sed -n 1,2p "$tmp/a" | tail -1 | grep -q '{"type":1,"target":2,' || fail "zombie goal: $(sed -n 2p "$tmp/a" | grep -o '"goals":[^]]*')"
sed -n 3p "$tmp/a" | grep -q '{"type":1,"target":2,"progress":-2}' || fail "summons in the goal: $(sed -n 3p "$tmp/a" | grep -o '"goals":[^]]*')"
# A jumper reaches the bottom row on the third turn: the game is lost there.
tail -1 "$tmp/a" | grep -q '"event":"end","result":"lost","turns":3,' || fail "end: $(tail -1 "$tmp/a")"
echo "sim monsters ok"
