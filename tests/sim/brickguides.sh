#!/usr/bin/env bash
# Brick guides through the simulator: a level with a brick the player has not met prints one guide
# line after its start line, a second run on the same data folder prints none, and the turns are the
# same either way. Every demonstration level plays a volley.
set -euo pipefail
bin=$1
src=${2:-$(dirname "$0")/../..}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
# Brick guides' keys are lower case; the one-time hints of the game screen (Operate, Prop_…) have
# lines of their own, read by hints.sh.
brick='"event":"guide","key":"[a-z_]*"}'

# Level 3 with a laser put in, as a folder in front of the shipped assets.
mkdir -p "$tmp/assets/Levels"
python3 - "$src/assets/Levels/3.json" "$tmp/assets/Levels/3.json" <<'PY'
import json, sys
level = json.load(open(sys.argv[1]))
level["bricks"].append({"type": 6, "x": 3, "y": 4, "life": 1})
json.dump(level, open(sys.argv[2], "w"))
PY
aims="--aim 10 --aim -20 --aim 30 --aim 5"
"$bin" sim --main 3 --assets "$tmp/assets" --data-dir "$tmp/p" $aims >"$tmp/first.out"
"$bin" sim --main 3 --assets "$tmp/assets" --data-dir "$tmp/p" $aims >"$tmp/second.out"
[ "$(sed -n 2p "$tmp/first.out")" = '{"event":"guide","key":"laser"}' ] ||
  fail "no laser guide right after the start line: $(sed -n 2p "$tmp/first.out")"
[ "$(grep -c "$brick" "$tmp/first.out")" -eq 1 ] || fail "more than one guide line"
grep -q "$brick" "$tmp/second.out" && fail "the guide showed again on the same data folder"
# Without the guide: a fresh player who has seen it (and the level's prop hint). The second run on the
# same folder cannot stand for it, since the first run's win paid coins into the wallet.
mkdir -p "$tmp/seen"
echo '{"laser_guide": {"int": 1}, "guide_finish_Prop_SuperAnim": {"int": 1}}' >"$tmp/seen/preferences.json"
"$bin" sim --main 3 --assets "$tmp/assets" --data-dir "$tmp/seen" $aims >"$tmp/unguided.out"
grep -q '"event":"guide"' "$tmp/unguided.out" && fail "a seen guide showed: $(grep '"event":"guide"' "$tmp/unguided.out")"
cmp -s <(grep -v '"event":"guide"' "$tmp/first.out") "$tmp/unguided.out" ||
  fail "the game after the guide is not the game without it"
grep -q '"laser_guide"' "$tmp/p/preferences.json" || fail "the guide's mark is not in the preferences"

# A fresh player with a laser and a bomb meets the laser first, the bomb on the next level that has one.
python3 - "$tmp/assets/Levels/3.json" "$tmp/assets/Levels/4.json" <<'PY'
import json, sys
level = json.load(open(sys.argv[1]))
level["bricks"].append({"type": 19, "x": 3, "y": 3, "life": 1})
json.dump(level, open(sys.argv[2], "w"))
PY
"$bin" sim --main 4 --assets "$tmp/assets" --data-dir "$tmp/q" --turns 0 | grep "$brick" >"$tmp/q1" || true
"$bin" sim --main 4 --assets "$tmp/assets" --data-dir "$tmp/q" --turns 0 | grep "$brick" >"$tmp/q2" || true
[ "$(cat "$tmp/q1")" = '{"event":"guide","key":"laser"}' ] || fail "laser not first: $(cat "$tmp/q1")"
[ "$(cat "$tmp/q2")" = '{"event":"guide","key":"bomb"}' ] || fail "bomb not next: $(cat "$tmp/q2")"

# Every demonstration level loads and its first volley at the guide's aim plays to a turn line.
for f in "$src"/assets/GuideLevels/*.json; do
  key=$(basename "$f" .json)
  out=$("$bin" sim --level "$f" --aim 0 --turns 1) || fail "$key: the simulator refused the level"
  grep -q '"event":"turn"' <<<"$out" || fail "$key: no turn played"
done
echo "sim guides ok"
