#!/usr/bin/env bash
# Prop presses (--prop ID), taken in order with the volleys: each prints a prop line with its result,
# the wallet and the stock; turn lines end with the stock of every prop. A level file opens every prop;
# --main plays the player's own progress, kept in --data-dir from one run to the next.
set -euo pipefail
bin=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cat >"$tmp/l.json" <<'LEVEL'
{"width": 7, "ballNum": 3, "initBallColors": ["Green", "Green", "Green"], "bricks": [
  {"type": 20, "x": 2, "y": 2, "life": 30},
  {"type": 1, "x": 6, "y": 7, "life": 500, "brickColor": "Green"}]}
LEVEL
"$bin" sim --level "$tmp/l.json" --prop 3 --prop=3 --aim 0 --prop 4 --prop 5 --prop 5 --prop 1 --prop 1 \
  --prop 2 --prop 2 --aim 0 --turns 2 --prop 3 >"$tmp/o"
line() { sed -n "$1p" "$tmp/o"; }
expect() { [ "$(line "$1")" = "$2" ] || fail "line $1: $(line "$1") (wanted $2)"; }
expect 2 '{"event":"prop","id":3,"result":"Finish","coins":100,"stock":2}'
expect 3 '{"event":"prop","id":3,"result":"Finish","coins":100,"stock":1}'
# Both batches flew and both went at the turn's end.
line 4 | grep -q '"event":"turn","turn":1,.*"balls":3,' || fail "add ball twice: $(line 4)"
line 4 | grep -q '"revives":0,"holders":\[\],"props":{"1":3,"2":3,"3":1,"4":3,"5":3},"cannonLife":null}$' || fail "turn stock: $(line 4)"
expect 5 '{"event":"prop","id":4,"result":"Finish","coins":100,"stock":2}'
expect 6 '{"event":"prop","id":5,"result":"Finish","coins":100,"stock":2}'
expect 7 '{"event":"prop","id":5,"result":"RepeatUse","coins":100,"stock":2}'
expect 8 '{"event":"prop","id":1,"result":"Finish","coins":100,"stock":2}'
expect 9 '{"event":"prop","id":1,"result":"RepeatUse","coins":100,"stock":2}'
expect 10 '{"event":"prop","id":2,"result":"Finish","coins":100,"stock":2}'
expect 11 '{"event":"prop","id":2,"result":"RepeatUse","coins":100,"stock":2}'
line 12 | grep -q '"event":"turn","turn":2,.*"props":{"1":2,"2":2,"3":1,"4":2,"5":2},"cannonLife":null}$' || fail "turn 2: $(line 12)"
# The bomb line took the wood block of row 1 (it had stepped down once) before the second volley.
line 12 | grep -q '"type":20' && fail "the bomb line left the wood block: $(line 12)"
# Presses after --turns volleys are not played.
[ "$(grep -c '"event":"prop"' "$tmp/o")" -eq 9 ] || fail "a press after the last volley was played"
tail -1 "$tmp/o" | grep -q '^{"event":"end","result":"unfinished","turns":2,' || fail "end: $(tail -1 "$tmp/o")"
# The same presses give the same game, byte for byte.
"$bin" sim --level "$tmp/l.json" --prop 3 --prop=3 --aim 0 --prop 4 --prop 5 --prop 5 --prop 1 --prop 1 \
  --prop 2 --prop 2 --aim 0 --turns 2 --prop 3 | cmp -s - "$tmp/o" || fail "presses do not repeat"

# A fresh player's own progress: level 1 opens only iron, which has no button and is pressed anyway.
# The stock is kept from run to run; an empty stock is bought for 100 coins, and then coins run out.
# (The aiming hint of level 1 stays open until the first aim: its line is left out here.)
d="$tmp/data"
"$bin" sim --main 1 --data-dir "$d" --prop 3 --prop 1 | grep -v '"event":"guide"' >"$tmp/m"
sed -n 2p "$tmp/m" | grep -qx '{"event":"prop","id":3,"result":"Locked","coins":100,"stock":3}' || fail "locked: $(sed -n 2p "$tmp/m")"
sed -n 3p "$tmp/m" | grep -qx '{"event":"prop","id":1,"result":"Locked","coins":100,"stock":3}' || fail "locked: $(sed -n 3p "$tmp/m")"
for stock in 2 1 0; do
  "$bin" sim --main 1 --data-dir "$d" --prop 2 | grep -v '"event":"guide"' | sed -n 2p >"$tmp/r"
  grep -qx "{\"event\":\"prop\",\"id\":2,\"result\":\"Finish\",\"coins\":100,\"stock\":$stock}" "$tmp/r" ||
    fail "iron run leaving $stock: $(cat "$tmp/r")"
