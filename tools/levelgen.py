#!/usr/bin/env python3
"""Generates levels from the design table (tools/levels/design.csv) and proves each one with the level bot.

Every level is built from the table's row and a seed by our own random source (the same seed and
table always give the same bytes), written in the game's level format, and then checked through the
headless simulator:

  - it loads (`brickball sim --level FILE`);
  - it is no walk-over: a level that every fixed aim (the same angle every turn) and every random
    player wins is refused ("any aim wins");
  - it is fair: tools/levelbot.py must win it on every check seed, and a player less careful than the
    bot (coarser aims, no look-ahead) must win it too, and no turn of the bot's game may leave a single
    candidate aim that keeps the game alive (the bot's margin) ("only a perfect aim wins");
  - no two levels are the same board, mirror images included.

A refused candidate is built again with the next attempt's seed, its zombies' life scaled towards the
row's difficulty target; of the candidates that pass, the first within reach of the target is kept,
else the nearest. Bonus levels must be won by the bot and are never refused for being easy.

Hand-made levels (HAND/Levels/N.json, HAND/BonusLevels/N.json) take the place of generated ones and
go through the same checks; a hand-made level that fails them stops the run.

Output: OUT/Levels/N.json, OUT/BonusLevels/N.json and OUT/checks.json (what each check measured; read by
tools/difficulty_report.py).

  tools/levelgen.py --levels 1-60 --bonus 1-5 --out /tmp/levels
  tools/levelgen.py --levels 1-12 --no-check --out /tmp/quick     # files only, no simulator

Exit status: 0 all levels written and passed, 1 a level could not be made to pass (or a hand-made one
failed, or two were the same board), 2 bad arguments or a simulator that failed.
"""
import argparse
import concurrent.futures
import csv
import hashlib
import json
import os
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DESIGN = os.path.join(ROOT, "tools", "levels", "design.csv")
LEVELBOT = os.path.join(ROOT, "tools", "levelbot.py")
ROWS_BY_WIDTH = {7: 8, 9: 11, 11: 14}
GOAL_KINDS = {"1", "5", "15", "16", "18", "31", "32", "33", "1+g", "1+b", "1+c"}
MAX_ATTEMPTS = 8
ROUNDS = 3  # a level none of whose eight candidates passed gets eight more, twice at most
TOLERANCE = 0.08
STILL = {3, 9, 14, 49, 52, 81}  # iron, nails and the holders never step down
FIXED_AIMS = [-60, -30, 0, 30, 60]
RANDOM_PLAYERS = 10
PLAYER_TURNS = 60
BOT_SEEDS = [1, 2]
BOT_MAX_TURNS = 40
MASK = (1 << 64) - 1


class SimError(Exception):
    pass


class FileRefused(Exception):
    """A table or level file that cannot be used; its message names the file."""


class Rand:
    """splitmix64: our own generator, so the levels never change with the Python version."""

    def __init__(self, *keys):
        h = hashlib.sha256("/".join(str(k) for k in keys).encode()).digest()
        self.state = int.from_bytes(h[:8], "little")

    def next(self):
        self.state = (self.state + 0x9E3779B97F4A7C15) & MASK
        z = self.state
        z = ((z ^ (z >> 30)) * 0xBF58476D1CE4E5B9) & MASK
        z = ((z ^ (z >> 27)) * 0x94D049BB133111EB) & MASK
        return z ^ (z >> 31)

    def uniform(self):
        return (self.next() >> 11) / float(1 << 53)

    def below(self, n):
        return self.next() % n

    def pick(self, seq):
        return seq[self.below(len(seq))]

    def chance(self, p):
        return self.uniform() < p

    def shuffle(self, seq):
        for i in range(len(seq) - 1, 0, -1):
            j = self.below(i + 1)
            seq[i], seq[j] = seq[j], seq[i]


# ---------------------------------------------------------------------------------------------- design

