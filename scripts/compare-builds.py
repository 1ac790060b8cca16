#!/usr/bin/env python3
"""The search's speed per core of two builds of wendral-maze, side by side: processor time per candidate
of `wendral-maze select --threads 1` (its start-up, `--candidates 1`, subtracted), the two builds run
alternately, medians of the rounds. Processor time rather than the clock, so that a busy machine
disturbs it less; only the ratio of the two builds, measured in one run, means anything.

Usage: scripts/compare-builds.py BEFORE_TOOL AFTER_TOOL [--rounds N] [--sizes 15x10,9x5]
(e.g. a copy of build/tools/wendral-maze/wendral-maze made before a change, and the build after it).
"""
import argparse
import os
import statistics
import subprocess

# The sizes and candidate counts of the per-core comparison with the reference.
CASES = [("square", "15x10", 250000), ("square", "40x22", 40000), ("square", "79x43", 12000),
         ("hex", "9x5", 500000), ("hex", "25x12", 80000), ("hex", "51x24", 20000)]


def processor_seconds(tool, style, rooms, candidates):
    run = subprocess.Popen([tool, "select", "--style", style, "--rooms", rooms, "--seed", " 1",
                            "--candidates", str(candidates), "--threads", "1"], stdout=subprocess.DEVNULL)
    _, status, usage = os.wait4(run.pid, 0)
    if status != 0:
        raise SystemExit("%s failed on %s %s" % (tool, style, rooms))
    return usage.ru_utime + usage.ru_stime


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("before")
    parser.add_argument("after")
    parser.add_argument("--rounds", type=int, default=7)
    parser.add_argument("--sizes", help="comma-separated room sizes to keep, e.g. 15x10,9x5")
    args = parser.parse_args()
    keep = set(args.sizes.split(",")) if args.sizes else None
    tools = {"before": args.before, "after": args.after}
    print("%-14s %12s %12s %8s" % ("size", "before_ns", "after_ns", "ratio"))
    for style, rooms, n in CASES:
        if keep and rooms not in keep:
            continue
        times = {name: [] for name in tools}
        for r in range(args.rounds):
            for name in ("before", "after") if r % 2 == 0 else ("after", "before"):
                whole = processor_seconds(tools[name], style, rooms, n)
                start = processor_seconds(tools[name], style, rooms, 1)
                times[name].append((whole - start) * 1e9 / n)
        before = statistics.median(times["before"])
        after = statistics.median(times["after"])
        print("%-14s %12.1f %12.1f %8.3f" % (style + " " + rooms, before, after, after / before), flush=True)


if __name__ == "__main__":
    main()
