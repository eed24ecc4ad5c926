#!/usr/bin/env bash
# The level bot (tools/levelbot.py) over the simulator's --stdin runs: the game it reports replays as a
# plain run to the same end, a --write file holds that game, each turn's margin counts the aims that
# fresh runs find winning or not losing, and the exit status tells won (0), not won (1), unplayable (2).
set -euo pipefail
bin=$1
src=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# A brick one row above the cannon: most first volleys miss it and lose.
cat >"$tmp/edge.json" <<'LEVEL'
{"width": 7, "ballNum": 3, "initBallColors": ["Green", "Green", "Green"], "bricks": [
  {"type": 1, "x": 0, "y": 1, "life": 2, "brickColor": "Green"},
  {"type": 1, "x": 3, "y": 5, "life": 2, "brickColor": "Green"},
  {"type": 1, "x": 6, "y": 6, "life": 40, "brickColor": "Green"}]}
LEVEL
bot=(python3 "$src/tools/levelbot.py" --bin "$bin" --json)
set +e
"${bot[@]}" "$tmp/edge.json" >"$tmp/edge.out"; rc_edge=$?
"${bot[@]}" 1 --write "$tmp/solutions.json" >"$tmp/one.out"; rc_one=$?
"${bot[@]}" "$tmp/missing.json" >"$tmp/missing.out" 2>"$tmp/missing.err"; rc_missing=$?
set -e
[ "$rc_edge" = 1 ] || fail "a lost level exits $rc_edge, not 1"
[ "$rc_one" = 0 ] || fail "a won level exits $rc_one, not 0"
[ "$rc_missing" = 2 ] && grep -q missing.json "$tmp/missing.err" || fail "a missing level exits $rc_missing, not 2 naming it"

python3 - "$bin" "$tmp" <<'PY'
import json, subprocess, sys
binary, tmp = sys.argv[1], sys.argv[2]
def plain(mode, aims, turns=None):
    cmd = [binary, "sim", *mode, "--seed", "1"] + (["--turns", str(turns)] if turns else [])
    for a in aims:
        cmd += ["--aim", f"{a:g}"]
    return [json.loads(l) for l in subprocess.run(cmd, capture_output=True, text=True, check=True).stdout.splitlines()]

for name, mode in (("edge", ["--level", f"{tmp}/edge.json"]), ("one", ["--main", "1"])):
    rep = json.loads(open(f"{tmp}/{name}.out").read())
    end = plain(mode, rep["aims"])[-1]
    if (end["result"], end["turns"], end["score"]) != (rep["result"], rep["turns"], rep["score"]):
        sys.exit(f"FAIL: {name}: the reported game {rep['aims']} replays as {end}, not {rep['result']}")
    m = rep["margin"]
    if len(m) != rep["turns"] or [e["turn"] for e in m] != list(range(1, rep["turns"] + 1)):
        sys.exit(f"FAIL: {name}: not one margin entry per turn: {m}")
    for e in m:
        if not 0 <= e["won"] <= e["safe"] <= e["alive"] <= e["aims"] <= 21:
            sys.exit(f"FAIL: {name}: margin out of order: {e}")
    if rep["min_alive"] != min(e["alive"] for e in m) or rep["min_safe"] != min(e["safe"] for e in m):
        sys.exit(f"FAIL: {name}: min_alive/min_safe are not the smallest of the turns")

# The first turn's margin, counted from fresh runs of every candidate aim.
rep = json.loads(open(f"{tmp}/edge.out").read())
aims = [i * 7.5 for i in range(-10, 11)]
ends = [plain(["--level", f"{tmp}/edge.json"], [a], turns=1)[-1] for a in aims]
played = [e for e in ends if e["turns"] == 1]
want = {"aims": len(played), "won": sum(e["result"] == "won" for e in played),
        "alive": sum(e["result"] != "lost" for e in played)}
got = {k: rep["margin"][0][k] for k in want}
if got != want or not 0 < want["alive"] < want["aims"]:
    sys.exit(f"FAIL: the first turn's margin is {got}, fresh runs say {want}")

solutions = json.load(open(f"{tmp}/solutions.json"))
one = json.loads(open(f"{tmp}/one.out").read())
if solutions.get("1", {}).get("aims") != one["aims"]:
    sys.exit(f"FAIL: --write kept {solutions} for the game {one['aims']}")
PY
echo "sim levelbot ok"