def read_design(path):
    try:
        with open(path, newline="") as f:
            rows = list(csv.DictReader(f))
    except (OSError, UnicodeError, csv.Error) as e:
        raise FileRefused(f"{path}: cannot be read: {e}")
    out = {}
    for i, r in enumerate(rows, start=2):
        try:
            for k in ("width", "goal_min", "goal_max", "rows_above", "balls", "min_turns"):
                r[k] = int(r[k])
            for k in ("difficulty", "life", "start"):
                r[k] = float(r[k])
            for k in ("colors", "kinds", "new"):
                r[k] = [x for x in r[k].split("|") if x]
        except KeyError as e:
            raise FileRefused(f"{path}: line {i}: no column {e}")
        except (TypeError, ValueError, AttributeError) as e:
            raise FileRefused(f"{path}: line {i}: {e}")
        if r["width"] not in ROWS_BY_WIDTH:
            raise FileRefused(f"{path}: line {i}: width must be 7, 9 or 11")
        out[r["id"]] = r
    return out


def parse_span(text, hi):
    """'1-60', '3,5,9-12' -> sorted numbers within 1..hi."""
    out = set()
    for part in filter(None, (text or "").split(",")):
        a, _, b = part.partition("-")
        try:
            lo, up = int(a), int(b or a)
        except ValueError:
            raise SystemExit(f"levelgen: bad level list {text!r}")
        if not 1 <= lo <= up <= hi:
            raise SystemExit(f"levelgen: levels must lie within 1..{hi}: {part!r}")
        out.update(range(lo, up + 1))
    return sorted(out)


# ---------------------------------------------------------------------------------------------- boards

def zombie(kind, x, y, life, color, rng):
    e = {"type": 1 if kind.startswith("1+") or kind == "1" else int(kind), "x": x, "y": y, "life": life, "brickColor": color}
    if kind == "1+g":
        side = rng.pick(["Top", "Left", "Right", "Top", "Bottom"])
        e["interfaceEntity"] = {"$type": "NormalZombieTileInfo", "zombieActionType": "GuardBar",
                                "zombieActionBaseInfo": {"$type": "GuardBarActionInfo", "type": side}}
    elif kind == "1+b":
        e["interfaceEntity"] = {"$type": "NormalZombieTileInfo", "zombieActionType": "Burrow",
                                "zombieActionBaseInfo": {"$type": "BurrowActionInfo", "initState": rng.below(2)}}
    elif kind == "1+c":
        e["interfaceEntity"] = {"$type": "NormalZombieTileInfo", "zombieActionType": "ChangeColor",
                                "zombieActionBaseInfo": {"$type": "ChangeColorAction"}}
    return e


def inner_zombie(life, color):
    return {"type": 1, "life": life, "brickColor": color}


def single(code, x, y, zlife, color, rng):
    """One cell of kind `code` (not a goal kind). Life follows what the kind is for."""
    t = int(code)
    wood = max(1, round(zlife * 0.8))
    small = max(1, round(zlife * 0.4))
    if t in (2, 80):
        e = {"type": t, "x": x, "y": y, "life": 1 if t == 80 else wood,
             "interfaceEntity": {"$type": "TriangleTileInfo", "triangleType": rng.pick(["BL", "TL", "TR", "BR"])}}
        return e
    if t in (3, 81, 4, 6, 7, 8, 10, 14, 24, 38, 41, 43, 47, 49):  # no life to wear down, or a pickup
        return {"type": t, "x": x, "y": y, "life": 1}
    if t in (19, 22, 26, 27, 28, 29, 34, 35, 12):  # exploders and bags: a few hits set them off
        return {"type": t, "x": x, "y": y, "life": small}
    if t == 42:
        return {"type": t, "x": x, "y": y, "life": 1, "brickColor": color}
    if t in (30, 37, 44):
        return {"type": t, "x": x, "y": y, "life": zlife, "brickColor": color}
    if t == 40:
        return {"type": t, "x": x, "y": y, "life": small, "subBrick": inner_zombie(zlife, color)}
    if t == 51:
        return {"type": t, "x": x, "y": y, "life": small, "brickColor": color, "subBrick": inner_zombie(zlife, "None")}
    if t == 50:
        return {"type": t, "x": x, "y": y, "life": 1, "subBrick": {"type": 1, "x": x, "y": y, "life": zlife, "brickColor": color}}
    if t == 39:
        return {"type": t, "x": x, "y": y, "life": small}
    return {"type": t, "x": x, "y": y, "life": wood}  # wood, nails, ice, wheels, crosses, moving blocks