done
"$bin" sim --main 1 --data-dir "$d" --prop 2 --prop 2 --aim 0 --turns 1 --prop 2 | grep -v '"event":"guide"' >"$tmp/b"
sed -n 2p "$tmp/b" | grep -qx '{"event":"prop","id":2,"result":"Finish","coins":0,"stock":0}' || fail "buy: $(sed -n 2p "$tmp/b")"
sed -n 3p "$tmp/b" | grep -qx '{"event":"prop","id":2,"result":"NoCoins","coins":0,"stock":0}' || fail "no coins: $(sed -n 3p "$tmp/b")"
sed -n 4p "$tmp/b" | grep -q '"props":{"1":3,"2":0,"3":3,"4":3,"5":3},"cannonLife":null}$' || fail "stock on the turn line: $(sed -n 4p "$tmp/b")"

# Bad ids are refused before anything is played.
for bad in "--prop 0" "--prop 6" "--prop x" "--prop" "--prop 2.0"; do
  set +e
  # shellcheck disable=SC2086
  "$bin" sim --main 1 $bad >"$tmp/o" 2>"$tmp/e"
  rc=$?
  set -e
  [ "$rc" -eq 2 ] || fail "$bad: exit $rc"
  [ ! -s "$tmp/o" ] || fail "$bad: printed output"
  [ "$(wc -l <"$tmp/e")" -eq 1 ] || fail "$bad: not one line: $(cat "$tmp/e")"
  grep -q -- '--prop' "$tmp/e" || fail "$bad: does not name --prop: $(cat "$tmp/e")"
done

# A props table that does not read is refused in one line naming it, by the simulator and the window
# alike: cut, garbled, misspelt, binary and oversized tables.
good=$(cat "$2/assets/CSV/PropModel.csv")
mkdir -p "$tmp/assets/CSV"
table() { printf '%s' "$1" >"$tmp/assets/CSV/PropModel.csv"; }
cases=(
  "$(printf '%s' "$good" | head -c 200)"
  "$(printf '%s' "$good" | sed 's/unlockLevel/unlock/')"
  "$(printf '%s' "$good" | sed 's/,3,10$/,three,10/')"
  "$(printf '%s' "$good" | sed 's/^4,bomb_line,/4,"bomb_line,/')"
  "$(printf '%s' "$good" | tr 'e' '\001')"
  "$(printf '# notes only\n')"
)
i=0
for text in "${cases[@]}"; do
  i=$((i + 1))
  table "$text"
  for run in "sim --main 1 --aim 0" "--headless --quit-after-frames 1"; do
    set +e
    # shellcheck disable=SC2086
    "$bin" $run --assets "$tmp/assets" >"$tmp/o" 2>"$tmp/e"
    rc=$?
    set -e
    [ "$rc" -eq 2 ] || fail "table $i, $run: exit $rc: $(cat "$tmp/e")"
    [ ! -s "$tmp/o" ] || fail "table $i, $run: printed output"
    [ "$(wc -l <"$tmp/e")" -eq 1 ] || fail "table $i, $run: not one line: $(cat "$tmp/e")"
    grep -q 'CSV/PropModel' "$tmp/e" || fail "table $i, $run: does not name the table: $(cat "$tmp/e")"
  done
done
head -c 2000000 /dev/zero | tr '\0' '#' >"$tmp/assets/CSV/PropModel.csv"
set +e
"$bin" sim --main 1 --assets "$tmp/assets" >/dev/null 2>"$tmp/e"
rc=$?
set -e
[ "$rc" -eq 2 ] && grep -q 'PropModel' "$tmp/e" || fail "oversized table: exit $rc: $(cat "$tmp/e")"
echo "sim props ok"
