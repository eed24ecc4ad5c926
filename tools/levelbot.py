#!/usr/bin/env python3
"""Plays levels through the headless simulator the way a careful player would, to check they can be won.

For every turn the bot tries each candidate aim on top of the aims chosen so far (the simulator replays
the game exactly, so the prefix always lands on the same board) and keeps the one with the best outcome:
a won game, then most goal progress, then score, then fewest bricks left, then least life left; a lost
game is the worst outcome. When the board comes near the cannon it looks one turn further for the few
best aims. A volley that never comes home is no aim a player would keep. It stops at a win, at a loss
no aim avoids, at a board no aim changes any more, or after --max-turns turns.

The winning games written with --write are replayed by tests/sim/levels.sh.

Levels are given as numbers (the main levels, played as `sim --main N`), as level files (`--level
FILE`), or as `challenge` (the five-level challenge run, `sim --challenge`, whose board never moves).

  tools/levelbot.py 1 2 3                     check main levels 1 to 3
  tools/levelbot.py --all --write tools/level_solutions.json
  tools/levelbot.py --json --seed 3 my_level.json

Exit status: 0 when every level given was won, 1 when one was not, 2 on bad arguments or a simulator
that failed.
"""
import argparse
import concurrent.futures
import json
import os
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
MAX_JOBS = 4
STUCK_SECONDS = 6
ZOMBIE, IRON, NAIL = 1, 3, 9


class SimError(Exception):
    pass


def sim_args(level):
    if level == "challenge":
        return ["--challenge"]
    if level.isdigit():
        return ["--main", level]
    return ["--level", level]


def fmt_aim(a):
    return f"{a:g}"


def run_sim(binary, level, seed, aims, turns):
    """One game of `turns` turns; None when the last volley never came home (a ball caught for good)."""
    cmd = [binary, "sim", *sim_args(level), "--seed", str(seed), "--turns", str(turns)]
    for a in aims:
        cmd += ["--aim", fmt_aim(a)]
    # A turn takes well under a second to simulate; the simulator gives a stuck volley ten simulated
    # minutes, which is no aim a player would take.
    try:
        p = subprocess.run(cmd, capture_output=True, text=True, timeout=STUCK_SECONDS + 0.5 * turns)
    except subprocess.TimeoutExpired:
        return None
    if p.returncode != 0:
        raise SimError(f"{' '.join(cmd[:6])} ...: exit {p.returncode}: {p.stderr.strip()}")
    starts, last_turn, end, nturns = 0, None, None, 0
    for line in p.stdout.splitlines():
        ev = json.loads(line)
        kind = ev.get("event")
        if kind == "start":
            starts += 1
        elif kind == "turn":
            last_turn = ev
            nturns += 1
        elif kind == "end":
            end = ev
    if end is None:
        raise SimError(f"no end line from the simulator for {level}")
    return {"starts": starts, "turn": last_turn, "end": end, "turns": nturns}


def outcome_key(r):
    """Larger is better."""
    end, t = r["end"], r["turn"]
    result = {"won": 2, "unfinished": 1, "lost": 0}[end["result"]]
    if t is None:
        return (result, r["starts"], 0, 0, 0, 0, 0)
    progress = sum(min(g["progress"], g["target"]) for g in t.get("goals", []))
    bricks = t.get("bricks", [])
    # Iron never breaks, so it does not count as left over.
    breakable = [b for b in bricks if b["type"] != IRON]
    zombies = sum(1 for b in bricks if b["type"] == ZOMBIE)
    life = sum(b["life"] for b in breakable)
    return (result, r["starts"], progress, -zombies, t["score"], -len(breakable), -life)


def lowest_row(r):
    """The lowest row of a brick that still moves down (iron and nails stay put)."""
    t = r["turn"]
    rows = [b["y"] for b in (t["bricks"] if t else []) if b["type"] not in (IRON, NAIL)]
    return min(rows) if rows else 99


