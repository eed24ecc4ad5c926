#!/usr/bin/env bash
# The one-time hints: a line per hint opened, each finished by doing what it asks and kept finished in
# --data-dir; a hint never changes the game (the other lines are the bytes of a run without it).
set -euo pipefail
bin=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
guides() { grep '"event":"guide"' "$1" | tr '\n' ' ' || true; }
others() { grep -v '"event":"guide"' "$1"; }

# Level 1 for a new player: the aiming hint opens once, right after the start line; the aim finishes it.
d="$tmp/d1"
"$bin" sim --main 1 --data-dir "$d" --aim 10 --aim -20 >"$tmp/a"
[ "$(guides "$tmp/a")" = '{"event":"guide","key":"Operate"} ' ] || fail "first level 1: $(guides "$tmp/a")"
sed -n 2p "$tmp/a" | grep -qx '{"event":"guide","key":"Operate"}' || fail "the hint line is not second"
"$bin" sim --main 1 --data-dir "$d" --aim 10 --aim -20 >"$tmp/b"
[ -z "$(guides "$tmp/b")" ] || fail "level 1 taught again: $(guides "$tmp/b")"
# The game without the hint: a fresh player who has finished it (the second run on the same folder
# cannot stand for that, since the first run's win paid coins into the wallet).
mkdir -p "$tmp/aimed"
echo '{"guide_finish_Operate": {"int": 1}}' >"$tmp/aimed/preferences.json"
"$bin" sim --main 1 --data-dir "$tmp/aimed" --aim 10 --aim -20 >"$tmp/c"
[ -z "$(guides "$tmp/c")" ] || fail "a finished hint opened: $(guides "$tmp/c")"
cmp -s <(others "$tmp/a") "$tmp/c" || fail "the aiming hint changed the game"

# A prop's hint on the level that opens it; pressing the prop finishes it.
d="$tmp/d2"
mkdir -p "$d"
echo '{"current_max_level": {"int": 2}}' >"$d/preferences.json"
"$bin" sim --main 2 --data-dir "$d" --prop 3 --aim 10 >"$tmp/p1"
[ "$(guides "$tmp/p1")" = '{"event":"guide","key":"Prop_AddBall"} ' ] || fail "add ball hint: $(guides "$tmp/p1")"
grep -q '"event":"prop","id":3,"result":"Finish"' "$tmp/p1" || fail "the hint took the prop press"
"$bin" sim --main 2 --data-dir "$d" --aim 10 >"$tmp/p2"
[ -z "$(guides "$tmp/p2")" ] || fail "add ball taught again: $(guides "$tmp/p2")"
# The same game with the hint shown and with it already finished, prop presses and sounds included.
for n in 2 3 4 6; do
  args=(--main "$n" --aim 10 --prop 1 --aim -35 --prop 4 --aim 50 --sounds)
  mkdir -p "$tmp/done$n"
  printf '{"current_max_level": {"int": 9}, "guide_finish_Prop_AddBall": {"int": 1}, "guide_finish_Prop_SuperAnim": {"int": 1}, "guide_finish_Prop_BombLine": {"int": 1}, "guide_finish_Prop_RainbowBall": {"int": 1}}' \
    >"$tmp/done$n/preferences.json"
  mkdir -p "$tmp/new$n"
  echo '{"current_max_level": {"int": 9}}' >"$tmp/new$n/preferences.json"
  "$bin" sim "${args[@]}" --data-dir "$tmp/new$n" >"$tmp/shown$n"
  "$bin" sim "${args[@]}" --data-dir "$tmp/done$n" >"$tmp/quiet$n"
  [ "$(grep -c '"event":"guide"' "$tmp/shown$n")" -eq 1 ] || fail "level $n: $(guides "$tmp/shown$n")"
  [ -z "$(guides "$tmp/quiet$n")" ] || fail "level $n taught a finished hint"
  cmp -s <(others "$tmp/shown$n") "$tmp/quiet$n" || fail "the prop hint of level $n changed the game"
done

# The iron triangle's hint opens two seconds after the triangle stands; the triangle going at the turn
# end takes it away unfinished, and a tap on the triangle finishes it (here before it had opened).
mkdir -p "$tmp/assets/Levels"
cat >"$tmp/assets/Levels/7.json" <<'LEVEL'
{"width": 7, "ballNum": 30, "bricks": [
  {"type": 80, "x": 3, "y": 3, "life": 1, "interfaceEntity": {"$type": "TriangleTileInfo", "triangleType": "BL"}},
  {"type": 1, "x": 0, "y": 7, "life": 900, "brickColor": "Green"}]}
LEVEL
d="$tmp/d3"
tri=(--main 7 --assets "$tmp/assets" --data-dir "$d")
"$bin" sim "${tri[@]}" --aim 20 >"$tmp/t1"
[ "$(guides "$tmp/t1")" = '{"event":"guide","key":"IronTriangleRotate"} ' ] || fail "triangle hint: $(guides "$tmp/t1")"
"$bin" sim "${tri[@]}" --aim 20 >"$tmp/t2"
[ "$(guides "$tmp/t2")" = '{"event":"guide","key":"IronTriangleRotate"} ' ] || fail "untouched triangle finished its hint"
"$bin" sim "${tri[@]}" --tap 3 3 --aim 20 >"$tmp/t3"
grep -qx '{"event":"tap","x":3,"y":3,"taken":true}' "$tmp/t3" || fail "the tap was not taken"
[ -z "$(guides "$tmp/t3")" ] || fail "tapped before it opened: $(guides "$tmp/t3")"
"$bin" sim "${tri[@]}" --aim 20 >"$tmp/t4"
[ -z "$(guides "$tmp/t4")" ] || fail "triangle taught again: $(guides "$tmp/t4")"

# A level file has no number: only its bricks' hints open there.
"$bin" sim --level "$tmp/assets/Levels/7.json" --aim 20 >"$tmp/l"
[ "$(guides "$tmp/l")" = '{"event":"guide","key":"IronTriangleRotate"} ' ] || fail "level file: $(guides "$tmp/l")"
echo "sim guides ok"
