#!/usr/bin/env bash
# Every shipped level stays winnable: the games the level checker (tools/levelbot.py) won are replayed
# from tools/level_solutions.json and must still end as won: every shipped main level (`sim --main N`), the
# challenge run, and the bonus levels, recorded on their files ("assets/BonusLevels/K.json", `--level`)
# and replayed both so and where progression opens them (level 10K+1 of a player who reached it). A
# rule change that breaks one shows here; find a new game with
# `tools/levelbot.py N --write tools/level_solutions.json` (or `tools/prove_all.sh --write ...`).
set -euo pipefail
bin=$1
src=$2
python3 - "$bin" "$src" <<'PY'
import concurrent.futures, json, os, re, subprocess, sys, tempfile
binary, src = sys.argv[1], sys.argv[2]
def numbered(folder):
    return sorted(int(f[:-5]) for f in os.listdir(os.path.join(src, folder)) if f.endswith(".json") and f[:-5].isdigit())
mains, bonuses = numbered("assets/Levels"), numbered("assets/BonusLevels")
MAIN = max(mains)
with open(os.path.join(src, "tools", "level_solutions.json")) as f:
    games = json.load(f)
need = [str(i) for i in mains] + ["challenge"] + [f"assets/BonusLevels/{k}.json" for k in bonuses]
missing = [k for k in need if k not in games]
if missing:
    sys.exit(f"FAIL: no recorded game for {', '.join(missing[:20])}{' …' if len(missing) > 20 else ''}")
unknown = [k for k in games if k not in need]
if unknown:
    sys.exit(f"FAIL: recorded games for levels that do not ship: {', '.join(unknown[:20])}")

def replay(level, g, progression=False):
    with tempfile.TemporaryDirectory() as d:
        bonus = re.fullmatch(r"assets/BonusLevels/(\d+)\.json", level)
        if level == "challenge":
            mode = ["--challenge"]
        elif bonus and progression:
            with open(os.path.join(d, "preferences.json"), "w") as f:
                json.dump({"current_max_level": {"int": 10 * int(bonus.group(1)) + 1}}, f)
            mode = ["--main", "--data-dir", d]
        elif bonus:
            mode = ["--level", os.path.join(src, level)]
        else:
            mode = ["--main", level]
        cmd = [binary, "sim", *mode, "--seed", str(g["seed"])]
        for a in g["aims"]:
            cmd += ["--aim", f"{a:g}"]
        p = subprocess.run(cmd, capture_output=True, text=True, timeout=120)
    lines = p.stdout.splitlines()
    start = json.loads(lines[0]) if p.returncode == 0 and lines else {}
    end = json.loads(lines[-1]) if p.returncode == 0 and lines else {}
    where = f"{level} at level {start.get('level')}" if progression else level
    if progression and start.get("levelType") != "Bonus":
        return f"{where}: opened as {start.get('levelType')}, not as the bonus level"
    if end.get("result") != "won":
        return f"{where}: {end or p.stderr.strip()} (recorded: won in {g['turns']} turns)"
    return None

runs = [(k, g, False) for k, g in games.items()]
# Progression opens bonus level K at main level 10K+1, when that level ships (the 45th would come after 450).
runs += [(k, games[k], True) for k in need if k.startswith("assets/") and 10 * int(k.split("/")[-1][:-5]) + 1 <= MAIN]
with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 4) as pool:
    failed = [f for f in pool.map(lambda r: replay(*r), runs) if f]
if failed:
    sys.exit("FAIL: a recorded winning game no longer wins:\n  " + "\n  ".join(failed))
print(f"sim levels ok ({len(runs)} games won)")
PY
