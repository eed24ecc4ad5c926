#!/usr/bin/env bash
# Saved progress through the simulator: consecutive runs on one data folder continue one player, and a
# damaged save file costs at most the last save.
set -euo pipefail
bin=$1
src=${2:-$(dirname "$0")/../..}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
field() { python3 -c "import json,sys; print(json.loads(sys.argv[1])[sys.argv[2]])" "$1" "$2"; }
pref() { python3 -c "import json,sys; print(json.load(open(sys.argv[1]))[sys.argv[2]]['int'])" "$1" "$2"; }

# These aims win level 1 with three stars at seed 11, in three volleys.
win="--aim 0 --aim 0 --aim 75"

d="$tmp/player"
"$bin" sim --main 1 --seed 11 --data-dir "$d" $win >"$tmp/w.out"
end=$(tail -1 "$tmp/w.out")
[ "$(field "$end" result)" = won ] || fail "level 1 not won: $end"
[ "$(field "$end" coins)" -eq 105 ] || fail "the 5 coins of the win not in the wallet: $end"
[ "$(pref "$d/preferences.json" Star)" -eq 3 ] || fail "three stars not paid"
cp -r "$d" "$tmp/saved"

# The next run without a level number continues at level 2, wallet and stars kept.
"$bin" sim --main --data-dir "$d" --turns 0 >"$tmp/n.out"
start=$(head -1 "$tmp/n.out")
[ "$(field "$start" level)" -eq 2 ] || fail "did not continue at level 2: $start"
[ "$(field "$start" levelType)" = Main ] || fail "level 2 type: $start"
[ "$(field "$(tail -1 "$tmp/n.out")" coins)" -eq 105 ] || fail "wallet not kept"
[ "$(pref "$d/preferences.json" Star)" -eq 3 ] || fail "stars not kept"
# Level 1 keeps its three-star record.
"$bin" sim --main 1 --data-dir "$d" --turns 0 >"$tmp/r.out"
[ "$(field "$(tail -1 "$tmp/r.out")" best)" -eq 3 ] || fail "level 1 record lost"

# Without a data folder nothing is read or kept: a fresh player every time.
"$bin" sim --main --turns 0 >"$tmp/f.out"
[ "$(field "$(head -1 "$tmp/f.out")" level)" -eq 1 ] || fail "a run without --data-dir saw saved progress"

# A truncated or overwritten preferences file: the save before the last one comes back (the last save
# of the win credited the coins; unlocking level 2 came before it).
for damage in truncate garbage; do
  rm -rf "$d"; cp -r "$tmp/saved" "$d"
  if [ $damage = truncate ]; then head -c 20 "$tmp/saved/preferences.json" >"$d/preferences.json"
  else head -c 97 /dev/urandom >"$d/preferences.json"; fi
  "$bin" sim --main --data-dir "$d" --turns 0 >"$tmp/c.out" 2>"$tmp/c.err" || fail "$damage: run failed"
  start=$(head -1 "$tmp/c.out")
  [ "$(field "$start" level)" -eq 2 ] || fail "$damage: more than the last save lost: $start"
  coins=$(field "$(tail -1 "$tmp/c.out")" coins)
  [ "$coins" -eq 105 ] || [ "$coins" -eq 100 ] || fail "$damage: wallet $coins"
done
# The same for the level record file.
rm -rf "$d"; cp -r "$tmp/saved" "$d"
echo '{"record":[{"Key":1,' >"$d/LevelRecord.json"
"$bin" sim --main 1 --data-dir "$d" --turns 0 >"$tmp/c.out" 2>/dev/null || fail "damaged record: run failed"
[ "$(field "$(tail -1 "$tmp/c.out")" best)" -eq 3 ] || fail "damaged record lost level 1"

