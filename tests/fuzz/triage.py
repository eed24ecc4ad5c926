#!/usr/bin/env python3
"""Sorts the inputs a fuzz run kept by what they break: one line per distinct fault.

    tests/fuzz/triage.py [--build build-fuzz] OUT_DIR [--copy DIR]

OUT_DIR is run.sh's --out folder (it holds <harness>.findings/). Each kept input is run once through
its harness; the fault is named by the broken property, the sanitizer report or the escaped exception,
with the innermost frame in the game's own code. --copy puts one input per fault into DIR, named
after the harness and the fault.
"""

import argparse
import concurrent.futures
import os
import re
import shutil
import subprocess
import sys
from pathlib import Path

OWN_CODE = re.compile(r" in (.+?) (/\S*/(?:game|engine|tests/fuzz)/[^:\s]+:\d+)")


def signature(binary, path):
    env = dict(os.environ, ASAN_OPTIONS="detect_leaks=1:halt_on_error=1",
               UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1")
    try:
        r = subprocess.run([binary, str(path)], capture_output=True, timeout=60, env=env)
    except subprocess.TimeoutExpired:
        return "runs over 60 s", ""
    err = r.stderr.decode("utf-8", "replace")
    frame = ""
    for m in OWN_CODE.finditer(err):
        if "/tests/fuzz/" not in m.group(2):
            frame = f"{m.group(1).split('(')[0]} {Path(m.group(2)).name}"
            break
    if m := re.search(r"==fuzz== finding: ([^:\n]+)", err):
        return f"property: {m.group(1)}", frame
    if m := re.search(r"(\S+:\d+:\d+): runtime error: ([^\n]+)", err):
        what = re.sub(r"-?\d+", "N", m.group(2))
        return f"ubsan: {Path(m.group(1)).name}: {what}", frame
    if m := re.search(r"ERROR: AddressSanitizer: ([\w-]+)", err):
        return f"asan: {m.group(1)}", frame
    if m := re.search(r"terminate called after throwing an instance of '([^']+)'", err):
        what = re.search(r"what\(\):\s*(\[[^\]]*\]|[^\n]{0,40})", err)
        return f"exception {m.group(1).split('::')[-1]} {what.group(1) if what else ''}".strip(), frame
    if "ERROR: libFuzzer: out-of-memory" in err:
        return "out of memory", frame
    if r.returncode == 0:
        return "passes now", ""
    return f"exit {r.returncode}", frame


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("out")
    ap.add_argument("--build", default="build-fuzz")
    ap.add_argument("--copy")
    ap.add_argument("--jobs", type=int, default=4, help="inputs run at once (default 4)")
    args = ap.parse_args()
    inputs = []
    for folder in sorted(Path(args.out).glob("*.findings")):
        harness = folder.name[: -len(".findings")]
        for path in sorted(folder.iterdir(), key=lambda p: (p.stat().st_size, p.name)):
            inputs.append((harness, path))
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        results = list(pool.map(lambda hp: signature(Path(args.build) / "fuzz" / hp[0], hp[1]), inputs))
    faults = {}
    for (harness, path), (sig, frame) in zip(inputs, results):
        faults.setdefault((harness, sig, frame), []).append(path)
    for (harness, sig, frame), paths in sorted(faults.items()):
        print(f"{harness}: {sig}{' at ' + frame if frame else ''} ({len(paths)} input(s), smallest {paths[0]})")
        if args.copy:
            Path(args.copy).mkdir(parents=True, exist_ok=True)
            name = re.sub(r"[^\w.-]+", "-", f"{harness}-{sig}")[:120]
            shutil.copy(paths[0], Path(args.copy) / name)
    return 0


if __name__ == "__main__":
    sys.exit(main())