class Player:
    def __init__(self, binary, level, seed, candidates, pool, lookahead=4, danger_row=2):
        self.binary, self.level, self.seed = binary, level, seed
        self.candidates, self.pool = candidates, pool
        self.lookahead, self.danger_row = lookahead, danger_row
        self.cache = {}

    def options(self, prefix):
        """Every candidate aim after `prefix`, best first: (key, aim, result)."""
        k = len(prefix) + 1
        todo = [c for c in self.candidates if tuple(prefix + [c]) not in self.cache]
        futures = {c: self.pool.submit(run_sim, self.binary, self.level, self.seed, prefix + [c], k) for c in todo}
        for c, f in futures.items():
            self.cache[tuple(prefix + [c])] = f.result()
        out = []
        for c in self.candidates:
            r = self.cache[tuple(prefix + [c])]
            if r is not None and r["turns"] == k:  # an aim that did not fire plays no turn
                out.append((outcome_key(r), c, r))
        # Ties go to the aim nearest straight up, then to the left one: the choice never depends on
        # the order the runs finished in.
        out.sort(key=lambda x: (x[0], -abs(x[1]), -x[1]), reverse=True)
        return out

    def choose(self, prefix):
        opts = self.options(prefix)
        if not opts:
            return None
        best = opts[0]
        if best[2]["end"]["result"] == "won" or self.lookahead <= 0:
            return best
        if best[2]["end"]["result"] == "unfinished" and lowest_row(best[2]) > self.danger_row:
            return best
        # The board is near the cannon: look one turn further for the few best aims, as a player
        # would before taking the shot that looks best now.
        top = [o for o in opts if o[2]["end"]["result"] != "lost"][: self.lookahead]
        if not top:
            return best
        scored = []
        for rank, o in enumerate(top):
            if o[2]["end"]["result"] == "won":
                return o
            nxt = self.options(prefix + [o[1]])
            scored.append(((nxt[0][0] if nxt else (-1,)), -rank, o))
        scored.sort(key=lambda x: (x[0], x[1]), reverse=True)
        return scored[0][2]

    def play(self, max_turns, log=None, stuck_after=8):
        aims, best = [], None
        same, last_board = 0, None
        closest = 99
        for k in range(1, max_turns + 1):
            choice = self.choose(aims)
            if choice is None:
                break
            _, aim, best = choice
            aims.append(aim)
            t = best["turn"]
            closest = min(closest, lowest_row(best))
            if log:
                log(f"  {self.level} turn {k}: aim {fmt_aim(aim)} -> {best['end']['result']} score {t['score']}"
                    f" bricks {len(t['bricks'])} lowest {lowest_row(best)}")
            if best["end"]["result"] != "unfinished":
                break
            # A board that no aim changes any more (what is left cannot be reached) will not be won.
            board = json.dumps(t["bricks"])
            same = same + 1 if board == last_board else 0
            last_board = board
            if same >= stuck_after:
                break
        end = best["end"] if best else {"result": "unfinished", "turns": 0, "score": 0, "stars": 0}
        return {
            "level": self.level,
            "seed": self.seed,
            "result": end["result"],
            "won": end["result"] == "won",
            "turns": end["turns"],
            "score": end.get("score", 0),
            "stars": end.get("stars", 0),
            "closest": closest,
            "aims": aims,
        }


def level_file(level):
    if level == "challenge":
        return None
    return os.path.join(ROOT, "assets", "Levels", level + ".json") if level.isdigit() else level


def blocked_columns(level):
    """Columns where iron in the top row (or above it) keeps every later entry from ever arriving."""
    path = level_file(level)
    if not path or not os.path.exists(path):
        return []
    with open(path) as f:
        data = json.load(f)
    top = data.get("height", 8) - 1
    bricks = data.get("bricks", [])
    out = []
    for b in bricks:
        if b.get("type") == IRON and b["y"] >= top:
            waiting = [e for e in bricks if e["x"] == b["x"] and e["y"] > b["y"]]
            if waiting:
                out.append((b["x"], b["y"], len(waiting)))
    return out


def write_solutions(path, data):
    """One level a line, so a changed game shows as one changed line."""
    def num(x):
        return int(x) if float(x).is_integer() else x
    order = sorted(data, key=lambda k: (not k.isdigit(), k.zfill(4)))
    lines = []
    for k in order:
        g = dict(data[k], aims=[num(x) for x in data[k]["aims"]])
        lines.append(f" {json.dumps(k)}: {json.dumps(g)}")
    with open(path, "w") as f:
        f.write("{\n" + ",\n".join(lines) + "\n}\n")


