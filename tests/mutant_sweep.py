#!/usr/bin/env python3
"""Plays mutated level files through the simulator and fails on anything but a game or a clean refusal.

Every file is made from the shipped levels by one mutation (byte flips, truncation, huge numbers, deep
nesting, duplicated keys, spliced fields, changed value types, ...), the same files for the same
--seed. Each file is played by each given binary:

    brickball sim --level FILE --seed S --aim A --aim B --aim C --turns 3

A run fails when it exits with a status other than 0 (played) or 2 (refused), prints a sanitizer or
libstdc++ report, takes longer than --timeout seconds, refuses in anything but one short line on stderr,
or plays with a stdout line that is not a JSON object. Failing files are kept in --out with a line
saying why; the exit status is 1 when any run failed.

    tests/mutant_sweep.py --brickball build/brickball --brickball build-asan/brickball --count 300

--replay DIR plays the .json files of DIR (files that once failed) under the same rules instead of
mutants; --skip FILE leaves out the ones FILE lists ("<folder name>/<file name>" lines, '#' comments).
"""

import argparse
import concurrent.futures
import json
import os
import random
import re
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SEED_FOLDERS = ["assets/Levels", "assets/ChallengeLevels", "tests/data/levels", "tests/fuzz/corpus/LevelReaderFuzzer"]

HUGE_NUMBERS = ["1e400", "-1e400", "1e308", "2147483647", "2147483648", "-2147483649", "4294967296",
                "9223372036854775807", "18446744073709551616", "99999999999999999999999999", "1000000",
                "100000000", "-1", "-0", "0.5", "1e-400", "7.0", "1E3"]
ODD_VALUES = ["null", "true", "\"\"", "\"Red\"", "[]", "{}", "[1,2]", "{\"$type\":\"TriangleTileInfo\"}",
              "\"\\u0000\"", "\"\\ud800\"", "-0.0", "\"9\""]
NUMBER = re.compile(rb"-?\d+(?:\.\d+)?(?:[eE][-+]?\d+)?")
KEY_VALUE = re.compile(rb"\"(\w+)\"\s*:\s*(-?\d+(?:\.\d+)?|\"[^\"]*\"|true|false|null)")
SANITIZER = re.compile(r"ERROR: AddressSanitizer|ERROR: LeakSanitizer|runtime error:|terminate called|"
                       r"SUMMARY: UndefinedBehaviorSanitizer|AddressSanitizer:DEADLYSIGNAL")


def seed_levels():
    levels = []
    for folder in SEED_FOLDERS:
        levels += sorted((ROOT / folder).glob("*.json"))
    return [p.read_bytes() for p in levels]


# --- byte mutations -------------------------------------------------------------------------------

def flip_bytes(rng, data, seeds):
    b = bytearray(data)
    for _ in range(rng.randint(1, 8)):
        i = rng.randrange(len(b))
        b[i] ^= 1 << rng.randrange(8) if rng.random() < 0.7 else rng.randrange(1, 256)
    return bytes(b)


def truncate(rng, data, seeds):
    return data[: rng.randrange(len(data))]


def huge_number(rng, data, seeds):
    spans = [m.span() for m in NUMBER.finditer(data)]
    if not spans:
        return data + b"1e400"
    out = data
    for start, end in sorted(rng.sample(spans, min(len(spans), rng.randint(1, 3))), reverse=True):
        out = out[:start] + rng.choice(HUGE_NUMBERS).encode() + out[end:]
    return out


def deep_nesting(rng, data, seeds):
    depth = rng.choice([200, 2000, 20000, 100000])
    spans = [m.span(2) for m in KEY_VALUE.finditer(data)]
    if not spans or rng.random() < 0.3:
        opener, closer = rng.choice([(b"[", b"]"), (b"{\"a\":", b"}")])
        return opener * depth + b"1" + closer * depth
    start, end = rng.choice(spans)
    opener, closer = rng.choice([(b"[", b"]"), (b"{\"subBrick\":", b"}"), (b"{\"x\":", b"}")])
    return data[:start] + opener * depth + data[start:end] + closer * depth + data[end:]


def duplicate_key(rng, data, seeds):
    matches = list(KEY_VALUE.finditer(data))
    if not matches:
        return data
    m = rng.choice(matches)
    value = rng.choice(HUGE_NUMBERS + ODD_VALUES).encode()
    copy = b"\"" + m.group(1) + b"\": " + value + b", "
    at = m.start() if rng.random() < 0.5 else m.end()
    return data[:at] + (copy if at == m.start() else b", " + copy[:-2]) + data[at:]


def splice(rng, data, seeds):
    other = rng.choice(seeds)
    a = rng.randrange(len(data))
    b = rng.randrange(len(other))
    return data[:a] + other[b : b + rng.randint(1, 400)] + data[a + rng.randint(0, 200):]


