#!/usr/bin/env bash
# The undo button under --withdraw: pressed while the volley flies it pays 100 coins and the volley's
# turn line shows the board, the cannon and the score as they were before the shot, without a step
# down; with fewer coins it is refused and the volley plays out. Bad values are refused in one line.
set -euo pipefail
bin=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
# A turn line without its number, to compare two turns.
body() { sed -n "${2}p" "$1" | sed 's/"turn":[0-9]*,//'; }

# A new player has 100 coins: the first undo is paid, the second is refused. (A new player is also
# shown the aiming hint on level 1: its line is left out here.)
"$bin" sim --main 1 --withdraw 0.5 --aim 0 --aim 0 --withdraw 0.5 --aim 0 | grep -v '"event":"guide"' >"$tmp/o"
sed -n 2p "$tmp/o" | grep -qx '{"event":"withdraw","ok":true,"coins":0}' || fail "paid undo: $(sed -n 2p "$tmp/o")"
sed -n 3p "$tmp/o" | grep -q '"event":"turn","turn":1,' || fail "the withdrawn volley's turn line: $(sed -n 3p "$tmp/o")"
sed -n 3p "$tmp/o" | grep -q '"score":0,.*"moveDownStep":0,' || fail "the withdrawn turn scored or stepped down: $(sed -n 3p "$tmp/o")"
# The board of the withdrawn turn is the board of the start.
start_bricks=$(sed -n 1p "$tmp/o" | grep -o '"bricks":\[[^]]*\]')
turn_bricks=$(sed -n 3p "$tmp/o" | grep -o '"bricks":\[[^]]*\]')
[ "$start_bricks" = "$turn_bricks" ] || fail "the board after the undo is not the board before the shot"
# The same turn played again without undo plays as a first turn would.
"$bin" sim --main 1 --aim 0 | grep -v '"event":"guide"' >"$tmp/plain"
[ "$(body "$tmp/o" 4)" = "$(body "$tmp/plain" 2)" ] || fail "the replayed turn differs from a first turn"
sed -n 5p "$tmp/o" | grep -qx '{"event":"withdraw","ok":false,"coins":0}' || fail "refused undo: $(sed -n 5p "$tmp/o")"
sed -n 6p "$tmp/o" | grep -q '"event":"turn","turn":3,' || fail "the refused volley's turn line: $(sed -n 6p "$tmp/o")"
[ "$(sed -n 6p "$tmp/o" | grep -o '"moveDownStep":[0-9]*')" = '"moveDownStep":2' ] || fail "the refused volley did not play out"
tail -1 "$tmp/o" | grep -q '"event":"end","result":"unfinished","turns":3,.*"coins":0,' || fail "end: $(tail -1 "$tmp/o")"

# Same arguments, same bytes; a run without --withdraw is the run it always was.
"$bin" sim --main 1 --withdraw 0.5 --aim 0 --aim 0 --withdraw 0.5 --aim 0 | grep -v '"event":"guide"' >"$tmp/o2"
cmp -s "$tmp/o" "$tmp/o2" || fail "withdraw runs differ"
"$bin" sim --main 1 --aim 0 --aim 0 >"$tmp/a"
"$bin" sim --main 1 --aim 0 --withdraw 0.5 >"$tmp/b"
[ "$(head -2 "$tmp/a")" = "$(head -2 "$tmp/b")" ] || fail "a trailing --withdraw changed the run"

# In a challenge run the run's total loses what the withdrawn shot scored.
"$bin" sim --challenge --withdraw 1 --aim 10 >"$tmp/ch"
tail -1 "$tmp/ch" | grep -q '"event":"end","result":"unfinished","turns":1,"score":0,' || fail "challenge total: $(tail -1 "$tmp/ch")"

# A volley home before T presses nothing.
"$bin" sim --main 1 --withdraw 600 --aim 0 >"$tmp/late"
! grep -q '"event":"withdraw"' "$tmp/late" || fail "an undo was pressed after the volley"

for bad in "--withdraw" "--withdraw -1" "--withdraw 601" "--withdraw 0x10" "--withdraw abc" \
           "--withdraw 1 --withdraw 2 --aim 0" "--withdraw 1 --tap 1 1 --withdraw 2 --aim 0"; do
  set +e
  # shellcheck disable=SC2086
  "$bin" sim --main 1 $bad >"$tmp/out" 2>"$tmp/err"
  rc=$?
  set -e
  [ "$rc" -eq 2 ] || fail "'$bad' exits $rc"
  [ ! -s "$tmp/out" ] || fail "'$bad' printed on stdout"
  [ "$(wc -l <"$tmp/err")" -eq 1 ] || fail "'$bad' stderr is not one line"
done
echo "withdraw: ok"
