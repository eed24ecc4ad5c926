#!/usr/bin/env bash
# A game followed to its end through the simulator: a won level, a lost level, and the board moving.
set -euo pipefail
bin=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# One weak zombie straight above the cannon: the first volley wins, and the board does not move.
echo '{"width": 7, "ballNum": 2, "bricks": [{"type": 1, "x": 3, "y": 4, "life": 1, "brickColor": "Green"}]}' >"$tmp/win.json"
"$bin" sim --level "$tmp/win.json" --aim 0 --aim 0 >"$tmp/win.out"
grep -q '"turn":1,"aim":0.0,"state":"won".*"moveDownStep":0,"goals":\[{"type":1,"target":1,"progress":1}\]' "$tmp/win.out" \
  || fail "won turn: $(sed -n 2p "$tmp/win.out")"
[ "$(grep -c '"event":"turn"' "$tmp/win.out")" -eq 1 ] || fail "aims after the end were played"
tail -1 "$tmp/win.out" | grep -q '"result":"won","turns":1' || fail "won end: $(tail -1 "$tmp/win.out")"

# A zombie one row above the cannon that no ball can finish in one turn: it reaches row 0 and the game is lost.
echo '{"width": 7, "ballNum": 1, "bricks": [{"type": 1, "x": 0, "y": 1, "life": 99, "brickColor": "Green"}]}' >"$tmp/lose.json"
"$bin" sim --level "$tmp/lose.json" --aim 0 --aim 0 >"$tmp/lose.out"
tail -1 "$tmp/lose.out" | grep -q '"result":"lost","turns":1' || fail "lost end: $(tail -1 "$tmp/lose.out")"
grep -q '"state":"lost".*"bricks":\[{"type":1,"x":0,"y":0,' "$tmp/lose.out" || fail "the zombie is not in row 0"

# Rows above the board arrive one per turn: the entry at row 9 of an 8-row board is on the top row
# (7) after the second turn end.
echo '{"width": 7, "ballNum": 1, "bricks": [{"type": 1, "x": 6, "y": 7, "life": 99, "brickColor": "Green"},
  {"type": 20, "x": 0, "y": 9, "life": 50}]}' >"$tmp/rows.json"
"$bin" sim --level "$tmp/rows.json" --aim 0 --aim 0 >"$tmp/rows.out"
sed -n 3p "$tmp/rows.out" | grep -q '"moveDownStep":2,.*{"type":20,"x":0,"y":7,' || fail "row arrival: $(sed -n 3p "$tmp/rows.out")"
# On this board one ball of the second volley ends up circling between walls and iron for good; the
# simulated player recalls the balls after a minute, so every volley still ends its turn.
"$bin" sim --level "$2/tests/data/levels/ball-loop.json" --seed 1 --aim 52.5 --aim 60 --aim 45 >"$tmp/loop.out"
sed -n 3p "$tmp/loop.out" | grep -q '"turn":2,.*"moveDownStep":2,' || fail "the looping volley did not end its turn"
echo "sim outcomes ok"
