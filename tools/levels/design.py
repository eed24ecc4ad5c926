#!/usr/bin/env python3
"""Writes the level design table, tools/levels/design.csv: one row per main level 1..450 and bonus level 1..45.

The table is what tools/levelgen.py builds from; edit the rules here and run this again (the CSV is
kept in the repo so a change to it shows in review). Columns:

  id         "L<n>" for main level n, "B<n>" for bonus level n (played before main level 10n + 1)
  type       Main, Special (5, 15, 25, ...) or Bonus
  width      board columns: 7, 9 or 11
  colors     zombie colours in play, in the order they arrive: Green before level 32, then Red, Blue,
             Yellow, Purple ('|' between them)
  kinds      brick kinds allowed (codes as in level files; N+g, N+b, N+c are zombies with the guard-bar,
             burrow and colour-change actions)
  new        kinds this level brings for the first time (each of them on at least one cell)
  guide      the brick guide that opens before this level ("" for none), in the guides' own order
  prop       the prop whose button opens on this level (from assets/CSV/PropModel.csv)
  goal_min, goal_max   how many zombies (goal bricks) the level holds
  rows_above rows of bricks above the visible board at the start (they arrive as the board steps down)
  balls      the cannon's balls at the start
  difficulty target of the difficulty measure, 0 (anyone wins) to 1 (only the best aims win, barely)
  life       a zombie's life as a share of the cannon's balls, before the generator's own scaling
  start      the lowest row of bricks at the start, as a share of the board's rows (the rows below it
             are the steps the board has left before it reaches the cannon)
  min_turns  the fewest volleys the level bot may need: a level cleared in fewer is too easy (one
             volley on the first levels, more as the game goes on, one more on special levels)
"""
import csv
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))

# Kinds in the order the game meets them. A kind with a brick guide comes on a level where that guide
# is the only one due, so it really opens there; unguided kinds fill the levels between. Positions 1, 3,
# 4, 7 and 8 of a ten are the easy ones, where something new is learnt without pressure.
INTRODUCTIONS = [
    (1, ["1", "20"], ""),            # zombies and wood; level 1 teaches the aim
    (2, ["4"], ""),                  # +balls
    (3, ["2"], ""),                  # triangles
    (4, ["3"], ""),                  # iron
    (7, ["6", "7"], "laser"),
    (9, ["9"], ""),                  # nails
    (11, ["19"], "bomb"),
    (13, ["8"], ""),                 # the cross laser: its guide has been seen
    (14, ["10"], "scattering"),
    (17, ["15"], ""),                # coin zombies
    (19, ["36"], ""),                # double ice (its one-time hint)
    (21, ["22"], "lightning"),
    (23, ["5"], "bomb_monster"),     # bomb zombies
    (24, ["80"], ""),                # iron triangles (their one-time hint)
    (27, ["34"], "ice_bomb"),
    (29, ["18"], "ghost"),
    (31, ["1+g"], "shield_monster"),
    (34, ["25"], "cross_rotating_brick"),
    (37, ["21"], ""),                # the wheel
    (38, ["26", "27", "28"], "firecracker"),
    (41, ["11"], ""),                # big bricks
    (43, ["81"], ""),                # iron boxes
    (44, ["29"], "air_craft"),
    (47, ["16"], ""),                # shield monsters: their guide came with the guard bars
    (48, ["1+b"], "miners_monster"),
    (51, ["32"], ""),                # miner monsters: their guide came with the miners
    (53, ["40"], "zombie_box"),
    (54, ["43"], "gear"),
    (57, ["1+c"], "change_color_zombie"),
    (58, ["38"], ""),                # sponges
    (61, ["23"], ""),                # portals
    (63, ["35"], ""),                # bullet bags
    (64, ["33"], "jump_monster"),
    (67, ["42"], ""),                # dyes
    (68, ["51"], ""),                # tombstones
    (71, ["41"], ""),                # springs
    (73, ["12"], ""),                # healers
    (74, ["30"], ""),                # treasure monsters
    (77, ["45", "46"], ""),          # keys and locks
    (78, ["37"], ""),                # pharaohs
    (81, ["39"], ""),                # prop boxes
    (83, ["24"], ""),                # rotating cannons
    (84, ["14"], ""),                # holes
    (87, ["47"], ""),                # question marks
    (88, ["48"], ""),                # moving blocks
    (91, ["49"], ""),                # sinks
    (93, ["44"], ""),                # summoning tombstones
    (94, ["50"], ""),                # magic blocks
    (97, ["31"], ""),                # throwers: the bomb zombies' guide has been seen
    (98, ["52"], ""),                # conveyors
]
COLOR_GUIDE_LEVEL = 32
EASED_FROM = 100  # the levels after this one hold their rows above and goals (see main_rows)
RETUNED_FROM = 198  # from here on the life, the start row and the rise of the target (see main_rows)
COLORS = ["Green", "Red", "Blue", "Yellow", "Purple"]
# Bonus levels: coins to win and nothing that can go wrong (the game never lets a bonus level be lost).
BONUS_KINDS = ["1", "15", "20", "4", "6", "7", "8", "19"]