def group(code, cells, zlife, color, rng):
    """Kinds that come several at once: returns (entries, cells used) or None when they do not fit."""
    t = int(code)
    free = sorted(cells)
    if t == 23 and len(free) >= 2:  # a portal pair: the first made is the entry, the next its exit
        a, b = free[0], free[-1]
        return [{"type": 23, "x": a[0], "y": a[1], "life": 1}, {"type": 23, "x": b[0], "y": b[1], "life": 1}], [a, b]
    if t in (45, 46):  # a key below its lock, the lock holding a zombie
        lows = [c for c in free if c[1] == free[0][1]]
        highs = [c for c in free if c[1] > free[0][1]]
        if not highs:
            return None
        k, l = rng.pick(lows), rng.pick(highs)
        return [{"type": 45, "x": k[0], "y": k[1], "life": 1, "brickColor": color},
                {"type": 46, "x": l[0], "y": l[1], "life": 1, "brickColor": color, "subBrick": inner_zombie(zlife, "None")}], [k, l]
    if t == 52:  # a belt of three in a row, the middle one carrying wood
        for (x, y) in free:
            run = [(x, y), (x + 1, y), (x + 2, y)]
            if all(c in cells for c in run):
                out = [{"type": 52, "x": c[0], "y": c[1], "life": 1} for c in run]
                out[1]["subBrick"] = {"type": 20, "x": run[1][0], "y": y, "life": max(1, round(zlife * 0.8))}
                return out, run
        return None
    if t == 11:  # a 2 x 2 big brick
        for (x, y) in free:
            block = [(x, y), (x + 1, y), (x, y + 1), (x + 1, y + 1)]
            if all(c in cells for c in block):
                return [{"type": 11, "x": x, "y": y, "life": zlife * 3, "sizeX": 2, "sizeY": 2}], block
        return None
    return None


MULTI = {"23", "45", "46", "52", "11"}
GOAL_CODES = {1, 5, 15, 16, 18, 31, 32, 33}


def goal_colors(entries):
    """The colours the goal zombies on a board give the balls (a ball takes its colour from a goal)."""
    out = set()
    for e in entries:
        while e:
            if e.get("type") in GOAL_CODES and e.get("brickColor", "None") != "None":
                out.add(e["brickColor"])
            e = e.get("subBrick")
    return out


def match_holders(entries, colors):
    """A coloured tombstone or zombie box breaks only to a ball of its colour: give each one a colour a
    goal zombie on the board has, or none, so that none is left that nothing can break."""
    have = goal_colors(entries)
    for e in entries:
        if e.get("type") in COLORED_HOLDERS and e.get("brickColor", "None") not in have | {"None"}:
            e["brickColor"] = next((c for c in colors if c in have), "None")


COLORED_HOLDERS = {40, 51}


def count_goals(entries):
    n = 0
    for e in entries:
        while e:
            n += e.get("type") in GOAL_CODES
            e = e.get("subBrick")
    return n


