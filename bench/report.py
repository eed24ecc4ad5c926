#!/usr/bin/env python3
"""Prints the performance table for bench/run.sh.

Usage: report.py BENCH_JSON EXTRAS_TSV
BENCH_JSON is Google Benchmark's JSON output (may be empty or broken: every figure is then "n/a").
EXTRAS_TSV holds lines "item<TAB>shown value<TAB>number or empty" for the checks run outside the benchmarks.
"""
import json
import re
import statistics
import sys

TO_NS = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}
FAMILIES = ["BM_BallStep", "BM_Box2DBodiesStep", "BM_Volley", "BM_EffectVolley", "BM_ConveyorVolley", "BM_MovingBlockVolley", "BM_CircleCast",
            "BM_EventDispatch", "BM_LevelLoad", "BM_Frame"]
BALL_COUNTS = [100, 500, 2000]


def load_runs(path):
    """Returns (context, {name: run}) with one run per benchmark: the median aggregate if repetitions
    were asked for, else the median of the plain runs."""
    try:
        with open(path) as f:
            text = f.read()
    except OSError:
        return None, {}
    try:
        data = json.loads(text)
    except ValueError:
        # Something in the game wrote to stdout around the report: keep the outermost object.
        lines = text.splitlines()
        try:
            start = lines.index("{")
            end = len(lines) - 1 - lines[::-1].index("}")
            data = json.loads("\n".join(lines[start:end + 1]))
        except ValueError:
            return None, {}
    plain, medians, order = {}, {}, []
    for b in data.get("benchmarks", []):
        name = re.sub(r"/(manual_time|real_time|process_time)$", "", b.get("run_name", b.get("name", "")))
        if name not in order:
            order.append(name)
        if b.get("run_type") == "aggregate":
            if b.get("aggregate_name") == "median":
                medians[name] = b
        else:
            plain.setdefault(name, []).append(b)
    runs = {}
    for name in order:
        if name in medians:
            runs[name] = medians[name]
        elif name in plain:
            group = sorted(plain[name], key=lambda r: r["real_time"] * TO_NS.get(r.get("time_unit", "ns"), 1.0))
            runs[name] = group[(len(group) - 1) // 2]
    return data.get("context", {}), runs


def time_ns(run):
    return run["real_time"] * TO_NS.get(run.get("time_unit", "ns"), 1.0)


def last_arg(name):
    m = re.search(r"/(\d+)$", name)
    return int(m.group(1)) if m else None


def ns_per_ball_step(name, run):
    if "ns_per_ball_step" in run:
        return float(run["ns_per_ball_step"])
    n = last_arg(name)
    if name.startswith(("BM_BallStep/", "BM_Box2DBodiesStep/")) and n:
        return time_ns(run) / n
    return None


def fmt_time(ns):
    if ns < 1e3:
        return "%.1f ns" % ns
    if ns < 1e6:
        return "%.2f µs" % (ns / 1e3)
    if ns < 1e9:
        return "%.2f ms" % (ns / 1e6)
    return "%.2f s" % (ns / 1e9)


def check(ok):
    return "ok" if ok else "MISS"


def main():
    context, runs = load_runs(sys.argv[1])
    rows = []  # item, value, per ball-step, target, check

    for name, run in runs.items():
        per = ns_per_ball_step(name, run)
        target, verdict = "", ""
        if name == "BM_BallStep/2000":
            target, verdict = "≤ 150 ns/ball-step", check(per is not None and per <= 150)
        elif name == "BM_Frame/500":
            target, verdict = "≤ 2 ms", check(time_ns(run) <= 2e6)
        elif name.startswith(("BM_Volley", "BM_EffectVolley", "BM_ConveyorVolley", "BM_MovingBlockVolley")) and "x_real_time" in run:
            # Only a benchmark that simulates a whole volley can say how much faster than play it runs.
            target, verdict = "≥ 300× real time", check(float(run["x_real_time"]) >= 300)
        value = fmt_time(time_ns(run))
        if "x_real_time" in run:
            value += " (%.0f× real time)" % float(run["x_real_time"])
        rows.append((name, value, "%.1f ns" % per if per is not None else "", target, verdict))

    missing = "n/a (not in this build)" if context is not None else "n/a (no benchmark results)"
    for family in FAMILIES:
        if not any(re.match(re.escape(family) + r"([A-Z_/]|$)", n) for n in runs):
            rows.append((family, missing, "", "", ""))

    counts = sorted(set(BALL_COUNTS) | {last_arg(n) for n in runs
                                        if n.startswith(("BM_BallStep/", "BM_Box2DBodiesStep/")) and last_arg(n)})
    for n in counts:
        peer, ours = runs.get("BM_Box2DBodiesStep/%d" % n), runs.get("BM_BallStep/%d" % n)
        item = "BM_Box2DBodiesStep/%d ÷ BM_BallStep/%d" % (n, n)
        if peer and ours:
            ratio = ns_per_ball_step("BM_Box2DBodiesStep/%d" % n, peer) / ns_per_ball_step("BM_BallStep/%d" % n, ours)
            rows.append((item, "%.1f×" % ratio, "", "≥ 10×", check(ratio >= 10)))
        else:
            rows.append((item, "n/a", "", "≥ 10×", ""))

    targets = {"peak memory": ("≤ 100 MB", 100.0), "first frame": ("≤ 300 ms", 300.0)}
    try:
        with open(sys.argv[2]) as f:
            extras = [line.rstrip("\n").split("\t") for line in f if line.strip()]
    except OSError:
        extras = []
    for parts in extras:
        item, value, number = (parts + ["", "", ""])[:3]
        target, verdict = "", ""
        for key, (text, limit) in targets.items():
            if key in item:
                target = text
                if number:
                    verdict = check(float(number) <= limit)
        rows.append((item, value, "", target, verdict))

    if context:
        load = " ".join("%.2f" % v for v in context.get("load_avg", []))
        print("%s CPUs at %s MHz, load %s, benchmark library built as %s" % (
            context.get("num_cpus", "?"), context.get("mhz_per_cpu", "?"), load or "?",
            context.get("library_build_type", "?")))
    header = ("item", "value", "per ball-step", "target", "check")
    widths = [max(len(r[i]) for r in rows + [header]) for i in range(len(header))]
    line = "  ".join("-" * w for w in widths)
    print(line)
    print("  ".join(h.ljust(w) for h, w in zip(header, widths)).rstrip())
    print(line)
    for r in rows:
        print("  ".join(c.ljust(w) for c, w in zip(r, widths)).rstrip())
    print(line)


if __name__ == "__main__":
    main()