# Within a ten: the first levels give slack, 5 is the special level's step up, 6 is the rest after it.
TEN_SHAPE = {1: -0.10, 2: -0.06, 3: -0.03, 4: 0.01, 5: 0.12, 6: -0.08, 7: -0.04, 8: 0.0, 9: 0.03, 0: 0.05}


def prop_unlocks():
    out = {}
    with open(os.path.join(ROOT, "assets", "CSV", "PropModel.csv")) as f:
        lines = [l for l in f if not l.startswith("#")]
    for row in csv.DictReader(lines):
        if row["name"] != "iron":  # iron has no button: nothing opens
            out[int(row["unlockLevel"])] = row["name"]
    return out


def color_count(level):
    if level < COLOR_GUIDE_LEVEL:
        return 1
    if level < 60:
        return 2
    if level < 120:
        return 3
    if level < 220:
        return 4
    return 5


def width_of(level):
    if level <= 40:
        return 7
    if level <= 120:
        return 9 if (level // 10) % 2 == 0 else 7
    return 11 if (level // 10) % 2 == 0 else 9


def target(level):
    # The measure cannot go below about 0.1: even a walk-over leaves the bricks some rows from the cannon,
    # nor much above 0.8 on a level a less careful player still wins, so the later levels climb more
    # slowly towards it.
    base = 0.20 + 0.65 * (level - 1) / 449
    if level >= RETUNED_FROM:
        base = 0.20 + 0.65 * (RETUNED_FROM - 2) / 449 + 0.25 * (level - RETUNED_FROM + 1) / (451 - RETUNED_FROM)
    return round(min(0.95, max(0.12, base + TEN_SHAPE[level % 10])), 3)


def main_rows():
    props = prop_unlocks()
    intro = {lv: (kinds, guide) for lv, kinds, guide in INTRODUCTIONS}
    known = []
    rows = []
    for level in range(1, 451):
        new, guide = intro.get(level, ([], ""))
        known = known + new
        special = level % 5 == 0 and level % 10 != 0
        if level == COLOR_GUIDE_LEVEL:
            guide = "color_zombie"
        width = width_of(level)
        scale = width / 7
        goal_min = round((3 + level // 30) * scale)
        goal_max = goal_min + 2 + level // 60
        rows_above = 0 if level <= 3 else min(12, 1 + level // 35 + (2 if special else 0))
        if level > EASED_FROM:
            # Past the first hundred the rows grew faster than the balls: boards started near the
            # cannon with many rows still to come and were lost within a few volleys. Hold the rows
            # above and the goals at the hundredth level's and give more balls instead.
            goal_min = round(6 * scale)
            goal_max = goal_min + 2
            rows_above = 3 + (1 if special else 0)
        balls = min(80, 5 + level // 6 + (width - 7) * 2 + (3 if special else 0))
        if level > EASED_FROM:
            balls = min(80, balls + 4)
        d = target(level)
        life, start = 0.35 + 1.6 * d, 0.62 - 0.25 * d
        if level >= RETUNED_FROM:
            # The first rule gave the zombies about three times the life the kept levels 101 to 197 could
            # bear (the generator scaled it down), and with five colours and more turns to play the boards
            # started too near the cannon: almost every candidate was lost within a few volleys.
            life, start = 0.1 + 0.35 * d, 0.55
        min_turns = (1 if level <= 3 else 2 if level < 40 else 3 if level < 100 else 4 if level < 220 else 5)
        min_turns += 1 if special else 0
        rows.append({
            "id": f"L{level}", "type": "Special" if special else "Main", "width": width, "min_turns": min_turns,
            "colors": "|".join(COLORS[:color_count(level)]), "kinds": "|".join(known), "new": "|".join(new),
            "guide": guide, "prop": props.get(level, ""), "goal_min": goal_min, "goal_max": goal_max,
            "rows_above": rows_above, "balls": balls, "difficulty": d, "life": round(life, 4), "start": round(start, 4),
        })
    return rows


def bonus_rows():
    rows = []
    for n in range(1, 46):
        level = 10 * n + 1
        width = 7 if n < 4 else 9 if n < 12 else 11
        rows.append({
            "id": f"B{n}", "type": "Bonus", "width": width, "colors": "|".join(COLORS[:color_count(level - 1)]),
            "kinds": "|".join(BONUS_KINDS), "new": "", "guide": "", "prop": "",
            "goal_min": 8 + n // 5, "goal_max": 12 + n // 4, "rows_above": 0,
            "balls": 10 + level // 5, "difficulty": 0.01, "min_turns": 1, "life": 0.12,
            "start": round(0.62 - 0.25 * 0.01, 4),
        })
    return rows


FIELDS = ["id", "type", "width", "colors", "kinds", "new", "guide", "prop", "goal_min", "goal_max",
          "rows_above", "balls", "difficulty", "min_turns", "life", "start"]


def main(argv):
    out = argv[0] if argv else os.path.join(HERE, "design.csv")
    with open(out, "w", newline="") as f:
        w = csv.DictWriter(f, fieldnames=FIELDS, lineterminator="\n")
        w.writeheader()
        for r in main_rows() + bonus_rows():
            w.writerow(r)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
