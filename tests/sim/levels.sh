#!/usr/bin/env bash
# Every designed level stays winnable: the games the level checker (tools/levelbot.py) won are replayed
# from tools/level_solutions.json and must still end as won. A rule change that breaks one shows here;
# find a new game with `tools/levelbot.py N --write tools/level_solutions.json`.
set -euo pipefail
bin=$1
src=$2
python3 - "$bin" "$src/tools/level_solutions.json" <<'PY'
import concurrent.futures, json, subprocess, sys
binary, path = sys.argv[1], sys.argv[2]
with open(path) as f:
    games = json.load(f)
need = [str(i) for i in range(1, 11)] + ["challenge"]
missing = [k for k in need if k not in games]
if missing:
    sys.exit(f"FAIL: no recorded game for {', '.join(missing)}")
def replay(level, g):
    mode = ["--challenge"] if level == "challenge" else ["--main", level]
    cmd = [binary, "sim", *mode, "--seed", str(g["seed"])]
    for a in g["aims"]:
        cmd += ["--aim", f"{a:g}"]
    p = subprocess.run(cmd, capture_output=True, text=True, timeout=120)
    lines = p.stdout.splitlines()
    end = json.loads(lines[-1]) if p.returncode == 0 and lines else {}
    if end.get("result") != "won":
        return f"{level}: {end or p.stderr.strip()} (recorded: won in {g['turns']} turns)"
    return None

# Four games at once keep the replay of hundreds of levels well inside CI's time.
with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
    failed = [f for f in pool.map(lambda kv: replay(*kv), games.items()) if f]
if failed:
    sys.exit("FAIL: a recorded winning game no longer wins:\n  " + "\n  ".join(failed))
print(f"sim levels ok ({len(games)} games won)")
PY
