#!/usr/bin/env python3
"""Plays levels through the headless simulator the way a careful player would, to check they can be won.

Each level is one simulator run that reads its steps on standard input (`sim --stdin`). For every turn
the bot tries each candidate aim from the board as it stands (`try`: each in a copy of the game, which
prints what a fresh run of the whole aim list would) and commits the one with the best outcome (`aim`):
a won game, then most goal progress, then score, then fewest bricks left, then least life left; a lost
game is the worst outcome. When the board comes near the cannon it looks one turn further for the few
best aims. A volley that never comes home, not even at the recall button, is no aim a player would
keep. It stops at a win, at a loss no aim avoids, at a board no aim changes any more, or after
--max-turns turns. A level costs in proportion to its turns.

With --json each level's object also tells how much room every turn left (`margin`, one entry a turn):
of the candidate aims that played a volley (`aims`), how many won at once (`won`), did not lose
(`alive`), and won or kept every moving brick above the danger row (`safe`); `min_alive` and `min_safe`
are the smallest over the turns.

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
import json
import os
import re
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
MAX_JOBS = 64
DEFAULT_JOBS = 4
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


class Session:
    """One game in a simulator that reads its steps on standard input (`sim --stdin`): aims are
    committed one at a time, and candidate aim lists are tried from the board as it stands, each in a
    copy of the game, so no turn is ever replayed from the start."""

    def __init__(self, binary, level, seed, jobs):
        self.cmd = [binary, "sim", *sim_args(level), "--seed", str(seed), "--stdin", "--jobs", str(jobs)]
        self.level = level
        self.proc = subprocess.Popen(self.cmd, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=subprocess.PIPE, text=True, bufsize=1)
        self.starts, self.turns, self.last_turn = 0, 0, None
        self.aims = []  # the aims committed so far
        self._take(self._until_ready())

    def _fail(self, what):
        self.proc.kill()
        err = self.proc.stderr.read().strip()
        self.proc.wait()
        raise SimError(f"{' '.join(self.cmd[:6])} ...: {what}: {err or 'exit ' + str(self.proc.returncode)}")

    def _until_ready(self):
        lines = []
        while True:
            line = self.proc.stdout.readline()
            if not line:
                self._fail("the simulator stopped")
            ev = json.loads(line)
            if ev.get("event") == "ready":
                return lines
            lines.append(ev)

    def _take(self, events):
        for ev in events:
            if ev.get("event") == "start":
                self.starts += 1
            elif ev.get("event") == "turn":
                self.turns += 1
                self.last_turn = ev

    def _send(self, text):
        try:
            self.proc.stdin.write(text + "\n")
            self.proc.stdin.flush()
        except BrokenPipeError:
            self._fail("the simulator stopped")

    def commit(self, aim):
        self._send("aim " + fmt_aim(aim))
        self._take(self._until_ready())
        self.aims.append(aim)

    def tries(self, lists):
        """The game after each list of aims from here: None for a list with a volley that never came
        home, not even at the recall button."""
        out = []
        for i in range(0, len(lists), 64):  # at most 64 lists a try
            chunk = lists[i:i + 64]
            self._send("try " + " ".join(",".join(fmt_aim(a) for a in l) for l in chunk))
            events = self._until_ready()
            j = 0
            while j < len(events):
                head = events[j]
                body = events[j + 1:j + 1 + head["lines"]]
                j += 1 + head["lines"]
                if head["stuck"]:
                    out.append(None)
                    continue
                turns = [e for e in body if e.get("event") == "turn"]
                end = body[-1] if body and body[-1].get("event") == "end" else None
                if end is None:
                    raise SimError(f"no end line from the simulator for {self.level}")
                out.append({"starts": self.starts + sum(e.get("event") == "start" for e in body),
                            "turn": turns[-1] if turns else self.last_turn, "end": end,
                            "turns": self.turns + len(turns)})
            if len(out) != i + len(chunk):
                raise SimError(f"{len(out) - i} try reports for {len(chunk)} aim lists from the simulator")
        return out

    def close(self):
        if self.proc.poll() is None:
            try:
                self.proc.stdin.write("end\n")
                self.proc.stdin.close()
            except BrokenPipeError:
                pass
            self.proc.stdout.read()
            self.proc.wait()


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
    def __init__(self, session, seed, candidates, lookahead=4, danger_row=2):
        self.session, self.level, self.seed = session, session.level, seed
        self.candidates = candidates
        self.lookahead, self.danger_row = lookahead, danger_row
        self.cache = {}

    def options(self, prefix):
        """Every candidate aim after `prefix` (the committed aims, perhaps and one more), best first:
        (key, aim, result)."""
        k = len(prefix) + 1
        done = self.session.aims
        assert prefix[:len(done)] == done
        extra = prefix[len(done):]
        todo = [c for c in self.candidates if tuple(prefix + [c]) not in self.cache]
        for c, r in zip(todo, self.session.tries([extra + [c] for c in todo]) if todo else []):
            self.cache[tuple(prefix + [c])] = r
        out = []
        for c in self.candidates:
            r = self.cache[tuple(prefix + [c])]
            if r is not None and r["turns"] == k:  # an aim that did not fire plays no turn
                out.append((outcome_key(r), c, r))
        # Ties go to the aim nearest straight up, then to the left one.
        out.sort(key=lambda x: (x[0], -abs(x[1]), -x[1]), reverse=True)
        return out

    def margin(self, opts):
        """How much room the turn left: of the candidate aims that played a turn, how many won at
        once, did not lose, and won or kept every moving brick above the danger row."""
        results = [o[2] for o in opts]
        won = sum(r["end"]["result"] == "won" for r in results)
        alive = sum(r["end"]["result"] != "lost" for r in results)
        safe = sum(r["end"]["result"] == "won" or (r["end"]["result"] == "unfinished"
                                                  and lowest_row(r) > self.danger_row) for r in results)
        return {"aims": len(results), "won": won, "alive": alive, "safe": safe}

    def choose(self, prefix):
        opts = self.options(prefix)
        self.last_margin = self.margin(opts)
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
        aims, best, margins = [], None, []
        same, last_board = 0, None
        closest = 99
        for k in range(1, max_turns + 1):
            choice = self.choose(aims)
            if choice is None:
                break
            _, aim, best = choice
            margins.append(dict(turn=k, **self.last_margin))
            aims.append(aim)
            self.session.commit(aim)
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
            "margin": margins,
            "min_alive": min((m["alive"] for m in margins), default=0),
            "min_safe": min((m["safe"] for m in margins), default=0),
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


def level_order(name):
    """Main levels by number, then the rest by name with their numbers in order (BonusLevels/2 before 10)."""
    return (not name.isdigit(), [int(t) if t.isdigit() else t for t in re.split(r"(\d+)", name)])


def write_solutions(path, data):
    """One level a line, so a changed game shows as one changed line."""
    def num(x):
        return int(x) if float(x).is_integer() else x
    order = sorted(data, key=level_order)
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
    ap.add_argument("--all", action="store_true", help="every shipped main level and the challenge run")
    ap.add_argument("--bin", default=os.path.join(ROOT, "build", "brickball"), help="the game binary")
    ap.add_argument("--seed", type=int, default=1, help="simulator seed (default 1)")
    ap.add_argument("--max-turns", type=int, default=40, help="give up after this many turns (default 40)")
    ap.add_argument("--step", type=float, default=7.5, help="degrees between candidate aims (default 7.5)")
    ap.add_argument("--range", type=float, default=75, dest="span",
                    help="candidates go from -RANGE to RANGE degrees (default 75)")
    ap.add_argument("--jobs", type=int, default=DEFAULT_JOBS,
                    help=f"copies of the game the simulator plays at once (1 to {MAX_JOBS}; default 4)")
    ap.add_argument("--lookahead", type=int, default=4, metavar="M",
                    help="near the cannon, look a turn further for the M best aims (0: never; default 4)")
    ap.add_argument("--json", action="store_true", help="print one JSON object per level")
    ap.add_argument("--write", metavar="FILE", help="merge the winning games into this solutions file")
    ap.add_argument("-v", "--verbose", action="store_true", help="print every chosen turn on stderr")
    a = ap.parse_args(argv)

    levels = list(a.levels)
    if a.all:
        shipped = 0
        while os.path.isfile(os.path.join(ROOT, "assets", "Levels", f"{shipped + 1}.json")):
            shipped += 1
        levels = [str(i) for i in range(1, shipped + 1)] + ["challenge"] + levels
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
        for level in levels:
            t0 = time.monotonic()
            for x, y, n in blocked_columns(level):
                print(f"{level}: iron at {x},{y} holds back the {n} entries above it for good", file=sys.stderr)
            session = Session(a.bin, level, a.seed, jobs)
            try:
                rep = Player(session, a.seed, candidates, lookahead=a.lookahead).play(a.max_turns, log)
            finally:
                session.close()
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