# --- structural mutations (parse, change the tree, write) ----------------------------------------

def all_objects(node, out):
    if isinstance(node, dict):
        out.append(node)
        for v in node.values():
            all_objects(v, out)
    elif isinstance(node, list):
        for v in node:
            all_objects(v, out)
    return out


def structural(rng, data, seeds):
    try:
        level = json.loads(data)
    except (ValueError, RecursionError):
        return flip_bytes(rng, data, seeds)
    objects = all_objects(level, [])
    bricks = level.get("bricks") if isinstance(level, dict) and isinstance(level.get("bricks"), list) else []
    kind = rng.randrange(10)
    if kind == 0 and objects:  # a value of another type
        obj = rng.choice(objects)
        if obj:
            obj[rng.choice(list(obj))] = json.loads(rng.choice(ODD_VALUES + HUGE_NUMBERS[2:]))
    elif kind == 1 and objects:  # a key dropped
        obj = rng.choice(objects)
        if obj:
            del obj[rng.choice(list(obj))]
    elif kind == 2 and bricks:  # two entries on one cell
        for _ in range(rng.randint(1, 5)):
            bricks.append(json.loads(json.dumps(rng.choice(bricks))))
    elif kind == 3 and isinstance(level, dict):  # a board far too big
        level[rng.choice(["width", "height"])] = rng.choice([0, -3, 1000, 100000, 10**9, 2147483647])
    elif kind == 4 and bricks:  # a brick far away or far too big
        b = rng.choice(bricks)
        if isinstance(b, dict):
            b[rng.choice(["x", "y", "sizeX", "sizeY", "life"])] = rng.choice(
                [-1, 12, 1000, 10**6, 2147483647, -2147483648, 2**31, 10**12])
    elif kind == 5 and bricks:  # an extension of the wrong kind or an odd name
        b = rng.choice(bricks)
        if isinstance(b, dict):
            name = rng.choice(["TriangleTileInfo", "NormalZombieTileInfo", "GuardBarActionInfo", "Nope",
                               "A." * 500 + "TriangleTileInfo", "\u0001\n\u001b[31m", "x" * 5000, ""])
            b["interfaceEntity"] = {"$type": name, "zombieActionType": rng.choice(["GuardBar", "Burrow", 3, 9]),
                                    "triangleType": rng.choice(["BL", 7, "tr"])}
    elif kind == 6 and bricks:  # a long chain of sub-bricks
        b = rng.choice(bricks)
        if isinstance(b, dict):
            depth = rng.choice([5, 9, 50, 2000])
            node = b
            for _ in range(depth):
                node["subBrick"] = {"type": rng.choice([1, 40, 51, 3]), "life": 1}
                node = node["subBrick"]
    elif kind == 7 and isinstance(level, dict):  # many bricks
        level["bricks"] = [{"type": 3, "x": i % 11, "y": i // 11, "life": 1}
                           for i in range(rng.choice([2000, 20000, 100000]))]
        level["width"] = 11
    elif kind == 8 and bricks:  # brick kinds that are not there
        b = rng.choice(bricks)
        if isinstance(b, dict):
            b["type"] = rng.choice([0, -1, 53, 79, 82, 255, 2147483647, "1", 1.5])
    elif isinstance(level, dict):  # enumerations by odd names and codes
        level[rng.choice(["gameModel", "levelType"])] = rng.choice(["Main", "main", 0, 3, 99, "", None])
        level["initBallColors"] = [rng.choice(["Red", "Rainbow", 6, 7, -1, "rainbow"]) for _ in range(rng.randint(0, 40))]
    try:
        return json.dumps(level, ensure_ascii=rng.random() < 0.5).encode("utf-8", "surrogatepass")
    except RecursionError:
        return data


MUTATIONS = [("flip", flip_bytes), ("truncate", truncate), ("huge-number", huge_number),
             ("deep-nesting", deep_nesting), ("duplicate-key", duplicate_key), ("splice", splice),
             ("structural", structural), ("structural", structural)]


def make_mutant(seed, index, seeds):
    rng = random.Random(f"{seed}:{index}")
    data = rng.choice(seeds)
    name, mutate = rng.choice(MUTATIONS)
    for _ in range(rng.choice([1, 1, 1, 2, 3])):
        data = mutate(rng, data, seeds) or data
    aims = [round(rng.uniform(-80, 80), 1) for _ in range(3)]
    return name, data, aims, rng.randrange(1000)


# --- running --------------------------------------------------------------------------------------

def play(binary, path, aims, sim_seed, timeout, turns):
    cmd = [binary, "sim", "--level", str(path), "--seed", str(sim_seed), "--turns", str(turns)]
    for a in aims:
        cmd += ["--aim", str(a)]
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
    env.setdefault("ASAN_OPTIONS", "detect_leaks=1:halt_on_error=1")
    env.setdefault("UBSAN_OPTIONS", "print_stacktrace=1:halt_on_error=1")
    started = time.monotonic()
    try:
        r = subprocess.run(cmd, stdin=subprocess.DEVNULL, capture_output=True, timeout=timeout, env=env)
    except subprocess.TimeoutExpired:
        return f"ran over {timeout:g} s"
    took = time.monotonic() - started
    err = r.stderr.decode("utf-8", "replace")
    report = SANITIZER.search(err)
    if report:
        line = next((l for l in err.splitlines() if SANITIZER.search(l)), report.group(0))
        return f"report: {line.strip()[:200]}"
    if r.returncode not in (0, 2):
        last = err.strip().splitlines()[-1][:200] if err.strip() else "nothing on stderr"
        return f"exit status {r.returncode}: {last}"
    if r.returncode == 2:
        lines = err.rstrip("\n").split("\n")
        if len(lines) != 1 or len(lines[0]) > 400 or any(ord(c) < 0x20 for c in lines[0]):
            return f"refused in {len(lines)} line(s), {len(err)} bytes: {err[:160]!r}"
    else:
        for line in r.stdout.decode("utf-8", "replace").splitlines():
            try:
                if not isinstance(json.loads(line), dict):
                    raise ValueError
            except ValueError:
                return f"output line is not a JSON object: {line[:160]!r}"
    return None if took <= timeout else f"ran over {timeout:g} s"


def main():
    sys.setrecursionlimit(20000)  # the structural mutations walk chains of sub-bricks
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--brickball", action="append", required=True, help="a brickball binary (repeatable)")
    ap.add_argument("--count", type=int, default=300, help="mutated files (default 300)")
    ap.add_argument("--seed", type=int, default=1, help="which files (default 1)")
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 2, help="runs at once (default: cores)")
    ap.add_argument("--timeout", type=float, default=5.0, help="seconds a run may take (default 5)")
    ap.add_argument("--turns", type=int, default=3, help="volleys per game (default 3)")
    ap.add_argument("--out", help="folder for the failing files (default: a new temp folder)")
    ap.add_argument("--replay", action="append", default=[], help="play the .json files of a folder (repeatable)")
    ap.add_argument("--skip", help="a list of replayed files not to play")
    args = ap.parse_args()

    for b in args.brickball:
        if not os.access(b, os.X_OK):
            print(f"mutant sweep: {b} is not an executable", file=sys.stderr)
            return 2
    seeds = seed_levels()
    out = Path(args.out or tempfile.mkdtemp(prefix="brickball-mutants-"))
    out.mkdir(parents=True, exist_ok=True)
    started = time.monotonic()
    with tempfile.TemporaryDirectory(prefix="brickball-mutants-") as scratch:
        jobs = []
        if args.replay:
            skipped = set()
            if args.skip:
                for line in Path(args.skip).read_text().splitlines():
                    if line.split("#")[0].strip():
                        skipped.add(line.split("#")[0].strip())
            files = [p for folder in args.replay for p in sorted(Path(folder).glob("*.json"))
                     if f"{p.parent.name}/{p.name}" not in skipped]
            for path in files:
                for b in args.brickball:
                    jobs.append((b, path, "replay", [10.0, -35.0, 60.0], 1))
            args.count = len(files)
        for i in range(0 if args.replay else args.count):
            name, data, aims, sim_seed = make_mutant(args.seed, i, seeds)
            path = Path(scratch) / f"{i:05d}-{name}.json"
            path.write_bytes(data)
            for b in args.brickball:
                jobs.append((b, path, name, aims, sim_seed))
        failures = []
        with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
            futures = {pool.submit(play, b, p, aims, s, args.timeout, args.turns): (b, p, n)
                       for b, p, n, aims, s in jobs}
            for f in concurrent.futures.as_completed(futures):
                why = f.result()
                if why:
                    failures.append((futures[f], why))
        seen = set()
        for (binary, path, name), why in sorted(failures, key=lambda x: str(x[0][1])):
            if path.name not in seen:
                (out / path.name).write_bytes(path.read_bytes())
                seen.add(path.name)
            print(f"FAIL {path.name} [{binary}]: {why}")
        if failures:
            (out / "failures.txt").write_text("".join(f"{p.name} [{b}]: {w}\n" for (b, p, n), w in failures))
    what = "replayed files" if args.replay else f"files (seed {args.seed})"
    print(f"mutant sweep: {args.count} {what} x {len(args.brickball)} build(s), "
          f"{len(failures)} failed run(s), {time.monotonic() - started:.0f} s" +
          (f"; failing files in {out}" if failures else ""))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
