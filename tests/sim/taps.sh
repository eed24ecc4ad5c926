#!/usr/bin/env bash
# Taps on board cells, taken in order with the volleys: an iron triangle turns by one and nothing is
# fired; a tap that no brick takes fires nothing either; the turn lines that follow are unchanged.
set -euo pipefail
bin=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cat >"$tmp/tri.json" <<'LEVEL'
{"width": 7, "ballNum": 2, "bricks": [
  {"type": 80, "x": 3, "y": 3, "life": 1, "interfaceEntity": {"$type": "TriangleTileInfo", "triangleType": "BL"}},
  {"type": 1, "x": 6, "y": 7, "life": 50, "brickColor": "Green"}]}
LEVEL
"$bin" sim --level "$tmp/tri.json" --tap 3 3 --tap 0 0 --tap=6 7 --aim 30 --tap 3 3 >"$tmp/o"
sed -n 2p "$tmp/o" | grep -qx '{"event":"tap","x":3,"y":3,"taken":true}' || fail "triangle tap: $(sed -n 2p "$tmp/o")"
sed -n 3p "$tmp/o" | grep -qx '{"event":"tap","x":0,"y":0,"taken":false}' || fail "empty-cell tap: $(sed -n 3p "$tmp/o")"
sed -n 4p "$tmp/o" | grep -qx '{"event":"tap","x":6,"y":7,"taken":false}' || fail "zombie tap: $(sed -n 4p "$tmp/o")"
sed -n 5p "$tmp/o" | grep -q '"event":"turn","turn":1,"aim":30.0,' || fail "the volley after the taps: $(sed -n 5p "$tmp/o")"
# The triangle went with the first turn end: the last tap finds nothing to take.
sed -n 6p "$tmp/o" | grep -qx '{"event":"tap","x":3,"y":3,"taken":false}' || fail "tap after the turn: $(sed -n 6p "$tmp/o")"
[ "$(grep -c '"event":"turn"' "$tmp/o")" -eq 1 ] || fail "a tap fired a volley"
tail -1 "$tmp/o" | grep -q '"event":"end","result":"unfinished","turns":1,' || fail "end: $(tail -1 "$tmp/o")"

# A ball fired straight up meets the triangle's flat underside and comes back; one quarter turn
# (right angle top left) sends it right into one zombie, two turns left into the other. Runs with
# taps repeat themselves byte for byte.
cat >"$tmp/deflect.json" <<'LEVEL'
{"width": 7, "ballNum": 2, "bricks": [
  {"type": 80, "x": 3, "y": 2, "life": 1, "interfaceEntity": {"$type": "TriangleTileInfo", "triangleType": "BL"}},
  {"type": 1, "x": 0, "y": 2, "life": 50, "brickColor": "Green"},
  {"type": 1, "x": 6, "y": 2, "life": 50, "brickColor": "Green"}]}
LEVEL
lives() { grep '"event":"turn"' "$1" | grep -o '"life":[0-9]*' | tr '\n' ' '; }
"$bin" sim --level "$tmp/deflect.json" --aim 0 --turns 1 >"$tmp/d0"
"$bin" sim --level "$tmp/deflect.json" --tap 3 2 --aim 0 --turns 1 >"$tmp/d1"
"$bin" sim --level "$tmp/deflect.json" --tap 3 2 --tap 3 2 --aim 0 --turns 1 >"$tmp/d2"
"$bin" sim --level "$tmp/deflect.json" --tap 3 2 --tap 3 2 --aim 0 --turns 1 >"$tmp/d2b"
[ "$(lives "$tmp/d0")" = '"life":50 "life":50 ' ] || fail "untouched triangle: $(lives "$tmp/d0")"
[ "$(lives "$tmp/d1")" = '"life":50 "life":48 ' ] || fail "one quarter turn: $(lives "$tmp/d1")"
[ "$(lives "$tmp/d2")" = '"life":48 "life":50 ' ] || fail "two quarter turns: $(lives "$tmp/d2")"
cmp -s "$tmp/d2" "$tmp/d2b" || fail "a run with taps is not repeatable"
# A tap outside the board is not taken and presses nothing.
"$bin" sim --level "$tmp/tri.json" --tap 7 0 --tap 0 8 --aim 0 >"$tmp/out"
sed -n 2,3p "$tmp/out" | grep -c '"taken":false' | grep -qx 2 || fail "taps outside the board: $(sed -n 2,3p "$tmp/out")"
# --turns ends the run: taps after the last volley are not played.
"$bin" sim --level "$tmp/tri.json" --aim 30 --tap 3 3 --turns 1 >"$tmp/cut"
! grep -q '"event":"tap"' "$tmp/cut" || fail "a tap after --turns was played"
echo "sim taps ok"
