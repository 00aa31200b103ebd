#!/usr/bin/python3
"""Measures every level with the automatic pilot and sets the medal times.

  tools/measure_levels.py [--binary PATH] [--runs N] [LEVEL...]

Plays each level N times (3 by default, each from another random seed) with tools/measure's measure_levels
program (built with the tests: build-test/tests/measure_levels, or the path
given), takes the median time to win, and writes the level's reference time
(torvantime) to tools/medal_times.txt by the rule

    torvantime = ceil(1.25 x median pilot time), at least 10 seconds,

then runs tools/make_levels.py, which writes medaltimes.xml from that file
(gold, silver and bronze are 1.13, 1.23 and 1.43 times it, the limit 1.5).
The pilot steers better than most players but never plans ahead, so a quarter
more than its time is a gold a player can reach with a clean run. The pilot
may be caught now and then, as a player is; a level it loses in more than
half of its runs is reported and keeps its old time: redesign it.
Endurance levels have no medal times and are not measured.
"""

import argparse
import glob
import math
import os
import statistics
import subprocess
import sys

sys.dont_write_bytecode = True
TOOLS = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(TOOLS)
sys.path.insert(0, TOOLS)
import make_levels  # noqa: E402

LEVELS = os.path.join(ROOT, "content", "host_assets", "levels_full")
TIMES = os.path.join(TOOLS, "medal_times.txt")  # read by make_levels.measured_times


def medal_levels():
    return sorted(os.path.basename(p) for p in glob.glob(os.path.join(LEVELS, "*.xml"))
                  if not p.endswith("medaltimes.xml") and not p.endswith("endurance.xml"))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--binary", default=os.path.join(ROOT, "build-test", "tests", "measure_levels"))
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("levels", nargs="*")
    args = parser.parse_args()
    levels = args.levels or medal_levels()
    results = {level: [] for level in levels}
    losses = {level: 0 for level in levels}
    for run in range(args.runs):
        out = subprocess.run([args.binary, "--seconds", "400", "--seed", str(run + 1)] + levels, capture_output=True, text=True).stdout
        for line in out.splitlines():
            level, outcome, seconds = line.split()
            if outcome == "won":
                results[level].append(float(seconds))
            else:
                losses[level] += 1
    times = make_levels.measured_times()
    print("%-22s %8s %14s %5s %6s" % ("level", "median", "won in", "lost", "torvan"))
    for level in levels:
        if losses[level] * 2 > args.runs or not results[level]:
            print("%-22s  lost %d of %d runs: redesign it" % (level, losses[level], args.runs))
            continue
        median = statistics.median(results[level])
        times[level] = max(10, math.ceil(1.25 * median))
        print("%-22s %8.1f %14s %5d %6d" % (level, median, " ".join("%.0f" % t for t in results[level]),
                                             losses[level], times[level]))
    with open(TIMES, "w", encoding="utf-8") as out:
        out.write("# level and reference time in seconds, written by tools/measure_levels.py\n")
        for level in sorted(times):
            out.write("%s %d\n" % (level, times[level]))
    subprocess.run([sys.executable, os.path.join(TOOLS, "make_levels.py")], check=True)
    return 1 if any(losses[level] * 2 > args.runs for level in levels) else 0


if __name__ == "__main__":
    sys.exit(main())
