#!/usr/bin/env bash
# Proves every shipped level winnable with tools/levelbot.py, levels in parallel over the cores, and
# prints the wall time, the cores used and what a level and a turn cost. Not a test: a timing.
#
#   tools/prove_all.sh [--bin build/brickball] [--cores N] [--out FILE] [--write FILE]
#
# Every main level in assets/Levels/ is played as `sim --main N`, every bonus level in
# assets/BonusLevels/ as `sim --level assets/BonusLevels/K.json`, and the challenge run as one game of
# its five levels. --out keeps the bot's JSON report of each level (one a line); --write merges the
# won games into a solutions file (tools/level_solutions.json, replayed by tests/sim/levels.sh). Exit
# status 0 when every level was won, 1 when one was not, 2 on bad arguments or a level the bot could
# not play.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bin=$root/build/brickball
cores=$(nproc)
out=
write=
while [ $# -gt 0 ]; do
  case $1 in
    --bin) bin=${2:?--bin needs the game binary}; shift 2 ;;
    --cores) cores=${2:?--cores needs a number}; shift 2 ;;
    --out) out=${2:?--out needs a file}; shift 2 ;;
    --write) write=${2:?--write needs a file}; shift 2 ;;
    -h|--help) sed -n '2,12p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "prove_all.sh: unknown argument '$1' (see --help)" >&2; exit 2 ;;
  esac
done
case $cores in ''|*[!0-9]*|0) echo "prove_all.sh: --cores needs a whole number from 1 up, not '$cores'" >&2; exit 2 ;; esac
[ -x "$bin" ] || { echo "prove_all.sh: no game binary at $bin (build first, or give --bin)" >&2; exit 2; }
bin=$(cd "$(dirname "$bin")" && pwd)/$(basename "$bin")
if [ -n "$write" ]; then
  [ ! -e "$write" ] || [ -f "$write" ] || { echo "prove_all.sh: $write: not a regular file" >&2; exit 2; }
  write=$(cd "$(dirname "$write")" && pwd)/$(basename "$write")
fi

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir "$tmp/r"
levels=$(find "$root/assets/Levels" -maxdepth 1 -name '[0-9]*.json' -printf '%f\n' | sed 's/\.json$//' | sort -n)
mains=$(printf '%s\n' $levels | grep -c .)
bonuses=$(find "$root/assets/BonusLevels" -maxdepth 1 -name '[0-9]*.json' -printf 'assets/BonusLevels/%f\n' 2>/dev/null | sort -t/ -k3 -n)
challenges=$(find "$root/assets/ChallengeLevels" -maxdepth 1 -name '[0-9]*.json' | grep -c . || true)

start=$(date +%s.%N)
set +e
# One copy of the game at a time per level: the levels themselves fill the cores. Bonus levels are
# named by their file, relative to the root, so their reports (and solutions) say which file they won.
cd "$root"
printf '%s\n' $levels $bonuses challenge |
  xargs -P "$cores" -I{} sh -c 'r="$4/r/$(echo "$3" | tr / _)"; python3 "$1/tools/levelbot.py" --bin "$2" --json --jobs 1 "$3" >"$r.json" 2>"$r.err"; echo $? >"$r.rc"' \
    sh "$root" "$bin" {} "$tmp"
set -e
end=$(date +%s.%N)

bonus_count=$(printf '%s\n' $bonuses | grep -c . || true)
python3 - "$tmp/r" "$start" "$end" "$cores" "$mains" "$challenges" "${out:-}" "$bonus_count" "${write:-}" "$root" <<'PY'
import glob, json, os, sys
folder, start, end, cores, mains, challenges, out, bonuses, write, root = sys.argv[1:11]
wall = float(end) - float(start)
reports, bad = [], []
for rc_file in sorted(glob.glob(os.path.join(folder, "*.rc"))):
    level = os.path.basename(rc_file)[:-3]
    rc = int(open(rc_file).read().strip() or 2)
    text = open(os.path.join(folder, level + ".json")).read().strip()
    if rc == 2 or not text:
        err = open(os.path.join(folder, level + ".err")).read().strip()
        bad.append(f"{level}: the bot could not play it: {err}")
        continue
    reports.append(json.loads(text))
sys.path.insert(0, os.path.join(root, "tools"))
import levelbot
reports.sort(key=lambda r: levelbot.level_order(r["level"]))
lost = [r for r in reports if not r["won"]]
for r in lost:
    bad.append(f"{r['level']}: NOT won ({r['result']} after {r['turns']} turns)")
if out:
    with open(out, "w") as f:
        for r in reports:
            f.write(json.dumps(r) + "\n")
if write:
    data = {}
    if os.path.exists(write):
        with open(write) as f:
            data = json.load(f)
    for r in reports:
        if r["won"]:
            data[r["level"]] = {"seed": r["seed"], "turns": r["turns"], "stars": r["stars"], "aims": r["aims"]}
    levelbot.write_solutions(write, data)
levels = int(mains) + int(bonuses) + int(challenges)
busy = sum(r["seconds"] for r in reports)
turns = sum(r["turns"] for r in reports)
print(f"proved {len(reports) - len(lost)} of {len(reports)} games ({mains} main levels, {bonuses} bonus levels, the challenge run of {challenges}):"
      f" wall {wall:.1f} s on {cores} cores")
if reports and levels:
    per_level = busy / levels
    print(f"bot time {busy:.1f} s over {turns} turns: {per_level:.2f} s a level, {busy / max(turns, 1):.3f} s a turn;"
          f" 500 levels like these on {cores} cores: about {500 * per_level / int(cores):.0f} s")
for b in bad:
    print(b)
sys.exit(2 if any("could not play" in b for b in bad) else 1 if bad else 0)
PY