def main(argv):
    ap = argparse.ArgumentParser(
        prog="levelbot.py",
        description="Check that levels can be won: a greedy player tries every candidate aim each turn "
        "through the headless simulator and keeps the best.",
        epilog="Exit status: 0 every level won, 1 some level not won, 2 bad arguments or simulator failure.")
    ap.add_argument("levels", nargs="*", help="main level numbers, level JSON files, or 'challenge'")
    ap.add_argument("--all", action="store_true", help="the ten main levels and the challenge run")
    ap.add_argument("--bin", default=os.path.join(ROOT, "build", "brickball"), help="the game binary")
    ap.add_argument("--seed", type=int, default=1, help="simulator seed (default 1)")
    ap.add_argument("--max-turns", type=int, default=40, help="give up after this many turns (default 40)")
    ap.add_argument("--step", type=float, default=7.5, help="degrees between candidate aims (default 7.5)")
    ap.add_argument("--range", type=float, default=75, dest="span",
                    help="candidates go from -RANGE to RANGE degrees (default 75)")
    ap.add_argument("--jobs", type=int, default=MAX_JOBS, help=f"simulators at once (1 to {MAX_JOBS})")
    ap.add_argument("--lookahead", type=int, default=4, metavar="M",
                    help="near the cannon, look a turn further for the M best aims (0: never; default 4)")
    ap.add_argument("--json", action="store_true", help="print one JSON object per level")
    ap.add_argument("--write", metavar="FILE", help="merge the winning games into this solutions file")
    ap.add_argument("-v", "--verbose", action="store_true", help="print every chosen turn on stderr")
    a = ap.parse_args(argv)

    levels = list(a.levels)
    if a.all:
        levels = [str(i) for i in range(1, 11)] + ["challenge"] + levels
    if not levels:
        ap.error("give levels to check, or --all")
    if not os.access(a.bin, os.X_OK):
        ap.error(f"no game binary at {a.bin} (build first, or give --bin)")
    if a.step <= 0 or not 0 < a.span <= 90 or a.max_turns < 1:
        ap.error("--step must be positive, --range within 0..90, --max-turns at least 1")
    jobs = max(1, min(MAX_JOBS, a.jobs))

    n = int(round(a.span / a.step))
    candidates = sorted({round(i * a.step, 3) for i in range(-n, n + 1) if abs(i * a.step) <= a.span + 1e-9})
    log = (lambda s: print(s, file=sys.stderr, flush=True)) if a.verbose else None

    reports = []
    try:
        with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
            for level in levels:
                t0 = time.monotonic()
                for x, y, n in blocked_columns(level):
                    print(f"{level}: iron at {x},{y} holds back the {n} entries above it for good", file=sys.stderr)
                player = Player(a.bin, level, a.seed, candidates, pool, lookahead=a.lookahead)
                rep = player.play(a.max_turns, log)
                rep["seconds"] = round(time.monotonic() - t0, 1)
                reports.append(rep)
                if a.json:
                    print(json.dumps(rep), flush=True)
                else:
                    if rep["won"]:
                        verdict = "winnable"
                    elif rep["result"] == "lost":
                        verdict = f"NOT won: lost at turn {rep['turns']}"
                    else:
                        verdict = f"NOT won within {a.max_turns} turns"
                    print(f"{level}: {verdict}; turns {rep['turns']}, stars {rep['stars']}, score {rep['score']},"
                          f" closest row {rep['closest']}, seed {rep['seed']}, {rep['seconds']} s\n  aims {' '.join(fmt_aim(x) for x in rep['aims'])}",
                          flush=True)
    except SimError as e:
        print(f"levelbot: {e}", file=sys.stderr)
        return 2

    if a.write:
        data = {}
        if os.path.exists(a.write):
            with open(a.write) as f:
                data = json.load(f)
        for rep in reports:
            if rep["won"]:
                data[rep["level"]] = {"seed": rep["seed"], "turns": rep["turns"], "stars": rep["stars"],
                                      "aims": rep["aims"]}
        write_solutions(a.write, data)
    return 0 if all(r["won"] for r in reports) else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