# Endless best: kept across runs, and a damaged key-value file never fails the run.
aims=""
for i in $(seq 1 120); do aims="$aims --aim $(( (i * 13) % 90 - 45 ))"; done
e="$tmp/endless"
"$bin" sim --endless --seed 3 --data-dir "$e" $aims >"$tmp/e.out"
best=$(field "$(tail -1 "$tmp/e.out")" best)
[ "$best" -gt 0 ] || fail "no endless best"
"$bin" sim --endless --data-dir "$e" --turns 0 >"$tmp/e2.out"
[ "$(field "$(tail -1 "$tmp/e2.out")" best)" -eq "$best" ] || fail "endless best not kept"
for f in "$e"/*; do
  case "$f" in *.json|*.bak) continue ;; esac
  head -c 10 "$f" >"$f.cut" && mv "$f.cut" "$f"
done
"$bin" sim --endless --data-dir "$e" --turns 0 >"$tmp/e3.out" 2>/dev/null || fail "damaged key-value file: run failed"
b=$(field "$(tail -1 "$tmp/e3.out")" best)
[ "$b" -eq "$best" ] || fail "a key-value file cut to 10 bytes gave best $b, not $best from its backup"
# Without a level number the level type is worked out from the saved progress: level 11 is first its
# bonus level ("BonusLevels/1"), which ends as won even when the board reaches the cannon; once it is
# finished, level 11 is the main level. Level 15 is special.
assets="$tmp/assets"
mkdir -p "$assets/BonusLevels" "$assets/Levels"
echo '{"width": 7, "ballNum": 1, "initBallColors": ["Red", "Red"],
  "bricks": [{"type": 1, "x": 0, "y": 1, "life": 99, "brickColor": "Green"}]}' >"$assets/BonusLevels/1.json"
cp "$assets/BonusLevels/1.json" "$assets/Levels/11.json"
cp "$assets/BonusLevels/1.json" "$assets/Levels/15.json"
b="$tmp/bonus"
mkdir -p "$b"
echo '{"current_max_level": {"int": 11}}' >"$b/preferences.json"
"$bin" sim --main --data-dir "$b" --assets "$assets" --aim 0 >"$tmp/b1.out"
start=$(head -1 "$tmp/b1.out")
[ "$(field "$start" level)" -eq 11 ] && [ "$(field "$start" levelType)" = Bonus ] || fail "bonus start: $start"
[ "$(field "$(tail -1 "$tmp/b1.out")" result)" = won ] || fail "bonus did not end as won: $(tail -1 "$tmp/b1.out")"
"$bin" sim --main --data-dir "$b" --assets "$assets" --turns 0 >"$tmp/b2.out"
start=$(head -1 "$tmp/b2.out")
[ "$(field "$start" level)" -eq 11 ] && [ "$(field "$start" levelType)" = Main ] || fail "after the bonus: $start"
echo '{"current_max_level": {"int": 15}}' >"$b/preferences.json"
"$bin" sim --main --data-dir "$b" --assets "$assets" --turns 0 >"$tmp/b3.out"
[ "$(field "$(head -1 "$tmp/b3.out")" levelType)" = Special ] || fail "level 15 not special"

# One damaged entry in the preferences: what it held comes from the backup, the rest stays.
rm -rf "$d"; cp -r "$tmp/saved" "$d"
python3 - "$d/preferences.json" <<'EOF'
import json, sys
p = json.load(open(sys.argv[1]))
p["current_max_level"] = {"int": "two"}
json.dump(p, open(sys.argv[1], "w"))
EOF
"$bin" sim --main --data-dir "$d" --turns 0 >"$tmp/c.out" 2>/dev/null || fail "one damaged entry: run failed"
[ "$(field "$(head -1 "$tmp/c.out")" level)" -eq 2 ] || fail "one damaged entry lost the unlocked level"
[ "$(field "$(tail -1 "$tmp/c.out")" coins)" -eq 105 ] || fail "one damaged entry lost the wallet"
# The next save keeps a good backup: damaged again, level 2 still comes back.
"$bin" sim --main 1 --data-dir "$d" --aim 0 --turns 1 >/dev/null 2>&1 || fail "play after the repair failed"
echo '{' >"$d/preferences.json"
"$bin" sim --main --data-dir "$d" --turns 0 >"$tmp/c.out" 2>/dev/null || fail "damaged twice: run failed"
[ "$(field "$(head -1 "$tmp/c.out")" level)" -eq 2 ] || fail "the backup was replaced by the damaged file"

# A save file that is a pipe or a link to an endless device is not read: the run ends at once and the
# backup is used.
for odd in fifo zero; do
  rm -rf "$d"; cp -r "$tmp/saved" "$d"
  rm "$d/preferences.json"
  if [ $odd = fifo ]; then mkfifo "$d/preferences.json"; else ln -s /dev/zero "$d/preferences.json"; fi
  timeout 60 "$bin" sim --main --data-dir "$d" --turns 0 >"$tmp/c.out" 2>/dev/null || fail "$odd: run failed or hung"
  [ "$(field "$(head -1 "$tmp/c.out")" level)" -eq 2 ] || fail "$odd: backup not used"
  [ -f "$d/preferences.json" ] && [ ! -L "$d/preferences.json" ] || fail "$odd: no regular file saved in its place"
done

# An unlocked level beyond the levels that exist plays the last one there is.
last=$(ls "$src/assets/Levels" | sed -n 's/^\([0-9]*\)\.json$/\1/p' | sort -n | tail -1)
for stored in 2147483647 451 $((last + 1)); do
  rm -rf "$d"; mkdir -p "$d"
  echo "{\"current_max_level\": {\"int\": $stored}}" >"$d/preferences.json"
  "$bin" sim --main --data-dir "$d" --turns 0 >"$tmp/c.out" 2>"$tmp/c.err" || fail "stored level $stored: $(cat "$tmp/c.err")"
  [ "$(field "$(head -1 "$tmp/c.out")" level)" -eq "$last" ] || fail "stored level $stored did not play level $last"
done

# Temporary files left by saves cut short are removed at the next start.
rm -rf "$d"; cp -r "$tmp/saved" "$d"
touch "$d/preferences.json.tmp-AbC123" "$d/LevelRecord.json.tmp-x1y2z3"
"$bin" sim --main --data-dir "$d" --turns 0 >/dev/null
[ -z "$(ls "$d" | grep '\.tmp-')" ] || fail "temporary files left: $(ls "$d")"

# Runs killed at any moment, in the middle of saves too, never damage a file, never lose more than the
# last save and leave no temporary files behind once the next run has started.
rm -rf "$d"; cp -r "$tmp/saved" "$d"
RANDOM=7
for i in $(seq 1 30); do
  (timeout -s KILL "0.0$((RANDOM % 9 + 1))" "$bin" sim --main 1 --seed "$i" --data-dir "$d" $win >/dev/null 2>&1 || true) \
    2>/dev/null
done
"$bin" sim --main --data-dir "$d" --turns 0 >"$tmp/k.out" 2>"$tmp/k.err" || fail "after the kills: $(cat "$tmp/k.err")"
[ "$(field "$(head -1 "$tmp/k.out")" level)" -ge 2 ] || fail "after the kills: unlocked level lost"
[ "$(field "$(tail -1 "$tmp/k.out")" coins)" -ge 105 ] || fail "after the kills: coins lost"
[ -z "$(ls "$d" | grep -e '\.tmp-' -e '\.corrupt-')" ] || fail "after the kills: $(ls "$d")"

# A folder where nothing can be saved is refused before anything is played: exit status 2 and one
# line naming the folder. (A save that fails later, during the run, gives exit status 1.)
ro="$tmp/readonly"
mkdir -p "$ro"
chmod 755 "$tmp"
chmod 555 "$ro"
as_user() { if [ "$(id -u)" = 0 ]; then setpriv --reuid=65534 --regid=65534 --clear-groups "$@"; else "$@"; fi; }
set +e
as_user "$bin" sim --main 1 --seed 11 --data-dir "$ro" $win >"$tmp/ro.out" 2>"$tmp/ro.err"
rc=$?
set -e
[ $rc -eq 2 ] || fail "read-only folder: exit status $rc, not 2 ($(cat "$tmp/ro.err"))"
[ "$(wc -l <"$tmp/ro.err")" -eq 1 ] || fail "read-only folder: not one line on stderr: $(cat "$tmp/ro.err")"
grep -q "$ro" "$tmp/ro.err" || fail "read-only folder: the folder is not named: $(cat "$tmp/ro.err")"
[ ! -s "$tmp/ro.out" ] || fail "read-only folder: a game was played"

echo "sim progress ok"
