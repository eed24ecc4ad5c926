"""The level generator (tools/levelgen.py), its design table and the difficulty report.

Run by tests/sim/levelgen.sh with BRICKBALL_BIN set to the game binary.
"""
import concurrent.futures
import csv
import filecmp
import json
import os
import subprocess
import sys
import tempfile
import unittest
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools"))
import levelgen  # noqa: E402

BIN = os.environ.get("BRICKBALL_BIN", os.path.join(ROOT, "build", "brickball"))
GEN = os.path.join(ROOT, "tools", "levelgen.py")
REPORT = os.path.join(ROOT, "tools", "difficulty_report.py")

# The brick guides as the game chooses them: the level's own guide, then the zombie behaviours, then
# the brick kinds, each in this order, each shown once.
SPECIFY = {32: "color_zombie"}
ZOMBIE_GUIDES = [("shield_monster", "1+g"), ("miners_monster", "1+b"), ("change_color_zombie", "1+c")]
KIND_GUIDES = [("6", "laser"), ("7", "laser"), ("8", "laser"), ("19", "bomb"), ("10", "scattering"),
               ("22", "lightning"), ("5", "bomb_monster"), ("31", "bomb_monster"), ("34", "ice_bomb"), ("18", "ghost"),
               ("25", "cross_rotating_brick"), ("26", "firecracker"), ("27", "firecracker"), ("28", "firecracker"),
               ("29", "air_craft"), ("40", "zombie_box"), ("43", "gear"), ("16", "shield_monster"),
               ("32", "miners_monster"), ("33", "jump_monster")]


def generate(out, *args):
    return subprocess.run([sys.executable, GEN, "--out", out, "--bin", BIN, *args], capture_output=True, text=True)


def kinds_in(level):
    """Kind codes of a level's entries, sub-entries included; zombies with an action as 1+g, 1+b, 1+c."""
    out = set()
    for e in level["bricks"]:
        while e:
            act = (e.get("interfaceEntity") or {}).get("zombieActionType")
            out.add("1+" + {"GuardBar": "g", "Burrow": "b", "ChangeColor": "c"}[act] if act else str(e["type"]))
            e = e.get("subBrick")
    return out


def load(path):
    with open(path) as f:
        return json.load(f)


