#!/usr/bin/env bash
# Every shipped level plays: the main levels are 1 to some N with no gap, `sim --main` starts each of
# them (none refused, each the level asked for at its file's width) and refuses the first one past
# them; the 45 bonus level files load, and progression reaches bonus level K at main level 10K+1 with
# that file's board. Levels run in parallel over the cores.
set -euo pipefail
bin=$1
src=$2
python3 - "$bin" "$src" <<'PY'
import concurrent.futures, json, os, subprocess, sys, tempfile
binary, src = sys.argv[1], sys.argv[2]
SERIES, BONUS = 450, 45
levels_dir = os.path.join(src, "assets", "Levels")
bonus_dir = os.path.join(src, "assets", "BonusLevels")

def numbered(folder):
    return sorted(int(f[:-5]) for f in os.listdir(folder) if f.endswith(".json") and f[:-5].isdigit())

problems = []
MAIN = len(numbered(levels_dir))
if MAIN < 10 or MAIN > SERIES or numbered(levels_dir) != list(range(1, MAIN + 1)):
    problems.append(f"assets/Levels must hold 1..N.json with no gap, N from 10 to {SERIES}")
if numbered(bonus_dir) != list(range(1, BONUS + 1)):
    problems.append(f"assets/BonusLevels must hold 1..{BONUS}.json and nothing else")

def run(args):
    p = subprocess.run([binary, "sim", *args, "--turns", "0"], capture_output=True, text=True, timeout=120)
    lines = p.stdout.splitlines()
    if p.returncode != 0 or len(lines) < 2:
        return None, f"exit {p.returncode}: {p.stderr.strip()[:200]}"
    return json.loads(lines[0]), None

def main_level(n):
    start, err = run(["--main", str(n)])
    if err:
        return f"level {n}: {err}"
    path = os.path.join(levels_dir, f"{n}.json")
    if not os.path.isfile(path):
        return f"level {n}: no file {path}"
    with open(path) as f:
        width = json.load(f).get("width", 7)
    if (start["level"], start["levelType"], start["width"]) != (n, "Main", width):
        return f"level {n}: started level {start['level']} ({start['levelType']}), width {start['width']} not {width}"
    return None

def past_the_last():
    p = subprocess.run([binary, "sim", "--main", str(MAIN + 1), "--turns", "0"], capture_output=True, text=True, timeout=120)
    if p.returncode != 2 or f"Levels/{MAIN + 1}" not in p.stderr:
        return f"level {MAIN + 1}, past the last shipped one: exit {p.returncode}, {p.stderr.strip()[:200]}"
    return None

def board(start):
    return start["width"], start["bricks"]

def bonus_level(k):
    from_file, err = run(["--level", os.path.join(bonus_dir, f"{k}.json")])
    if err:
        return f"bonus level {k}: {err}"
    if 10 * k + 1 > MAIN:
        return None  # past the last main level shipped: no progression reaches it yet
    with tempfile.TemporaryDirectory() as d:
        with open(os.path.join(d, "preferences.json"), "w") as f:
            json.dump({"current_max_level": {"int": 10 * k + 1}}, f)
        start, err = run(["--main", "--data-dir", d])
    if err:
        return f"bonus level {k} at level {10 * k + 1}: {err}"
    if (start["level"], start["levelType"]) != (10 * k + 1, "Bonus"):
        return f"level {10 * k + 1} did not open as bonus level {k}: level {start['level']}, {start['levelType']}"
    if board(start) != board(from_file):
        return f"level {10 * k + 1} opened another board than BonusLevels/{k}.json"
    return None

with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 4) as pool:
    jobs = [pool.submit(main_level, n) for n in range(1, MAIN + 1)]
    jobs += [pool.submit(bonus_level, k) for k in range(1, BONUS + 1)]
    if MAIN < SERIES:
        jobs.append(pool.submit(past_the_last))
    problems += [j.result() for j in jobs if j.result()]
if problems:
    sys.exit("FAIL:\n  " + "\n  ".join(problems[:20]))
print(f"sim shipped ok ({MAIN} main levels, {BONUS} bonus levels)")
PY
