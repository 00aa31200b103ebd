#!/usr/bin/env python3
"""CPU time a frame of the game costs in a real window, screen by screen.

Runs the built runner with the SDL back end twice per screen, a short run and a
run of FRAMES more frames, and divides the difference of the process's user +
system time (all threads, from wait4) by FRAMES: start-up and the way to the
screen cancel out. Each figure is the median of --repeats pairs.

Needs a display: run it under `xvfb-run -a -s "-screen 0 1280x720x24"` (it
re-runs itself that way when DISPLAY is unset).

    tools/window_cost.py build/goo [--frames 600] [--repeats 3] [--screens title,options]
"""

import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# Each screen: the taps that reach it (frame, x, y in a 1280x720 window) and
# the frame by which it has settled.
SCREENS = {
    "title": ([], 100),
    "options": ([(30, 637, 620)], 160),
    "levelmap": ([(30, 640, 480)], 160),
}


def write_script(path, taps):
    with open(path, "w") as out:
        for frame, x, y in taps:
            out.write(f"{frame} touch began 0 {x} {y}\n")
            out.write(f"{frame + 3} touch ended 0 {x} {y}\n")


def cpu_seconds(goo, frames, script, prefs):
    shutil.rmtree(prefs, ignore_errors=True)
    os.makedirs(prefs)
    command = [goo, "--frames", str(frames), "--seed", "1", "--size", "1280x720",
               "--data", os.path.join(ROOT, "content"), "--prefs", prefs, "--input", script]
    env = dict(os.environ, SDL_AUDIODRIVER="dummy")
    process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    _, status, usage = os.wait4(process.pid, 0)
    if status != 0:
        sys.exit(f"{goo} failed: {process.stderr.read().decode(errors='replace')}")
    return usage.ru_utime + usage.ru_stime


def measure(goo, screen, frames, repeats, work):
    taps, settled = SCREENS[screen]
    script = os.path.join(work, screen + ".in")
    write_script(script, taps)
    prefs = os.path.join(work, "prefs")
    costs = []
    for _ in range(repeats):
        short = cpu_seconds(goo, settled, script, prefs)
        long = cpu_seconds(goo, settled + frames, script, prefs)
        costs.append((long - short) / frames * 1000)
    return statistics.median(costs), costs


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("goo", help="the built runner")
    parser.add_argument("--frames", type=int, default=600)
    parser.add_argument("--repeats", type=int, default=3)
    parser.add_argument("--screens", default=",".join(SCREENS))
    args = parser.parse_args()
    if not os.environ.get("DISPLAY"):
        os.execvp("xvfb-run", ["xvfb-run", "-a", "-s", "-screen 0 1280x720x24", sys.executable] + sys.argv)
    screens = args.screens.split(",")
    for screen in screens:
        if screen not in SCREENS:
            sys.exit(f"unknown screen '{screen}' (known: {', '.join(SCREENS)})")
    with tempfile.TemporaryDirectory(prefix="goo-window-cost-") as work:
        for screen in screens:
            median, costs = measure(os.path.abspath(args.goo), screen, args.frames, args.repeats, work)
            runs = " ".join(f"{cost:.2f}" for cost in costs)
            print(f"{screen:10s} {median:6.2f} ms CPU a frame (runs: {runs})", flush=True)


if __name__ == "__main__":
    main()
