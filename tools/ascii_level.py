#!/usr/bin/env python3
"""Turns a hand-drawn level (assets/Levels/src/N.txt) into the game's level JSON (assets/Levels/N.json).

Header lines "key: value" (width, balls, colors), then the grid, top row first, one token per cell:
  .        empty
  Z<c><n>  zombie of colour c (R G B Y P) with n life          e.g. ZR5
  W[c]<n>  wood block, optional colour                          e.g. W8, WB6
  N[c]<n>  nail (never moves down)
  I        iron (indestructible obstacle)
  T<o>[c]<n> triangle with its right angle at o (BL TL TR BR)  e.g. TBLG4
The bottom grid line is row `start` (default 3); rows above the visible board arrive later.
"""
import json
import re
import sys

COLORS = {"R": "Red", "G": "Green", "B": "Blue", "Y": "Yellow", "P": "Purple"}
ROWS_BY_WIDTH = {7: 8, 9: 11, 11: 14}


def cell(tok, x, y):
    m = re.fullmatch(r"Z([RGBYP])(\d+)", tok)
    if m:
        return {"type": 1, "x": x, "y": y, "life": int(m[2]), "brickColor": COLORS[m[1]]}
    m = re.fullmatch(r"([WN])([RGBYP]?)(\d+)", tok)
    if m:
        d = {"type": 20 if m[1] == "W" else 9, "x": x, "y": y, "life": int(m[3])}
        if m[2]:
            d["brickColor"] = COLORS[m[2]]
        return d
    if tok == "I":
        return {"type": 3, "x": x, "y": y, "life": 1}
    m = re.fullmatch(r"T(BL|TL|TR|BR)([RGBYP]?)(\d+)", tok)
    if m:
        d = {"type": 2, "x": x, "y": y, "life": int(m[3]),
             "interfaceEntity": {"$type": "TriangleTileInfo", "triangleType": m[1]}}
        if m[2]:
            d["brickColor"] = COLORS[m[2]]
        return d
    raise SystemExit(f"bad token {tok!r} at {x},{y}")


def convert(text):
    head, grid = {}, []
    for line in text.splitlines():
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        if ":" in line:
            k, v = line.split(":", 1)
            head[k.strip()] = v.strip()
        else:
            grid.append(line.split())
    width = int(head["width"])
    start = int(head.get("start", 3))
    bricks = []
    for i, row in enumerate(reversed(grid)):
        if len(row) != width:
            raise SystemExit(f"row {i} has {len(row)} cells, expected {width}")
        for x, tok in enumerate(row):
            if tok != ".":
                bricks.append(cell(tok, x, start + i))
    level = {"width": width, "height": ROWS_BY_WIDTH[width], "ballNum": int(head["balls"]), "bricks": bricks}
    if "colors" in head:
        level["initBallColors"] = [COLORS[c] for c in head["colors"].split()]
    return level


if __name__ == "__main__":
    for path in sys.argv[1:]:
        out = re.sub(r"src/(\d+)\.txt$", r"\1.json", path)
        with open(path) as f:
            level = convert(f.read())
        with open(out, "w") as f:
            json.dump(level, f, indent=1)
            f.write("\n")
        print(out, len(level["bricks"]), "bricks")