def build(row, seed, attempt, life_scale):
    """One candidate board for a design row."""
    rng = Rand(seed, row["id"], attempt)
    width = row["width"]
    rows = ROWS_BY_WIDTH[width]
    d = row["difficulty"]
    bonus = row["type"] == "Bonus"
    # The table says how near the cannon the bricks start; the rows above arrive later.
    bottom = max(2, round(rows * row["start"]))
    top = rows - 1 + row["rows_above"]
    cells = [(x, y) for y in range(bottom, top + 1) for x in range(width)]
    balls = row["balls"]
    # A zombie's life is a share of the balls (bonus levels' bricks give way to a small one).
    zlife = max(1, round(balls * life_scale * row["life"]))
    colors = row["colors"]
    zombie_kinds = [k for k in row["kinds"] if k in GOAL_KINDS]
    other_kinds = [k for k in row["kinds"] if k not in GOAL_KINDS]
    mirror = rng.chance(0.5) and not any(k in MULTI for k in row["new"])
    free = set(cells)
    entries = []

    def jitter(v):
        return max(1, round(v * (0.75 + 0.5 * rng.uniform())))

    def color_for():
        return rng.pick(colors)

    def take(cell):
        free.discard(cell)
        if mirror:
            free.discard((width - 1 - cell[0], cell[1]))

    def mirrored(e):
        m = json.loads(json.dumps(e))
        m["x"] = width - 1 - e["x"] - (e.get("sizeX", 1) - 1)
        if "subBrick" in m and "x" in m["subBrick"]:
            m["subBrick"]["x"] = m["x"]
        tile = m.get("interfaceEntity") or {}
        if tile.get("$type") == "TriangleTileInfo":
            tile["triangleType"] = {"BL": "BR", "BR": "BL", "TL": "TR", "TR": "TL"}[tile["triangleType"]]
        act = tile.get("zombieActionBaseInfo") or {}
        if act.get("type") in ("Left", "Right"):
            act["type"] = "Right" if act["type"] == "Left" else "Left"
        return m

    def place(e, cell):
        entries.append(e)
        take(cell)
        if mirror and cell[0] != width - 1 - cell[0]:
            entries.append(mirrored(e))

    def pool():
        half = [c for c in sorted(free) if not mirror or c[0] <= (width - 1) // 2]
        return half

    # The new kinds first, low on the board where they are met at once.
    for code in row["new"]:
        if code in GOAL_KINDS:
            continue
        if code in MULTI:
            low = [c for c in pool() if c[1] <= bottom + 2]
            got = group(code, set(low) if len(low) >= 6 else set(pool()), jitter(zlife), color_for(), rng)
            if got:
                ents, used = got
                entries.extend(ents)
                for c in used:
                    free.discard(c)
            continue
        for _ in range(2):
            low = [c for c in pool() if c[1] <= bottom + 1] or pool()
            if low:
                c = rng.pick(low)
                place(single(code, c[0], c[1], jitter(zlife), color_for(), rng), c)

    # Zombies: the goals. New zombie kinds get a share of them.
    goal = row["goal_min"] + rng.below(row["goal_max"] - row["goal_min"] + 1)
    goal = min(goal, len(cells) * 45 // 100)
    placed = count_goals(entries)
    new_zombies = [k for k in row["new"] if k in GOAL_KINDS]
    while placed < goal and pool():
        c = rng.pick(pool())
        if new_zombies and (placed < 2 or rng.chance(0.3)):
            kind = rng.pick(new_zombies)
        elif len(zombie_kinds) > 1 and rng.chance(0.25 + 0.25 * d):
            kind = rng.pick(zombie_kinds)
        else:
            kind = "1"
        if kind == "1+c" and len(colors) < 2:
            kind = "1"
        place(zombie(kind, c[0], c[1], jitter(zlife), color_for(), rng), c)
        placed += 2 if mirror and c[0] != width - 1 - c[0] else 1

    # Everything else: obstacles and helpers, the latest kinds more often.
    if other_kinds and not bonus:
        density = 0.12 + 0.22 * d
        count = round(len(cells) * density)
        weights = [(k, 1 + 2 * (i >= len(other_kinds) - 4) + (4 if k == "20" else 0)) for i, k in enumerate(other_kinds)]
        total = sum(w for _, w in weights)
        for _ in range(count):
            if not pool():
                break
            r = rng.below(total)
            for k, w in weights:
                r -= w
                if r < 0:
                    break
            if k in MULTI:
                got = group(k, set(pool()), jitter(zlife), color_for(), rng)
                if got:
                    ents, used = got
                    entries.extend(ents)
                    for c in used:
                        free.discard(c)
                continue
            c = rng.pick(pool())
            # Iron never breaks: never on the top rows, where it would hold back what waits above.
            if k in ("3", "81") and c[1] >= rows - 1:
                continue
            place(single(k, c[0], c[1], jitter(zlife), color_for(), rng), c)
    if bonus:
        # Coins to win: coin zombies and a few +balls among plain wood.
        for _ in range(round(len(cells) * 0.15)):
            if not pool():
                break
            c = rng.pick(pool())
            k = rng.pick(["15", "15", "4", "20", "6", "7"])
            if k == "15":
                place({"type": 15, "x": c[0], "y": c[1], "life": jitter(max(1, zlife // 2)), "brickColor": color_for()}, c)
            else:
                place(single(k, c[0], c[1], jitter(max(1, zlife // 2)), color_for(), rng), c)

    match_holders(entries, colors)
    entries.sort(key=lambda e: (e["y"], e["x"]))
    level = {"width": width, "height": rows, "ballNum": balls, "bricks": entries}
    return level


def level_text(level):
    return json.dumps(level, indent=1) + "\n"


def board_key(level):
    """The same board whatever the order of its entries, and its mirror image as the same board."""
    def canon(bricks):
        return json.dumps(sorted(json.dumps(b, sort_keys=True) for b in bricks))
    w = level.get("width", 0)
    bricks = level.get("bricks", [])
    flipped = []
    for b in bricks:
        m = json.loads(json.dumps(b))
        m["x"] = w - 1 - b.get("x", 0) - (max(1, b.get("sizeX", 1)) - 1)
        if isinstance(m.get("subBrick"), dict) and "x" in m["subBrick"]:
            m["subBrick"]["x"] = m["x"]
        tile = m.get("interfaceEntity") or {}
        if tile.get("$type") == "TriangleTileInfo":
            tile["triangleType"] = {"BL": "BR", "BR": "BL", "TL": "TR", "TR": "TL"}.get(tile.get("triangleType"), tile.get("triangleType"))
        act = tile.get("zombieActionBaseInfo") or {}
        if act.get("type") in ("Left", "Right"):
            act["type"] = "Right" if act["type"] == "Left" else "Left"
        flipped.append(m)
    return (w, min(canon(bricks), canon(flipped)))


def find_duplicates(levels):
    """levels: [(name, level)] -> [(name, earlier name)] for every board met before."""
    seen, out = {}, []
    for name, level in levels:
        k = board_key(level)
        if k in seen:
            out.append((name, seen[k]))
        else:
            seen[k] = name
    return out


# ---------------------------------------------------------------------------------------------- checks

def sim_game(binary, path, seed, aims):
    """(result, closest): how the game ended and the lowest row a moving brick reached in it."""
    cmd = [binary, "sim", "--level", path, "--seed", str(seed), "--turns", str(len(aims))]
    for a in aims:
        cmd += ["--aim", f"{a:g}"]
    try:
        p = subprocess.run(cmd, capture_output=True, text=True, timeout=120)
    except subprocess.TimeoutExpired:
        return "stuck", 0
    if p.returncode != 0:
        raise SimError(f"{path}: the simulator refused it (exit {p.returncode}): {p.stderr.strip()}")
    result, closest = "unfinished", 99
    for line in p.stdout.splitlines():
        ev = json.loads(line)
        if ev.get("event") in ("start", "turn"):
            rows = [b["y"] for b in ev.get("bricks", []) if b["type"] not in STILL]
            closest = min([closest] + rows)
        elif ev.get("event") == "end":
            result = ev.get("result", "unfinished")
    return result, (0 if result == "lost" else closest)


def bot(binary, path, seed, extra=()):
    cmd = [sys.executable, LEVELBOT, "--json", "--bin", binary, "--seed", str(seed),
           "--max-turns", str(BOT_MAX_TURNS), *extra, path]
    p = subprocess.run(cmd, capture_output=True, text=True)
    if p.returncode not in (0, 1):
        raise SimError(f"{path}: the level bot failed (exit {p.returncode}): {p.stderr.strip()[-300:]}")
    for line in p.stdout.splitlines():
        if line.startswith("{"):
            return json.loads(line)
    raise SimError(f"{path}: the level bot printed no result")


def margin_of(rep):
    """The fewest candidate aims that kept the game alive on a turn of the bot's game, or None when the
    bot did not say (its margin: one entry a turn, each counting the aims that win, stay alive, stay safe)."""
    turns = rep.get("margin")
    if not isinstance(turns, list):
        return None
    alive = [t["alive"] for t in turns if isinstance(t, dict) and isinstance(t.get("alive"), int)]
    return min(alive) if alive else None


def check(binary, path, row, seed):
    """Plays a candidate every way the rules ask. Returns the measures and a verdict ("" = passes)."""
    bonus = row["type"] == "Bonus"
    rows = ROWS_BY_WIDTH[row["width"]]
    m = {"fixed_wins": 0, "random_wins": 0}
    sim_game(binary, path, seed, [])  # loads at all
    pressure = []
    for a in FIXED_AIMS:
        result, closest = sim_game(binary, path, seed, [a] * PLAYER_TURNS)
        m["fixed_wins"] += result == "won"
        pressure.append(1 - min(closest, rows - 1) / (rows - 1))
    rng = Rand(seed, row["id"], "players")
    for _ in range(RANDOM_PLAYERS):
        aims = [round(rng.uniform() * 150 - 75, 1) for _ in range(PLAYER_TURNS)]
        result, closest = sim_game(binary, path, seed, aims)
        m["random_wins"] += result == "won"
        pressure.append(1 - min(closest, rows - 1) / (rows - 1))
    fixed_rate = m["fixed_wins"] / len(FIXED_AIMS)
    random_rate = m["random_wins"] / RANDOM_PLAYERS
    m["fixed_rate"], m["random_rate"] = fixed_rate, random_rate
    m["pressure"] = round(sum(pressure) / len(pressure), 4)
    verdict = ""
    if not bonus and fixed_rate == 1 and random_rate == 1:
        verdict = "easy: any aim wins"
    reps = []
    if not verdict:
        for s in BOT_SEEDS[: 1 if bonus else len(BOT_SEEDS)]:
            rep = bot(binary, path, s)
            reps.append(rep)
            if not rep["won"]:
                verdict = f"hard: the bot did not win it (seed {s}, {rep['result']} after {rep['turns']} turns)"
                break
    if reps:
        m["bot_turns"] = max(r["turns"] for r in reps)
        m["bot_closest"] = min(r["closest"] for r in reps)
        m["bot_stars"] = min(r["stars"] for r in reps)
        m["aims"] = reps[0]["aims"]
    if not verdict and reps and m["bot_turns"] < row["min_turns"]:
        turns = m["bot_turns"]
        verdict = f"easy: the bot won it in {turns} turn{'' if turns == 1 else 's'}, under {row['min_turns']}"
    margin = margin_of(reps[0]) if reps else None
    if margin is not None:
        m["margin_min"] = margin
    if not verdict and not bonus:
        coarse = bot(binary, path, BOT_SEEDS[0], ["--step", "15", "--lookahead", "0"])
        m["coarse_won"] = coarse["won"]
        if not coarse["won"]:
            verdict = "hard: only a perfect aim wins (a less careful player loses)"
        elif margin is not None and margin <= 1:
            verdict = "hard: only a perfect aim wins (one aim alone kept the game alive on a turn)"
    m["difficulty"] = measure(m, rows)
    return m, verdict


def measure(m, rows):
    """0 (anyone wins at once, the bricks stay far) to 1 (only the best aims win, late, with the bricks at the cannon).

    The share of plain players (fixed aims and random ones) who lose, how close the bricks came to the
    cannon in their games and in the bot's, how many volleys the bot needed, and whether a less careful
    player than the bot loses.
    """
    players = len(FIXED_AIMS) + RANDOM_PLAYERS
    d = 0.3 * (1 - (m["fixed_wins"] + m["random_wins"]) / players) + 0.2 * m["pressure"]
    if "bot_closest" in m:
        d += 0.15 * max(0.0, min(1.0, 1 - m["bot_closest"] / (rows - 1)))
        d += 0.15 * max(0.0, min(1.0, (m["bot_turns"] - 1) / 12))
    else:
        d += 0.3
    if "coarse_won" in m:
        d += 0.0 if m["coarse_won"] else 0.2
    return round(d, 4)


# ---------------------------------------------------------------------------------------------- driver

def target_path(out, name):
    kind, n = name[0], name[1:]
    return os.path.join(out, "Levels" if kind == "L" else "BonusLevels", n + ".json")


def load_json(path):
    try:
        with open(path, "rb") as f:
            data = json.loads(f.read(8 << 20).decode("utf-8"))
    except (OSError, UnicodeError, ValueError) as e:
        raise FileRefused(f"{path}: not a level file: {e}")
    if not isinstance(data, dict) or not isinstance(data.get("bricks"), list):
        raise FileRefused(f"{path}: not a level file: no list of bricks")
    return data


def hand_level(hand, name):
    if not hand:
        return None
    p = target_path(hand, name)
    if not os.path.lexists(p):
        return None
    if not os.path.isfile(p):
        raise FileRefused(f"{p}: not a regular file")
    return load_json(p)


def make_level(name, row, args, start_attempt=0):
    """(level, measures, note). Writes the kept candidate to its file."""
    path = target_path(args.out, name)
    hand = hand_level(args.hand, name)
    if hand is not None:
        with open(path, "w") as f:
            f.write(level_text(hand))
        if args.no_check:
            return hand, {"hand": True}, ""
        m, verdict = check(args.bin, target_path(args.hand, name), row, args.seed)
        m["hand"] = True
        return hand, m, verdict and f"hand-made level refused: {verdict}"
    scale, kept = 1.0, None
    tried = []
    for attempt in range(start_attempt, start_attempt + MAX_ATTEMPTS * ROUNDS):
        if attempt - start_attempt >= MAX_ATTEMPTS and kept is not None:
            break
        level = build(row, args.seed, attempt, scale)
        if args.no_check:
            with open(path, "w") as f:
                f.write(level_text(level))
            return level, {"attempt": attempt}, ""
        with open(path, "w") as f:
            f.write(level_text(level))
        m, verdict = check(args.bin, path, row, args.seed)
        m["attempt"], m["life_scale"] = attempt, round(scale, 4)
        tried.append((attempt, verdict or "passed", m["difficulty"]))
        gap = row["difficulty"] - m["difficulty"]
        if not verdict:
            if kept is None or abs(gap) < abs(row["difficulty"] - kept[1]["difficulty"]):
                kept = (level, m)
            if abs(gap) <= TOLERANCE:
                break
        # Steer the next candidate: easier when refused as hard or above the target, harder otherwise.
        harder = verdict.startswith("easy") or (not verdict and gap > 0)
        scale = scale * 1.4 if harder else scale / 1.4
    if kept is None:
        return None, {"tried": tried}, "no candidate passed: " + "; ".join(f"#{a} {v}" for a, v, _ in tried)
    level, m = kept
    m["tried"] = tried
    with open(path, "w") as f:
        f.write(level_text(level))
    return level, m, ""


def main(argv):
    ap = argparse.ArgumentParser(prog="levelgen.py", description="Generate levels from the design table and "
                                 "prove them with the level bot.")
    ap.add_argument("--design", default=DESIGN, help="the design table (default tools/levels/design.csv)")
    ap.add_argument("--seed", type=int, default=1, help="generator seed (default 1)")
    ap.add_argument("--levels", default="", help="main levels, e.g. 1-60 or 3,5,9-12")
    ap.add_argument("--bonus", default="", help="bonus levels, e.g. 1-5")
    ap.add_argument("--out", required=True, help="folder for Levels/, BonusLevels/ and checks.json")
    ap.add_argument("--hand", help="folder of hand-made levels (Levels/N.json, BonusLevels/N.json) to use instead")
    ap.add_argument("--bin", default=os.path.join(ROOT, "build", "brickball"), help="the game binary")
    ap.add_argument("--jobs", type=int, default=3, help="levels checked at once (1 to 4; each runs the bot's own 4)")
    ap.add_argument("--against", action="append", metavar="DIR",
                    help="level files (DIR/*.json) no level may repeat (default: assets/ChallengeLevels)")
    ap.add_argument("--no-check", action="store_true", help="write the files only; no simulator runs")
    ap.add_argument("-v", "--verbose", action="store_true", help="a line per level on stderr")
    args = ap.parse_args(argv)
    if args.seed < 0:
        ap.error("--seed must be 0 or more")
    try:
        design = read_design(args.design)
    except FileRefused as e:
        print(f"levelgen: {e}", file=sys.stderr)
        return 2
    names = [f"L{n}" for n in parse_span(args.levels, 450)] + [f"B{n}" for n in parse_span(args.bonus, 45)]
    if not names:
        ap.error("give --levels and/or --bonus")
    missing = [n for n in names if n not in design]
    if missing:
        ap.error(f"the design table has no row for {', '.join(missing)}")
    if not args.no_check and not os.access(args.bin, os.X_OK):
        ap.error(f"no game binary at {args.bin} (build first, or give --bin)")
    os.makedirs(os.path.join(args.out, "Levels"), exist_ok=True)
    os.makedirs(os.path.join(args.out, "BonusLevels"), exist_ok=True)
    jobs = max(1, min(4, args.jobs))
    others = []
    for folder in args.against if args.against is not None else [os.path.join(ROOT, "assets", "ChallengeLevels")]:
        if not os.path.isdir(folder):
            print(f"levelgen: {folder}: not a folder", file=sys.stderr)
            return 2
        for fn in sorted(os.listdir(folder)):
            path = os.path.join(folder, fn)
            if fn.endswith(".json") and os.path.isfile(path):
                try:
                    others.append(("@" + os.path.relpath(path, ROOT), load_json(path)))
                except FileRefused as e:
                    print(f"levelgen: {e}", file=sys.stderr)
                    return 2

    results, failures = {}, []

    def run(name, start=0):
        level, m, note = make_level(name, design[name], args, start)
        if args.verbose:
            print(f"{name}: {note or 'ok'} difficulty {m.get('difficulty')} target {design[name]['difficulty']}"
                  f" {m.get('tried', '')}", file=sys.stderr, flush=True)
        return name, level, m, note

    try:
        with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
            for name, level, m, note in pool.map(run, names):
                results[name] = (level, m)
                if note:
                    failures.append(f"{name}: {note}")
            # Same boards: the later level is built again from its next attempts (in order, so the
            # outcome never depends on which check finished first).
            for _ in range(3):
                dups = [d for d in find_duplicates(others + [(n, results[n][0]) for n in names if results[n][0] is not None])
                        if not d[0].startswith("@")]
                if not dups:
                    break
                for name, earlier in dups:
                    if results[name][1].get("hand"):
                        failures.append(f"{name}: hand-made level is the same board as {earlier}")
                        results[name] = (None, results[name][1])
                        continue
                    nxt = results[name][1].get("attempt", 0) + MAX_ATTEMPTS
                    _, level, m, note = run(name, nxt)
                    results[name] = (level, m)
                    if note:
                        failures.append(f"{name}: {note}")
            for name, earlier in find_duplicates(others + [(n, results[n][0]) for n in names if results[n][0] is not None]):
                if not name.startswith("@"):
                    failures.append(f"{name}: the same board as {earlier}")
    except (SimError, FileRefused) as e:
        print(f"levelgen: {e}", file=sys.stderr)
        return 2

    record = {}
    for name in names:
        level, m = results[name]
        row = design[name]
        record[name] = dict(m, target=row["difficulty"], type=row["type"], width=row["width"],
                            file=os.path.relpath(target_path(args.out, name), args.out) if level else None)
    with open(os.path.join(args.out, "checks.json"), "w") as f:
        json.dump({"seed": args.seed, "checked": not args.no_check, "levels": record}, f, indent=1, sort_keys=True)
        f.write("\n")
    for line in failures:
        print(f"levelgen: {line}", file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