class GeneratedFiles(unittest.TestCase):
    """Every row of the design table, written without the checks (fast): 450 levels and 45 bonus levels."""

    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        cls.a = os.path.join(cls.tmp.name, "a")
        p = generate(cls.a, "--no-check", "--seed", "7", "--levels", "1-450", "--bonus", "1-45")
        if p.returncode != 0:
            raise AssertionError(p.stderr)
        cls.design = levelgen.read_design(levelgen.DESIGN)
        cls.levels = {f"L{n}": load(os.path.join(cls.a, "Levels", f"{n}.json")) for n in range(1, 451)}
        cls.levels.update({f"B{n}": load(os.path.join(cls.a, "BonusLevels", f"{n}.json")) for n in range(1, 46)})

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def test_same_seed_same_bytes_other_seed_other_levels(self):
        b = os.path.join(self.tmp.name, "b")
        c = os.path.join(self.tmp.name, "c")
        self.assertEqual(generate(b, "--no-check", "--seed", "7", "--levels", "1-450", "--bonus", "1-45").returncode, 0)
        self.assertEqual(generate(c, "--no-check", "--seed", "8", "--levels", "1-30").returncode, 0)
        for sub in ("Levels", "BonusLevels"):
            names = sorted(os.listdir(os.path.join(self.a, sub)))
            match, mismatch, errors = filecmp.cmpfiles(os.path.join(self.a, sub), os.path.join(b, sub), names, shallow=False)
            self.assertEqual((mismatch, errors), ([], []), sub)
        names = [f"{n}.json" for n in range(1, 31)]
        _, mismatch, _ = filecmp.cmpfiles(os.path.join(self.a, "Levels"), os.path.join(c, "Levels"), names, shallow=False)
        self.assertGreater(len(mismatch), 25, "the seed should change the boards")

    def test_every_file_loads_in_the_game(self):
        def play(item):
            name, level = item
            path = levelgen.target_path(self.a, name)
            p = subprocess.run([BIN, "sim", "--level", path, "--turns", "0"], capture_output=True, text=True)
            if p.returncode != 0:
                return f"{name}: {p.stderr.strip()}"
            start = json.loads(p.stdout.splitlines()[0])
            if start["width"] != level["width"]:
                return f"{name}: width {start['width']}"
            return None
        with concurrent.futures.ThreadPoolExecutor(max_workers=8) as pool:
            bad = [r for r in pool.map(play, sorted(self.levels.items())) if r]
        self.assertEqual(bad, [])

    def test_no_two_levels_are_the_same_board(self):
        self.assertEqual(levelgen.find_duplicates(sorted(self.levels.items())), [])

    def test_each_level_holds_its_new_kinds_and_only_allowed_ones(self):
        for n in range(1, 451):
            row, level = self.design[f"L{n}"], self.levels[f"L{n}"]
            have = kinds_in(level)
            self.assertLessEqual(set(row["new"]), have, f"L{n} misses a kind it introduces")
            # Wood rides a conveyor; boxes, locks and tombstones hold plain zombies.
            self.assertLessEqual(have - {"20", "1"}, set(row["kinds"]), f"L{n} holds a kind not yet allowed")
            self.assertEqual(level["width"], row["width"])
            self.assertEqual(level["ballNum"], row["balls"])

    def test_colours_follow_the_table(self):
        for name, level in self.levels.items():
            allowed = set(self.design[name]["colors"]) | {"None"}
            for e in level["bricks"]:
                while e:
                    self.assertIn(e.get("brickColor", "None"), allowed, name)
                    e = e.get("subBrick")

    def test_every_coloured_holder_can_be_broken(self):
        # Balls take their colours from the goal zombies: a tombstone or zombie box of another colour
        # could never be broken.
        for name, level in self.levels.items():
            have = levelgen.goal_colors(level["bricks"]) | {"None"}
            for e in level["bricks"]:
                if e["type"] in levelgen.COLORED_HOLDERS:
                    self.assertIn(e.get("brickColor", "None"), have, f"{name} at {e['x']},{e['y']}")

    def test_holder_colours_are_mended_only_where_nothing_could_break_them(self):
        row = dict(self.design["L100"], colors=["Red", "Blue", "Green"])
        bricks = [{"type": 1, "brickColor": "Blue"}, {"type": 51, "brickColor": "Green"},
                  {"type": 51, "brickColor": "Blue"}, {"type": 40, "subBrick": {"type": 1, "brickColor": "Red"}},
                  {"type": 40, "brickColor": "Yellow"}]
        levelgen.match_holders(bricks, row["colors"])
        self.assertEqual([b.get("brickColor") for b in bricks[1:]], ["Red", "Blue", None, "Red"])
        lone = [{"type": 51, "brickColor": "Green"}, {"type": 1, "brickColor": "None"}]
        levelgen.match_holders(lone, row["colors"])
        self.assertEqual(lone[0]["brickColor"], "None")


