#!/usr/bin/env python3
"""A table (CSV) and a plot (PNG) of the difficulty of each level, 1 to 450.

The measure is tools/levelgen.py's (`measure`): 0 when every fixed aim and every random player wins,
rising with the share of those players who lose, how near the bot's game lets the bricks come to the
cannon, and whether a less careful player loses. It is read from the
checks.json that levelgen.py writes, or measured here for a folder of level files (`--measure DIR`,
files DIR/N.json, e.g. assets/Levels).

  tools/difficulty_report.py /tmp/levels/checks.json --csv /tmp/levels/difficulty.csv --png /tmp/levels/difficulty.png
  tools/difficulty_report.py --measure assets/Levels --csv shipped.csv --png shipped.png

The plot: levels along x (a faint line every ten, a stronger one every fifty), difficulty 0 to 1 up y;
the design target in grey, the measured difficulty in light blue with special levels as red dots, its
trend (the mean of the ten levels around each) in dark blue, bonus levels as green dots between the
tens they sit before.
"""
import argparse
import csv
import json
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import levelgen  # noqa: E402

COLUMNS = ["id", "level", "type", "width", "target", "difficulty", "fixed_rate", "random_rate", "bot_turns",
           "bot_closest", "coarse_won", "margin_min", "attempt", "hand"]


def order_key(name):
    n = int(name[1:])
    return (10 * n + 1, -1) if name[0] == "B" else (n, 0)  # a bonus level comes before its ten


def read_checks(paths):
    out = {}
    for p in paths:
        with open(p) as f:
            data = json.load(f)
        out.update(data.get("levels", {}))
    return out


def measure_folder(folder, binary, design, seed):
    out = {}
    for fn in sorted(os.listdir(folder)):
        stem = fn[:-5] if fn.endswith(".json") else ""
        if not stem.isdigit() or not 1 <= int(stem) <= 450:
            continue
        name = "L" + stem
        row = design[name]
        m, verdict = levelgen.check(binary, os.path.join(folder, fn), row, seed)
        out[name] = dict(m, target=row["difficulty"], type=row["type"], width=row["width"], verdict=verdict)
    return out


def write_csv(path, levels):
    with open(path, "w", newline="") as f:
        w = csv.writer(f, lineterminator="\n")
        w.writerow(COLUMNS)
        for name in sorted(levels, key=order_key):
            m = levels[name]
            row = [name, int(name[1:]) if name[0] == "L" else 10 * int(name[1:]) + 0.5]
            for c in COLUMNS[2:]:
                v = m.get(c, "")
                row.append(int(v) if isinstance(v, bool) else v)
            w.writerow(row)


# ---------------------------------------------------------------------------------------------- PNG

DIGITS = {  # 3 x 5 pixels, rows top to bottom
    "0": ["111", "101", "101", "101", "111"], "1": ["010", "110", "010", "010", "111"],
    "2": ["111", "001", "111", "100", "111"], "3": ["111", "001", "111", "001", "111"],
    "4": ["101", "101", "111", "001", "001"], "5": ["111", "100", "111", "001", "111"],
    "6": ["111", "100", "111", "101", "111"], "7": ["111", "001", "010", "010", "010"],
    "8": ["111", "101", "111", "101", "111"], "9": ["111", "101", "111", "001", "111"],
    ".": ["000", "000", "000", "000", "010"],
}


