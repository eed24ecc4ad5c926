#!/usr/bin/env bash
# --sounds: one line per clip heard, after the throttles and the player's switches; without the flag
# the output is the same bytes as the run's other lines.
set -euo pipefail
bin=$1
src=${2:-$(dirname "$0")/../..}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Level 1 here is a board of many bricks of little life, so that hits come close together.
mkdir -p "$tmp/assets/Levels"
cp "$src/tests/data/levels/sounds.json" "$tmp/assets/Levels/1.json"
args=(--main 1 --assets "$tmp/assets" --aim -30 --aim 20 --aim 45)
"$bin" sim "${args[@]}" >"$tmp/plain"
"$bin" sim "${args[@]}" --sounds >"$tmp/a"
"$bin" sim --sounds "${args[@]}" >"$tmp/b"
cmp -s "$tmp/a" "$tmp/b" || fail "the same arguments printed different sound lines"
grep -q '"event":"sound"' "$tmp/plain" && fail "sound lines without --sounds"
grep -v '"event":"sound"' "$tmp/a" | cmp -s - "$tmp/plain" || fail "--sounds changed the other lines"
head -1 "$tmp/a" | grep -q '^{"event":"start",' || fail "the start line is not first: $(head -c 60 "$tmp/a")"

sounds() { grep '"event":"sound"' "$1" || true; }
# Every sound line has exactly its three keys; game time never goes back.
bad=$(sounds "$tmp/a" | grep -v -E '^\{"event":"sound","clip":"[A-Za-z_]+","t":[0-9]+(\.[0-9]+)?\}$' || true)
[ -z "$bad" ] || fail "malformed sound line: $bad"
sounds "$tmp/a" | grep -o '"t":[0-9.]*' | cut -d: -f2 | sort -c -g || fail "sound times go back"
for clip in game_start game_start_zombies GameBackground monster_hit wood_die get_star; do
  sounds "$tmp/a" | grep -q "\"clip\":\"$clip\"" || fail "no $clip line"
done
# The hit sound plays at most once per 50 ms of real time; game time runs faster once a long volley
# speeds up (10 s in), so look before that. A hit comes in a fixed step and prints the step's game
# time, while the throttle counts the real time of its frame: the first 1/60 s frame whose time reaches
# the step. So two hits must lie at least three frames apart.
sounds "$tmp/a" | grep '"monster_hit"' | grep -o '"t":[0-9.]*' | cut -d: -f2 |
  awk 'function frame(t, f) { f = int(t * 60 - 1e-6); return f < t * 60 - 1e-6 ? f + 1 : f }
       $1 < 10 && NR > 1 && frame($1) - frame(last) < 3 { print "hits " last " and " $1; bad = 1 }
       { last = $1 } END { exit bad }' ||
  fail "hit sounds closer than 50 ms"
# The player's switches, stored as the game stores them: "game_music_on" is the sound-effects switch,
# "game_bgm_on" the music switch.
switches() {  # music sound
  mkdir -p "$tmp/$1$2"
  printf '{"game_bgm_on": {"int": %s}, "game_music_on": {"int": %s}}' "$1" "$2" >"$tmp/$1$2/preferences.json"
  "$bin" sim "${args[@]}" --data-dir "$tmp/$1$2" --sounds >"$tmp/out$1$2"
  grep -v '"event":"sound"' "$tmp/out$1$2" | cmp -s - "$tmp/plain" || fail "switches $1 $2 changed the game"
}
switches 1 0
[ "$(sounds "$tmp/out10")" = '{"event":"sound","clip":"GameBackground","t":0.016667}' ] ||
  fail "sound off: $(sounds "$tmp/out10" | head -3 | tr '\n' ' ')"
switches 0 1
sounds "$tmp/out01" | grep -q GameBackground && fail "music off, yet music was heard"
[ "$(sounds "$tmp/out01" | wc -l)" -eq "$(( $(sounds "$tmp/a" | wc -l) - 1 ))" ] || fail "music off changed the effects"
switches 0 0
[ -z "$(sounds "$tmp/out00")" ] || fail "everything off, yet: $(sounds "$tmp/out00" | head -1)"
# Playing with sounds off leaves the switches as they were.
tr -d ' \n' <"$tmp/00/preferences.json" | grep -q '"game_music_on":{"int":0}' || fail "the sound switch was rewritten"
"$bin" sim --sounds=yes --main 1 >/dev/null 2>"$tmp/err" && fail "--sounds takes no value"
grep -q -- '--sounds takes no value' "$tmp/err" || fail "--sounds=yes: $(cat "$tmp/err")"
echo ok
