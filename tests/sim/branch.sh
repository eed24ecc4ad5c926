#!/usr/bin/env bash
# Steps on standard input (--stdin) and tried aims: every try, played in a copy of the game, prints the
# bytes a fresh run of the whole aim list prints from that turn on, over boards with random draws
# (question marks, treasure, endless rows), moving blocks, conveyors and monsters, with sound lines,
# across challenge levels, and whatever --jobs says; the session itself, without its ready lines and try reports, is
# the plain run of its steps. Bad input lines are refused with one line naming them (exit 2).
set -euo pipefail
bin=$(realpath "$1")
src=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cat >"$tmp/mech.json" <<'LEVEL'
{"width": 7, "ballNum": 6, "initBallColors": ["Green", "Green", "Green"], "bricks": [
  {"type": 43, "x": 0, "y": 5, "life": 1}, {"type": 47, "x": 6, "y": 5, "life": 1},
  {"type": 47, "x": 2, "y": 5, "life": 1}, {"type": 47, "x": 4, "y": 6, "life": 1},
  {"type": 48, "x": 2, "y": 7, "life": 12, "brickColor": "Green"},
  {"type": 48, "x": 5, "y": 7, "life": 10, "brickColor": "Green"},
  {"type": 1, "x": 0, "y": 7, "life": 8, "brickColor": "Green"},
  {"type": 1, "x": 3, "y": 6, "life": 8, "brickColor": "Green"}]}
LEVEL
cat >"$tmp/monsters.json" <<'LEVEL'
{"width": 7, "ballNum": 6, "bricks": [
  {"type": 33, "x": 1, "y": 7, "life": 12, "brickColor": "Red"},
  {"type": 37, "x": 5, "y": 7, "life": 15, "brickColor": "Blue"},
  {"type": 31, "x": 0, "y": 6, "life": 10, "brickColor": "Green"},
  {"type": 44, "x": 3, "y": 6, "life": 9, "brickColor": "Red"},
  {"type": 30, "x": 6, "y": 6, "life": 3, "brickColor": "Green"},
  {"type": 32, "x": 2, "y": 5, "life": 8, "brickColor": "Blue"},
  {"type": 40, "x": 4, "y": 5, "life": 4, "subBrick": {"type": 1, "life": 6, "brickColor": "Red"}},
  {"type": 51, "x": 1, "y": 4, "life": 4, "brickColor": "Green", "subBrick": {"type": 1, "life": 5}}]}
LEVEL
cat >"$tmp/holders.json" <<'LEVEL'
{"width": 7, "ballNum": 4, "bricks": [
  {"type": 14, "x": 1, "y": 3, "life": 1}, {"type": 20, "x": 1, "y": 4, "life": 50},
  {"type": 50, "x": 5, "y": 3, "life": 1, "subBrick": {"type": 1, "x": 5, "y": 3, "life": 7, "brickColor": "Blue"}},
  {"type": 49, "x": 0, "y": 5, "life": 1}, {"type": 20, "x": 0, "y": 6, "life": 40},
  {"type": 52, "x": 3, "y": 5, "life": 1},
  {"type": 52, "x": 4, "y": 5, "life": 1, "subBrick": {"type": 20, "x": 4, "y": 5, "life": 60}},
  {"type": 52, "x": 3, "y": 6, "life": 1}, {"type": 52, "x": 4, "y": 6, "life": 1},
  {"type": 1, "x": 6, "y": 7, "life": 9, "brickColor": "Green"}]}
LEVEL

python3 - "$bin" "$tmp" <<'PY' || exit 1
import concurrent.futures, json, subprocess, sys
binary, tmp = sys.argv[1], sys.argv[2]

def plain(mode, seed, aims):
    cmd = [binary, "sim", *mode, "--seed", str(seed)]
    for a in aims:
        cmd += ["--aim", a]
    return subprocess.run(cmd, capture_output=True, text=True, check=True, timeout=120).stdout

def session(mode, seed, commands, jobs):
    text = "".join(c + "\n" for c in commands)
    p = subprocess.run([binary, "sim", *mode, "--seed", str(seed), "--stdin", "--jobs", str(jobs)],
                       input=text, capture_output=True, text=True, timeout=300)
    if p.returncode != 0:
        sys.exit(f"FAIL: {mode} --stdin exit {p.returncode}: {p.stderr.strip()}")
    return p.stdout