class Canvas:
    def __init__(self, w, h, bg=(255, 255, 255)):
        self.w, self.h = w, h
        self.px = [list(bg) * w for _ in range(h)]

    def set(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][3 * x:3 * x + 3] = c

    def rect(self, x0, y0, x1, y1, c):
        for y in range(max(0, y0), min(self.h, y1 + 1)):
            for x in range(max(0, x0), min(self.w, x1 + 1)):
                self.px[y][3 * x:3 * x + 3] = c

    def line(self, x0, y0, x1, y1, c, thick=1):
        steps = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(steps + 1):
            x = round(x0 + (x1 - x0) * i / steps)
            y = round(y0 + (y1 - y0) * i / steps)
            self.rect(x - thick // 2, y - thick // 2, x + (thick - 1) // 2, y + (thick - 1) // 2, c)

    def dot(self, x, y, r, c):
        for dy in range(-r, r + 1):
            for dx in range(-r, r + 1):
                if dx * dx + dy * dy <= r * r:
                    self.set(x + dx, y + dy, c)

    def text(self, x, y, s, c, scale=2):
        for ch in s:
            for ry, bits in enumerate(DIGITS.get(ch, ["000"] * 5)):
                for rx, b in enumerate(bits):
                    if b == "1":
                        self.rect(x + rx * scale, y + ry * scale, x + rx * scale + scale - 1, y + ry * scale + scale - 1, c)
            x += 4 * scale

    def png(self):
        raw = b"".join(b"\x00" + bytes(row) for row in self.px)

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 2, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def plot(path, levels, last=None, targets=None):
    mains = {int(n[1:]): m for n, m in levels.items() if n[0] == "L"}
    bonus = {int(n[1:]): m for n, m in levels.items() if n[0] == "B"}
    top = last or max([10] + [((max(mains) + 9) // 10) * 10 if mains else 10] +
                       [10 * b + 10 for b in bonus])
    left, right, up, down = 50, 20, 20, 40
    pw = max(600, min(1800, top * 6))
    w, h = left + pw + right, 420
    ph = h - up - down
    c = Canvas(w, h)

    def X(level):
        return left + round((level - 0.5) / top * pw)

    def Y(d):
        return up + round((1 - max(0.0, min(1.0, d))) * ph)

    for t in range(0, 11):  # difficulty grid every 0.1
        c.line(left, Y(t / 10), left + pw, Y(t / 10), (235, 235, 235) if t % 5 else (200, 200, 200))
    for t in range(0, 11, 5):
        c.text(8, Y(t / 10) - 5, f"{t / 10:.1f}", (90, 90, 90))
    for lv in range(0, top + 1, 10):
        c.line(X(lv + 0.5), up, X(lv + 0.5), up + ph, (170, 170, 170) if lv % 50 == 0 else (225, 225, 225))
        if lv % (50 if top > 150 else 10) == 0:
            c.text(X(lv + 0.5) - 4 * len(str(lv)), up + ph + 8, str(lv), (90, 90, 90))
    c.line(left, up, left, up + ph, (60, 60, 60))
    c.line(left, up + ph, left + pw, up + ph, (60, 60, 60))
    # The design's target over the whole range drawn, measured or not.
    target = dict(targets or {})
    target.update({n: m["target"] for n, m in mains.items() if "target" in m})
    for a in range(1, top):
        if a in target and a + 1 in target:
            c.line(X(a), Y(target[a]), X(a + 1), Y(target[a + 1]), (160, 160, 160), 2)
    ordered = sorted(mains)
    for a, b in zip(ordered, ordered[1:]):
        if b == a + 1 and "difficulty" in mains[a] and "difficulty" in mains[b]:
            c.line(X(a), Y(mains[a]["difficulty"]), X(b), Y(mains[b]["difficulty"]), (140, 170, 230), 1)
    # The trend a player feels: the mean of the ten levels around each one, over the noise of single levels.
    measured = {lv: m["difficulty"] for lv, m in mains.items() if "difficulty" in m}
    trend = {}
    for lv in measured:
        near = [measured[k] for k in range(lv - 4, lv + 6) if k in measured]
        if len(near) >= 6:
            trend[lv] = sum(near) / len(near)
    for a in sorted(trend):
        if a + 1 in trend:
            c.line(X(a), Y(trend[a]), X(a + 1), Y(trend[a + 1]), (20, 40, 120), 3)
    for lv, m in mains.items():
        if "difficulty" not in m:
            continue
        special = lv % 5 == 0 and lv % 10 != 0
        c.dot(X(lv), Y(m["difficulty"]), 3 if special else 2, (210, 40, 40) if special else (40, 90, 200))
    for n, m in bonus.items():
        if "difficulty" in m:
            c.dot(X(10 * n + 1) - max(2, pw // top // 2), Y(m["difficulty"]), 3, (30, 160, 60))
    with open(path, "wb") as f:
        f.write(c.png())


def main(argv):
    ap = argparse.ArgumentParser(prog="difficulty_report.py", description="Difficulty per level: a CSV table and a PNG plot.")
    ap.add_argument("checks", nargs="*", help="checks.json files written by tools/levelgen.py")
    ap.add_argument("--measure", metavar="DIR", help="measure the level files DIR/N.json instead")
    ap.add_argument("--design", default=levelgen.DESIGN, help="the design table (targets, and rows for --measure)")
    ap.add_argument("--bin", default=os.path.join(levelgen.ROOT, "build", "brickball"), help="the game binary (--measure)")
    ap.add_argument("--seed", type=int, default=1, help="seed of the checks (--measure; default 1)")
    ap.add_argument("--csv", required=True, help="the table to write")
    ap.add_argument("--png", required=True, help="the plot to write")
    ap.add_argument("--full", action="store_true", help="draw the whole range 1..450, not only the levels given")
    a = ap.parse_args(argv)
    if not a.checks and not a.measure:
        ap.error("give checks.json files or --measure DIR")
    try:
        levels = read_checks(a.checks)
        if a.measure:
            levels.update(measure_folder(a.measure, a.bin, levelgen.read_design(a.design), a.seed))
    except (OSError, ValueError) as e:
        print(f"difficulty_report: {e}", file=sys.stderr)
        return 2
    except (levelgen.SimError, levelgen.FileRefused) as e:
        print(f"difficulty_report: {e}", file=sys.stderr)
        return 2
    if not levels:
        print("difficulty_report: no levels to report", file=sys.stderr)
        return 2
    try:
        design = levelgen.read_design(a.design)
    except levelgen.FileRefused as e:
        print(f"difficulty_report: {e}", file=sys.stderr)
        return 2
    targets = {int(n[1:]): r["difficulty"] for n, r in design.items() if n[0] == "L"}
    write_csv(a.csv, levels)
    plot(a.png, levels, 450 if a.full else None, targets)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