class DesignTable(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.d = levelgen.read_design(levelgen.DESIGN)

    def test_rows_and_ranges(self):
        self.assertEqual(set(self.d), {f"L{n}" for n in range(1, 451)} | {f"B{n}" for n in range(1, 46)})
        for name, r in self.d.items():
            self.assertIn(r["width"], (7, 9, 11), name)
            self.assertLessEqual(r["goal_min"], r["goal_max"], name)
            self.assertTrue(0 <= r["difficulty"] <= 1, name)
            n = int(name[1:])
            want = "Bonus" if name[0] == "B" else "Special" if n % 5 == 0 and n % 10 else "Main"
            self.assertEqual(r["type"], want, name)

    def test_one_colour_until_the_colour_guide(self):
        for n in range(1, 451):
            colors = self.d[f"L{n}"]["colors"]
            self.assertEqual(len(colors) == 1, n < 32, n)

    def test_each_guide_opens_where_the_table_says_and_in_the_guides_order(self):
        shown, order = set(), []
        for n in range(1, 451):
            r = self.d[f"L{n}"]
            kinds = set(r["kinds"])
            due = SPECIFY.get(n) if SPECIFY.get(n) not in shown else None
            due = due or next((k for k, kind in ZOMBIE_GUIDES if k not in shown and kind in kinds), None)
            due = due or next((k for kind, k in KIND_GUIDES if k not in shown and kind in kinds), None)
            self.assertEqual(r["guide"], due or "", f"level {n}")
            if due:
                shown.add(due)
                order.append(due)
                self.assertEqual(r["type"], "Main", f"a guide on level {n}, a special level")
        # Keys the zombie behaviours bring first (the shield and miner monsters share them) are left out.
        kind_order = [k for k in dict.fromkeys(k for _, k in KIND_GUIDES) if k not in dict(ZOMBIE_GUIDES)]
        self.assertEqual([k for k in order if k in kind_order], kind_order)
        self.assertEqual([k for k in order if k in dict(ZOMBIE_GUIDES)], [k for k, _ in ZOMBIE_GUIDES])
        self.assertEqual(self.d["L32"]["guide"], "color_zombie")

    def test_each_prop_on_its_unlock_level(self):
        with open(os.path.join(ROOT, "assets", "CSV", "PropModel.csv")) as f:
            rows = list(csv.DictReader(l for l in f if not l.startswith("#")))
        want = {int(r["unlockLevel"]): r["name"] for r in rows if r["name"] != "iron"}
        got = {n: self.d[f"L{n}"]["prop"] for n in range(1, 451) if self.d[f"L{n}"]["prop"]}
        self.assertEqual(got, want)

    def test_the_curve_rests_after_specials_and_gives_slack_at_each_ten(self):
        t = {n: self.d[f"L{n}"]["difficulty"] for n in range(1, 451)}
        for ten in range(0, 450, 10):
            self.assertGreater(t[ten + 5], max(t[ten + 4], t[ten + 6]), ten + 5)
            if ten:
                self.assertLess(t[ten + 1], t[ten], ten + 1)
        self.assertLess(sum(t[n] for n in range(1, 51)), sum(t[n] for n in range(401, 451)))
        for n in range(1, 46):
            self.assertLess(self.d[f"B{n}"]["difficulty"], min(t[10 * n], t.get(10 * n + 1, 1)))


class ShippedLevels(unittest.TestCase):
    """The levels that ship follow the order the design table teaches."""

    @classmethod
    def setUpClass(cls):
        cls.d = levelgen.read_design(levelgen.DESIGN)
        folder = os.path.join(ROOT, "assets", "Levels")
        cls.count = len([f for f in os.listdir(folder) if f.endswith(".json") and f[:-5].isdigit()])
        cls.levels = {n: load(os.path.join(folder, f"{n}.json")) for n in range(1, cls.count + 1)}

    def test_each_kind_and_colour_arrives_where_the_table_brings_it(self):
        met = set()
        for n, level in self.levels.items():
            row, have = self.d[f"L{n}"], kinds_in(level)
            self.assertLessEqual(set(row["new"]), have, f"level {n} misses a kind it introduces")
            self.assertLessEqual(have - {"20", "1"}, set(row["kinds"]), f"level {n} holds a kind not yet allowed")
            for kind in sorted(have - met):
                self.assertIn(kind, row["new"] + ["1", "20"], f"level {n} brings kind {kind} unannounced")
            met |= have
            colours = set()
            for e in level["bricks"]:
                while e:
                    colours.add(e.get("brickColor", "None"))
                    e = e.get("subBrick")
            self.assertLessEqual(colours, set(row["colors"]) | {"None"}, f"level {n}")

    def test_no_two_shipped_boards_are_the_same_and_every_coloured_holder_can_be_broken(self):
        boards = [(f"L{n}", level) for n, level in self.levels.items()]
        for folder, tag in (("BonusLevels", "B"), ("ChallengeLevels", "C")):
            path = os.path.join(ROOT, "assets", folder)
            boards += [(tag + f[:-5], load(os.path.join(path, f))) for f in sorted(os.listdir(path))
                       if f.endswith(".json") and f[:-5].isdigit()]
        self.assertEqual(levelgen.find_duplicates(boards), [])
        for name, level in boards:
            have = levelgen.goal_colors(level["bricks"]) | {"None"}
            for e in level["bricks"]:
                if e["type"] in levelgen.COLORED_HOLDERS:
                    self.assertIn(e.get("brickColor", "None"), have, f"{name} at {e['x']},{e['y']}")

    def test_a_player_going_up_the_levels_meets_each_guide_and_hint_where_the_table_says(self):
        with open(os.path.join(ROOT, "assets", "CSV", "PropModel.csv")) as f:
            rows = list(csv.DictReader(l for l in f if not l.startswith("#")))
        hint = {"super_aim": "Prop_SuperAnim", "add_ball": "Prop_AddBall", "bomb_line": "Prop_BombLine",
                "rainbow_ball": "Prop_RainbowBall"}
        props = {int(r["unlockLevel"]): hint[r["name"]] for r in rows if r["name"] in hint}
        with tempfile.TemporaryDirectory() as d:
            prefs = {}
            for n in range(1, self.count + 1):
                # The player's own progress (the guides and hints seen so far), at level n.
                if n > 1:
                    prefs = load(os.path.join(d, "preferences.json"))
                prefs["current_max_level"] = {"int": n}
                with open(os.path.join(d, "preferences.json"), "w") as f:
                    json.dump(prefs, f)
                p = subprocess.run([BIN, "sim", "--main", str(n), "--data-dir", d, "--turns", "0"],
                                   capture_output=True, text=True)
                self.assertEqual(p.returncode, 0, p.stderr)
                keys = [json.loads(l)["key"] for l in p.stdout.splitlines() if '"event":"guide"' in l]
                want = [self.d[f"L{n}"]["guide"]] if self.d[f"L{n}"]["guide"] else []
                want += ["Operate"] if n == 1 else [props[n]] if n in props else []
                want += ["ChangeBall"] if n == 32 else []
                self.assertEqual(sorted(keys), sorted(want), f"level {n}")


class Boards(unittest.TestCase):
    def test_a_board_reordered_or_mirrored_is_the_same_board(self):
        row = levelgen.read_design(levelgen.DESIGN)["L20"]
        level = levelgen.build(row, 3, 0, 1.0)
        reordered = dict(level, bricks=list(reversed(level["bricks"])))
        mirrored = json.loads(json.dumps(level))
        for b in mirrored["bricks"]:
            b["x"] = level["width"] - 1 - b["x"] - (b.get("sizeX", 1) - 1)
            tile = b.get("interfaceEntity") or {}
            if "triangleType" in tile:
                tile["triangleType"] = {"BL": "BR", "BR": "BL", "TL": "TR", "TR": "TL"}[tile["triangleType"]]
        changed = json.loads(json.dumps(level))
        changed["bricks"][0]["life"] += 1
        found = levelgen.find_duplicates([("a", level), ("b", reordered), ("c", mirrored), ("d", changed)])
        self.assertEqual(found, [("b", "a"), ("c", "a")])


class Checks(unittest.TestCase):
    """The checks through the simulator and the bot, on a few small levels."""

    def test_checked_levels_pass_and_hand_made_ones_are_checked_too(self):
        with tempfile.TemporaryDirectory() as tmp:
            hand = os.path.join(tmp, "hand")
            os.makedirs(os.path.join(hand, "Levels"))
            # A walk-over: one weak zombie straight in front of the cannon.
            easy = {"width": 7, "height": 8, "ballNum": 5,
                    "bricks": [{"type": 1, "x": 3, "y": 3, "life": 1, "brickColor": "Green"}]}
            with open(os.path.join(hand, "Levels", "2.json"), "w") as f:
                json.dump(easy, f)
            out = os.path.join(tmp, "out")
            p = generate(out, "--levels", "1-2", "--hand", hand)
            self.assertEqual(p.returncode, 1, p.stderr)
            self.assertIn("L2: hand-made level refused: easy: any aim wins", p.stderr)
            checks = load(os.path.join(out, "checks.json"))["levels"]
            self.assertTrue(checks["L2"]["hand"])
            l1 = checks["L1"]
            self.assertGreaterEqual(l1["random_rate"], 0)
            self.assertIn("difficulty", l1)
            # The bot's margin is read from its own report (the fewest aims that kept the game alive).
            self.assertGreater(l1["margin_min"], 1)
            # The kept level 1 is won by the bot's recorded aims.
            cmd = [BIN, "sim", "--level", os.path.join(out, "Levels", "1.json")]
            for a in l1["aims"]:
                cmd += ["--aim", f"{a:g}"]
            end = json.loads(subprocess.run(cmd, capture_output=True, text=True).stdout.splitlines()[-1])
            self.assertEqual(end["result"], "won")

            # A hand-made level that repeats a generated board (mirrored) is refused.
            row = levelgen.read_design(levelgen.DESIGN)["L1"]
            gen1 = levelgen.build(row, 1, 0, 1.0)
            for b in gen1["bricks"]:
                b["x"] = 6 - b["x"]
                tile = b.get("interfaceEntity") or {}
                if "triangleType" in tile:
                    tile["triangleType"] = {"BL": "BR", "BR": "BL", "TL": "TR", "TR": "TL"}[tile["triangleType"]]
            with open(os.path.join(hand, "Levels", "2.json"), "w") as f:
                json.dump(gen1, f)
            p = generate(os.path.join(tmp, "out2"), "--levels", "1-2", "--hand", hand, "--no-check")
            self.assertEqual(p.returncode, 1)
            self.assertIn("L2: hand-made level is the same board as L1", p.stderr)

            # The report: one CSV row per level, and a PNG that decodes to its own size.
            csv_path, png_path = os.path.join(tmp, "d.csv"), os.path.join(tmp, "d.png")
            p = subprocess.run([sys.executable, REPORT, os.path.join(out, "checks.json"), "--csv", csv_path,
                                "--png", png_path], capture_output=True, text=True)
            self.assertEqual(p.returncode, 0, p.stderr)
            with open(csv_path) as f:
                rows = list(csv.DictReader(f))
            self.assertEqual([r["id"] for r in rows], ["L1", "L2"])
            self.assertEqual(float(rows[0]["difficulty"]), l1["difficulty"])
            with open(png_path, "rb") as f:
                png = f.read()
            self.assertEqual(png[:8], b"\x89PNG\r\n\x1a\n")
            w, h = int.from_bytes(png[16:20], "big"), int.from_bytes(png[20:24], "big")
            idat = png.index(b"IDAT")
            size = int.from_bytes(png[idat - 4:idat], "big")
            self.assertEqual(len(zlib.decompress(png[idat + 4:idat + 4 + size])), h * (1 + 3 * w))

    def test_the_margin_is_the_fewest_aims_that_kept_the_game_alive(self):
        turn = lambda alive: {"turn": 1, "aims": 21, "won": 0, "alive": alive, "safe": 0}
        cases = [({"margin": [turn(9), turn(1), turn(4)]}, 1), ({"margin": [turn(21)]}, 21),
                 ({"margin": []}, None), ({}, None), ({"margin": [3, 4]}, None)]
        for rep, want in cases:
            self.assertEqual(levelgen.margin_of(rep), want, rep)

    def test_a_file_that_cannot_be_used_stops_the_run_with_one_line_naming_it(self):
        cases = [
            ("a triangle without its tile", '{"width": 7, "bricks": [{"type": 2, "x": 1, "y": 4, "life": 3}]}',
             "the simulator refused it"),
            ("not JSON", '{"width": 7, "bricks": [', "not a level file"),
            ("no bricks", '{"width": 7}', "not a level file: no list of bricks"),
            ("a folder", None, "not a regular file"),
        ]
        for what, text, message in cases:
            with self.subTest(what), tempfile.TemporaryDirectory() as tmp:
                path = os.path.join(tmp, "hand", "Levels", "1.json")
                os.makedirs(os.path.dirname(path))
                if text is None:
                    os.mkdir(path)
                else:
                    with open(path, "w") as f:
                        f.write(text)
                p = generate(os.path.join(tmp, "out"), "--levels", "1", "--hand", os.path.join(tmp, "hand"))
                self.assertEqual(p.returncode, 2, p.stderr)
                lines = p.stderr.strip().splitlines()
                self.assertEqual(len(lines), 1, p.stderr)
                self.assertIn(path, lines[0])
                self.assertIn(message, lines[0])

    def test_a_design_table_that_cannot_be_used_stops_the_run_with_one_line_naming_it(self):
        with open(levelgen.DESIGN) as f:
            rows = f.read().splitlines()
        header = rows[0].split(",")
        cases = [
            ("a table without the life column", [",".join(r.split(",")[:header.index("life")]) for r in rows[:3]],
             "line 2: no column 'life'"),
            ("a start that is not a number", [rows[0], rows[1].rsplit(",", 1)[0] + ",high"], "line 2: could not convert"),
            ("a width of 8", [rows[0], rows[1].replace("L1,Main,7,", "L1,Main,8,")], "line 2: width must be 7, 9 or 11"),
        ]
        for what, lines, message in cases:
            with self.subTest(what), tempfile.TemporaryDirectory() as tmp:
                path = os.path.join(tmp, "design.csv")
                with open(path, "w") as f:
                    f.write("\n".join(lines) + "\n")
                p = generate(os.path.join(tmp, "out"), "--levels", "1", "--no-check", "--design", path)
                self.assertEqual(p.returncode, 2, p.stderr)
                out = p.stderr.strip().splitlines()
                self.assertEqual(len(out), 1, p.stderr)
                self.assertIn(path, out[0])
                self.assertIn(message, out[0])


if __name__ == "__main__":
    unittest.main()