# (game, seed, committed aims, the aim lists tried before each committed aim)
cases = [
    (["--main", "1"], 1, ["-30", "37.5", "22.5"], ["10", "-45,20", "75"]),
    (["--level", f"{tmp}/mech.json"], 5, ["0", "20", "-20", "40"], ["-60", "30,-10", "5.5"]),
    (["--level", f"{tmp}/monsters.json"], 3, ["10", "-20", "35", "-5"], ["60", "-45,20", "0"]),
    (["--level", f"{tmp}/holders.json"], 2, ["15", "-30", "45", "0"], ["-70", "25,25", "80"]),
    (["--endless", "--sounds"], 9, ["5", "-25", "40"], ["-50", "12,-12", "70"]),
    (["--challenge"], 1, ["-37.5", "-7.5", "-15", "22.5", "15", "-75"], ["30", "-22.5,15"]),
]
with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
    for mode, seed, aims, tries in cases:
        commands = []
        for a in aims:
            commands.append("try " + " ".join(tries))
            commands.append("aim " + a)
        commands.append("end")
        out = session(mode, seed, commands, jobs=3)
        if session(mode, seed, commands, jobs=1) != out:
            sys.exit(f"FAIL: {mode}: --jobs 3 and --jobs 1 print different bytes")
        lines = out.splitlines(keepends=True)
        kept, i, blocks = [], 0, []
        while i < len(lines):
            ev = json.loads(lines[i])
            if ev["event"] == "ready":
                i += 1
            elif ev["event"] == "try":
                body = lines[i + 1:i + 1 + ev["lines"]]
                if ev["lines"] != len(body) or json.loads(body[-1])["event"] != "end":
                    sys.exit(f"FAIL: {mode}: a try report is cut short: {lines[i]}")
                blocks.append(("".join(kept), [f"{x:g}" for x in ev["aims"]], "".join(body)))
                i += 1 + ev["lines"]
            else:
                kept.append(lines[i])
                i += 1
        if len(blocks) != len(aims) * len(tries):
            sys.exit(f"FAIL: {mode}: {len(blocks)} try reports for {len(aims) * len(tries)} lists")
        futures = [pool.submit(plain, mode, seed, aims)]
        for n, (before, tried, body) in enumerate(blocks):
            k = n // len(tries)
            futures.append(pool.submit(plain, mode, seed, aims[:k] + tried))
        results = [f.result() for f in futures]
        if "".join(kept) != results[0]:
            sys.exit(f"FAIL: {mode}: the session without ready lines and try reports is not the plain run")
        for (before, tried, body), fresh in zip(blocks, results[1:]):
            if before + body != fresh:
                sys.exit(f"FAIL: {mode}: a try of {tried} differs from the fresh run of its whole aim list")
PY

# Bad input: one line on stderr naming the line, exit 2. Bad arguments: nothing on stdout.
long=$(printf 'aim 1%.0s' $(seq 1 900))
while IFS='|' read -r input want; do
  set +e
  printf '%b' "$input" | "$bin" sim --main 1 --stdin >"$tmp/out" 2>"$tmp/err"
  rc=$?
  set -e
  [ "$rc" = 2 ] || fail "input '$input': exit $rc, not 2"
  [ "$(wc -l <"$tmp/err")" = 1 ] || fail "input '$input': not one line on stderr: $(cat "$tmp/err")"
  grep -qF -- "$want" "$tmp/err" || fail "input '$input': stderr '$(cat "$tmp/err")' does not say '$want'"
done <<CASES
aim 91\n|input line 1: aim needs an angle in degrees from -90 to 90, not '91'
aim 10\njump 3\n|input line 2: unknown command 'jump'
aim\n|input line 1: aim needs an angle
\n|input line 1: an empty line
try\n|input line 1: try needs 1 to 64 lists of aims
try 1,,2\n|not '1,,2'
try 0x10\n|not '0x10'
tap 3\n|input line 1: tap needs a column and a row
tap 64 2\n|tap needs a column from 0 to 63
prop 6\n|prop needs a prop id from 1 to 5
withdraw 1\nwithdraw 2\n|input line 2: withdraw is given twice before one aim
end now\n|input line 1: end needs nothing after it
$long\n|input line 1 is longer than 4096 bytes
CASES
grep -q '"event":"ready"' "$tmp/out" || fail "the lines before a bad input line are not kept"

for args in "--stdin --aim 3" "--stdin --data-dir $tmp/d" "--jobs 2" "--stdin --jobs 0" "--stdin --jobs 65"; do
  set +e
  # shellcheck disable=SC2086
  "$bin" sim --main 1 $args </dev/null >"$tmp/out" 2>"$tmp/err"
  rc=$?
  set -e
  [ "$rc" = 2 ] && [ ! -s "$tmp/out" ] && [ "$(wc -l <"$tmp/err")" = 1 ] || fail "sim --main 1 $args: exit $rc, stdout $(wc -c <"$tmp/out") bytes"
done

# On this board one ball of a 60 degree second volley circles for good until the recall button.
printf 'aim 52.5\ntry 60 0\n' | "$bin" sim --level "$src/tests/data/levels/ball-loop.json" --stdin >"$tmp/loop"
[ "$(grep -c '"event":"try","aims":\[60.0\],"lines":2,"recalled":true,"stuck":false,' "$tmp/loop")" = 1 ] &&
  [ "$(grep -c '"event":"try","aims":\[0.0\],"lines":2,"recalled":false,' "$tmp/loop")" = 1 ] ||
  fail "a try does not tell the recalled volley from the one that came home: $(grep try "$tmp/loop")"

# A level file named from the working folder is found although the run works in a scratch folder.
(cd "$tmp" && printf 'try 0\naim 0\n' | "$bin" sim --level mech.json --seed 5 --stdin >"$tmp/rel")
# Without its ready lines and the try (its header and the two lines it played), the run is the plain one.
grep -v '"event":"ready"' "$tmp/rel" | awk '/"event":"try"/ { skip = 3 } skip > 0 { skip--; next } { print }' >"$tmp/rel.plain"
"$bin" sim --level "$tmp/mech.json" --seed 5 --aim 0 >"$tmp/abs"
cmp -s "$tmp/rel.plain" "$tmp/abs" || fail "a relative --level path plays another game under --stdin"

# A try leaves nothing behind in the temporary folder; an input without end ends the run all the same.
mkdir "$tmp/t"
printf 'try 0 10 20\naim 0' | TMPDIR=$tmp/t "$bin" sim --main 2 --stdin --jobs 3 >"$tmp/out"
tail -1 "$tmp/out" | grep -q '"event":"end"' || fail "an input without end gives no end line"
[ -z "$(ls -A "$tmp/t")" ] || fail "a try left files behind: $(ls -A "$tmp/t")"
echo "sim branch ok"
