#!/usr/bin/env bash
# The simulator's command line and output are a contract; this checks its shape, its refusals and that
# the same arguments print the same bytes.
set -euo pipefail
bin=$1
src=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# A normal run (three volleys, the last one winning): start line, one line per turn, end line.
"$bin" sim --main 1 --seed 7 --aim 0 --aim 0 --aim 75 >"$tmp/a.out"
head -1 "$tmp/a.out" | grep -q '^{"event":"start","width":7,"rows":8,' || fail "start line: $(head -1 "$tmp/a.out")"
tail -1 "$tmp/a.out" | grep -q '^{"event":"end","result":"\(won\|lost\|unfinished\)","turns":' || fail "end line"
turns=$(grep -c '"event":"turn"' "$tmp/a.out" || true)
[ "$turns" -ge 1 ] || fail "no turn lines"
grep '"event":"turn"' "$tmp/a.out" | head -1 | grep -q '"turn":1,"aim":0.0,"state":"\(run\|won\|lost\)","score":' || fail "turn line"

# Same arguments, same bytes.
"$bin" sim --main 1 --seed 7 --aim 0 --aim 0 --aim 75 >"$tmp/b.out"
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
# Hostile level files: refused with one short printable line naming the file, never a crash.
expect2_level() {
  printf '%s' "$1" >"$tmp/hostile.json"
  expect2 --level "$tmp/hostile.json"
  grep -qF "hostile.json: $2" "$tmp/e" || fail "unexpected refusal: $(head -c 300 "$tmp/e")"
  [ "$(wc -c <"$tmp/e")" -le 260 ] || fail "refusal longer than a short line"
  LC_ALL=C grep -q '[^[:print:]]' "$tmp/e" && fail "refusal holds unprintable bytes"
  return 0
}
expect2_level '{"width": 7, "bricks": [{"type": 1, "life": 1e400}]}' "a number is too large"
expect2_level '{"width": 7, "bricks": [{"type": 1, "life": 1e20}]}' 'brick 0: "life" must be a 32-bit'
expect2_level "{\"width\": 7, \"x\": $(printf '%*s' 100000 '' | tr ' ' '[')1$(printf '%*s' 100000 '' | tr ' ' ']'), \"bricks\": []}" "nested deeper than 32"
expect2_level '{"width": 3000, "bricks": [{"type": 1}]}' "board width must be 1 to 64 columns"
expect2_level '{"width": 7, "height": 2147483647, "bricks": [{"type": 1}]}' "board height must be"
expect2_level '{"width": 7, "bricks": [{"type": 1, "interfaceEntity": {"$type": "A\nB"}}]}' 'brick 0: unknown extension "A?B"'
expect2_level '{"width": 7, "bricks": [{"type": 1, "x": 2}, {"type": 1, "x": 2}]}' "brick 1 (x 2, y 0): cell (2, 0) already holds brick 0"
# A kind the game cannot build is refused with the level, never dropped while the rest plays.
expect2_level '{"width": 7, "bricks": [{"type": 1, "x": 1}, {"type": 13, "x": 3, "y": 2}]}' 'brick at (3, 2): kind IceMonster cannot be built: it has no behaviour in this game'
expect2_level '{"width": 7, "bricks": [{"type": 1, "subBrick": {"type": 17}}]}' 'brick at (0, 0): kind DevouringShieldMonster cannot be built: it has no behaviour in this game'
expect2 --main 1 --endless
expect2 --endless --challenge
expect2 --main 1 --revive maybe
expect2 --main 1 --data-dir
expect2 --level x.json --data-dir "$tmp/d"
touch "$tmp/file"
expect2 --main --data-dir "$tmp/file"

# The added keys come after the ones above, so readers of the old lines keep working.
head -1 "$tmp/a.out" | grep -q '"mode":"main","level":1,"levelType":"Main",' || fail "start line mode keys"
grep '"event":"turn"' "$tmp/a.out" | head -1 | grep -q '"coins":[0-9]*,"stars":[0-3],"revives":0,' || fail "turn line keys"
# The cell holders come after those on start and turn lines (none on this level); the prop stock and
# the cannon's life (null: unlimited outside a challenge) end the turn line.
head -1 "$tmp/a.out" | grep -q '"levelType":"Main",\(.*,\)\?"holders":\[\][,}]' || fail "start line holders"
grep '"event":"turn"' "$tmp/a.out" | head -1 | grep -q '"revives":0,\(.*,\)\?"holders":\[\][,}]' || fail "turn line holders"
grep '"event":"turn"' "$tmp/a.out" | head -1 |
  grep -q ',"props":{"1":[0-9]*,"2":[0-9]*,"3":[0-9]*,"4":[0-9]*,"5":[0-9]*},"cannonLife":null}$' || fail "turn line props"
tail -1 "$tmp/a.out" | grep -q '"coins":[0-9]*,"best":[0-3]}$' || fail "end line keys: $(tail -1 "$tmp/a.out")"

# Endless: the 11 x 14 board, no level number, the best score at the end; same seed, same bytes.
aims=""
for i in $(seq 1 120); do aims="$aims --aim $(( (i * 13) % 90 - 45 ))"; done
"$bin" sim --endless --seed 3 $aims >"$tmp/e1.out"
head -1 "$tmp/e1.out" | grep -q '^{"event":"start","width":11,"rows":14,' || fail "endless start: $(head -c 80 "$tmp/e1.out")"
head -1 "$tmp/e1.out" | grep -q '"mode":"endless","level":null,"levelType":"None",\(.*,\)\?"holders":\[\][,}]' || fail "endless mode keys"
tail -1 "$tmp/e1.out" | grep -q '^{"event":"end","result":"lost",.*"best":[1-9][0-9]*}$' || fail "endless end: $(tail -1 "$tmp/e1.out")"
"$bin" sim --endless --seed 3 $aims >"$tmp/e2.out"
cmp -s "$tmp/e1.out" "$tmp/e2.out" || fail "two identical endless runs differ"
# Paying for revives: each revive is a line of its own and costs 80 coins of the 100 a new player has.
"$bin" sim --endless --seed 3 --revive coins $aims >"$tmp/e3.out"
[ "$(grep -c '"event":"revive"' "$tmp/e3.out")" -eq 1 ] || fail "one revive affordable with 100 coins"
grep -q '^{"event":"revive","revives":1,"wallet":20}$' "$tmp/e3.out" || fail "revive line: $(grep revive "$tmp/e3.out")"
tail -1 "$tmp/e3.out" | grep -q '"coins":20,' || fail "wallet after the paid revive"

# Challenge: a won level goes on to the next within the run; each level opens with its own start line.
# The run can be lost (challenge.sh), so this plays the recorded winning game.
aims=$(python3 -c 'import json, sys; print(" ".join(f"--aim {a}" for a in json.load(open(sys.argv[1]))["challenge"]["aims"]))' \
  "$src/tools/level_solutions.json")
"$bin" sim --challenge $aims >"$tmp/ch.out"
levels=$(grep '"event":"start"' "$tmp/ch.out" | grep -o '"mode":"challenge","level":[0-9]*' | grep -o '[0-9]*$' | tr '\n' ' ')
[ "$levels" = "1 2 3 4 5 " ] || fail "challenge levels played: $levels"
grep '"event":"turn"' "$tmp/ch.out" | grep -q '"moveDownStep":[1-9]' && fail "a challenge board moved down"
tail -1 "$tmp/ch.out" | grep -q '^{"event":"end","result":"won",.*"best":5}$' || fail "challenge end: $(tail -1 "$tmp/ch.out")"

echo "sim contract ok"
