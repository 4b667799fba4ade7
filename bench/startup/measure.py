"""Start-up, memory and the time to screen of every action a player sees, game against floor.

For each font set (trimorra_testing.fonts; by default Debian's stock set and a desktop's),
starts X sessions of its own with that set (trimorra_testing.sessions: Xvfb and openbox), three by
default, and in each runs the game and the floor (a bare Qt window with the same pictures,
buttons and hidden labels, no game; a bare message box every third click; plain windows with
the information and help windows' widgets and texts behind its first two buttons) alternately
under damage_wait; then prints the medians over the sessions of each session's medians, the
median and the range of the sessions' game/floor ratios, and the goals. Builds nothing: build
the targets trimorra, trimorra_floor and damage_wait first.

    bench/startup/measure [BUILD_DIR] [--runs N] [--clicks N] [--windows N] [--settle MS]
                          [--fonts SET,SET] [--invocations N] [--raw FILE] [--check]
"""

import argparse
import json
import math
import os
import pathlib
import shutil
import statistics
import subprocess
import sys

from trimorra_testing import fonts as font_sets
from trimorra_testing.sessions import XSession

SCREEN = "1280x1024"


# The largest game/floor ratio of each row, judged on the median over the invocations of each
# invocation's ratio. Start-up and the memory once shown may not exceed the floor's beyond the
# bench's own noise (NOISE_ROWS); the memory after every window may exceed it by a twentieth.
GOALS = {
    "startup": 1.0,
    "rss": 1.0,
    "rss_after": 1.05,
    "clicks": 1.1,
    "ending_first": 1.1,
    "ending_again": 1.1,
    "information_bare": 1.1,
    "information_first": 1.1,
    "information_again": 1.1,
    "help_first": 1.1,
    "help_again": 1.1,
}
# Rows whose goal is met within the noise the bench measures on itself: how far a program's
# median moves between invocations of the same build in the same conditions (noise_of). The
# goal grows by that much; the report prints it.
NOISE_ROWS = ("startup", "rss")
# The event loop's longest wait after the first frame, in ms: half a frame at 60 Hz. Not a ratio.
STALL_GOAL_MS = 8.0
FONT_SETS = ("dejavu", "desktop")
# The first of each in a process costs more (classes, fonts and styles met for the first
# time), so first and later ones are compared apart.
ENDINGS = ("ending_first", "ending_again")
OPENINGS = ("information_first", "information_again", "help_first", "help_again")
SUBJECTS = (
    ("game", "ui/trimorra", "Trimorra"),
    ("floor", "bench/startup/trimorra_floor", "Trimorra floor"),
)


def parse_args():
    parser = argparse.ArgumentParser(prog="measure", description=__doc__.splitlines()[0])
    parser.add_argument("build_dir", nargs="?", default="build/release")
    parser.add_argument("--runs", type=int, default=20, help="runs of each program (20)")
    parser.add_argument("--clicks", type=int, default=9, help="cell clicks per run (9)")
    parser.add_argument(
        "--windows",
        type=int,
        default=3,
        help="presses of the information and of the help button per run (3)",
    )
    parser.add_argument(
        "--settle", type=float, default=300, help="ms without drawing before memory is read (300)"
    )
    parser.add_argument(
        "--fonts",
        default=",".join(FONT_SETS),
        help="font sets to measure under, comma-separated (%(default)s)",
    )
    parser.add_argument(
        "--invocations",
        type=int,
        default=3,
        help="sessions of its own per font set, each with all the runs (3)",
    )
    parser.add_argument("--raw", help="also write every sample to this JSON file")
    parser.add_argument(
        "--check", action="store_true", help="exit with status 1 when a goal is missed"
    )
    return parser.parse_args()


def find_programs(build_dir):
    paths = {"helper": build_dir / "bench/startup/damage_wait"}
    for name, path, _ in SUBJECTS:
        paths[name] = build_dir / path
    missing = [str(p) for p in paths.values() if not os.access(p, os.X_OK)]
    if missing:
        sys.exit(
            "measure: missing %s\nbuild them with: cmake --build %s "
            "--target trimorra trimorra_floor damage_wait" % (", ".join(missing), build_dir)
        )
    return paths


def run_once(helper, program, title, args, env, clicks=None, windows=None):
    clicks = args.clicks if clicks is None else clicks
    windows = args.windows if windows is None else windows
    command = [
        str(helper),
        "run",
        "--title",
        title,
        "--clicks",
        str(clicks),
        "--windows",
        str(windows),
        "--settle",
        str(args.settle),
        "--",
        str(program),
    ]
    done = subprocess.run(command, env=env, capture_output=True, text=True, timeout=120)
    if done.returncode != 0:
        sys.exit("measure: %s failed (%d):\n%s" % (program, done.returncode, done.stderr))
    return parse_sample(done.stdout)


def parse_sample(output):
    """One run's figures from damage_wait's lines; an ending click is timed to the first
    drawing of its announcement."""
    sample = {"clicks": [], "timeouts": 0}
    sample.update({key: [] for key in ENDINGS + OPENINGS})
    for line in output.splitlines():
        words = line.split()
        if words[0] in ("click", "open") and words[-1] == "timeout":
            sample["timeouts"] += 1
        elif words[0] == "click" and "ended" in words:
            if len(words) == 5:
                first = not sample["ending_first"]
                sample[ENDINGS[0] if first else ENDINGS[1]].append(float(words[4]))
        elif words[0] == "click":
            sample["clicks"].append(float(words[2]))
        elif words[0] == "open":
            sample[words[1] + "_" + words[2]].append(float(words[3]))
        elif words[0] != "note":
            sample[words[0]] = float(words[1])
    return sample


def run_all(paths, args, env):
    samples = {name: [] for name, _, _ in SUBJECTS}
    # One unmeasured run each, so the page cache is warm for both alike.
    for name, _, title in SUBJECTS:
        run_once(paths["helper"], paths[name], title, args, env)
    for round_ in range(args.runs):
        # Alternate which goes first, so drift during the run weighs on both alike.
        order = SUBJECTS if round_ % 2 == 0 else SUBJECTS[::-1]
        for name, _, title in order:
            sample = run_once(paths["helper"], paths[name], title, args, env)
            # The information window as the first thing the process shows, in a run of its own.
            bare = run_once(paths["helper"], paths[name], title, args, env, clicks=0, windows=1)
            sample["information_bare"] = bare["information_first"]
            samples[name].append(sample)
    return samples


def median_of(runs, key):
    values = [v for r in runs for v in r[key]]
    return (statistics.median(values) if values else float("nan")), len(values)


def summarise(runs):
    summary = {
        "startup": statistics.median(r["painted_ms"] for r in runs),
        "mapped": statistics.median(r["mapped_ms"] for r in runs),
        "rss": statistics.median(r["rss_kib"] for r in runs) / 1024,
        "anon": statistics.median(r["rss_anon_kib"] for r in runs) / 1024,
        "rss_after": statistics.median(r["after_rss_kib"] for r in runs) / 1024,
        "stall": statistics.median(r["stall_ms"] for r in runs),
        "stall_max": max(r["stall_ms"] for r in runs),
        "timeouts": sum(r["timeouts"] for r in runs),
    }
    for key in ("clicks", "information_bare") + ENDINGS + OPENINGS:
        summary[key], summary[key + "_count"] = median_of(runs, key)
    return summary


def show(form, value):
    return "-" if math.isnan(value) else form % value


ROWS = (
    ("start-up to first frame, ms", "startup", "%.1f"),
    ("  (window mapped, ms)", "mapped", "%.1f"),
    ("RSS once shown, MiB", "rss", "%.2f"),
    ("  RssAnon, MiB", "anon", "%.2f"),
    ("RSS after every window, MiB", "rss_after", "%.2f"),
    ("plain click to screen, ms", "clicks", "%.2f"),
    ("ending click to its box, first", "ending_first", "%.2f"),
    ("ending click to its box, later", "ending_again", "%.2f"),
    ("information shown first, ms", "information_bare", "%.2f"),
    ("information button, first, ms", "information_first", "%.2f"),
    ("information button, later, ms", "information_again", "%.2f"),
    ("help button, first, ms", "help_first", "%.2f"),
    ("help button, later, ms", "help_again", "%.2f"),
    ("longest stall, ms (median run)", "stall", "%.1f"),
    ("  (worst run)", "stall_max", "%.1f"),
)


def timed_counts(summaries):
    """How many of each kind of measure a program's runs gave, as the report names them."""
    return "%d plain, %d ending, %d openings" % (
        sum(s["clicks_count"] for s in summaries),
        sum(s[k + "_count"] for s in summaries for k in ENDINGS),
        sum(s[k + "_count"] for s in summaries for k in OPENINGS),
    )


def noise_of(summaries, key):
    """How far a program's median of the row strays from its median over the invocations, as
    a fraction of it: what the bench measures of itself, the same build in the same
    conditions."""
    values = [s[key] for s in summaries]
    middle = statistics.median(values)
    return max(abs(v / middle - 1) for v in values) if middle else 0.0


def judged(key, ratio, games, floors):
    """The goal's text for a row, and whether it was missed; no text for a row without one."""
    if key == "stall":
        return "<= %.0f ms" % STALL_GOAL_MS, ratio > STALL_GOAL_MS
    if key not in GOALS or math.isnan(ratio):  # a row without samples judges nothing
        return "", False
    limit = GOALS[key]
    text = "<= %.2f" % limit
    if key in NOISE_ROWS:
        # The game's and the floor's medians are each as uncertain as they stray.
        noise = max(noise_of(games, key), noise_of(floors, key))
        limit += noise
        text += " + %.3f noise" % noise
    return text, ratio > limit


def row_figures(key, games, floors):
    """The game's and the floor's median over the invocations, the median of the invocations'
    ratios and their range; for the stall, the game's own figures in place of ratios."""
    game = statistics.median(g[key] for g in games)
    floor = statistics.median(f[key] for f in floors)
    if key in ("stall", "stall_max"):
        spread = [g[key] for g in games]
        return game, floor, (max(spread) if key == "stall_max" else game), spread
    ratios = [g[key] / f[key] if f[key] else float("nan") for g, f in zip(games, floors)]
    return game, floor, statistics.median(ratios), ratios


def report(games, floors, args, fonts):
    """The table of one font set over every invocation; whether a goal was missed."""
    print(
        "font set %s: %d invocations of %d runs of each, %d clicks and %d presses of each "
        "button per run; medians over the invocations of each one's medians"
        % (fonts, len(games), args.runs, args.clicks, args.windows)
    )
    print("%-30s %9s %9s %7s %13s  %s" % ("", "game", "floor", "ratio", "range", "goal"))
    missed = False
    for label, key, form in ROWS:
        game, floor, ratio, spread = row_figures(key, games, floors)
        goal, miss = judged(key, ratio, games, floors)
        missed = missed or miss
        if goal:
            goal += " MISSED" if miss else " met"
        if key in ("stall", "stall_max"):
            shown = (show("%.1f", game), show("%.1f", floor), "", "%.1f-%.1f")
        else:
            shown = (show(form, game), show(form, floor), show("%.2f", ratio), "%.2f-%.2f")
        spread_text = shown[3] % (min(spread), max(spread)) if spread else ""
        print("%-30s %9s %9s %7s %13s  %s" % (label, *shown[:3], spread_text, goal))
    print(
        "timed: game %s; floor %s; no answer: game %d, floor %d"
        % (
            timed_counts(games),
            timed_counts(floors),
            sum(g["timeouts"] for g in games),
            sum(f["timeouts"] for f in floors),
        )
    )
    return missed


def main():
    args = parse_args()
    paths = find_programs(pathlib.Path(args.build_dir))
    for tool in ("Xvfb", "openbox"):
        if shutil.which(tool) is None:
            sys.exit("measure: %s is not installed (tools/install-deps)" % tool)
    every = {}
    missed = False
    for fonts in args.fonts.split(","):
        if fonts not in font_sets.FONT_SETS:
            sys.exit(
                "measure: unknown font set %s; known: %s" % (fonts, ", ".join(font_sets.FONT_SETS))
            )
        every[fonts] = [measure_under(paths, args, fonts) for _ in range(args.invocations)]
        games = [summarise(one["game"]) for one in every[fonts]]
        floors = [summarise(one["floor"]) for one in every[fonts]]
        missed = report(games, floors, args, fonts) or missed
        print()
    if args.raw:
        pathlib.Path(args.raw).write_text(json.dumps(every, indent=1))
    return 1 if missed and args.check else 0


def measure_under(paths, args, fonts):
    """Every sample of both programs in a session of their own under the font set."""
    with XSession(wm="openbox", screen=SCREEN, fonts=fonts) as session:
        env = session.environment()
        # The set's cache is the session's own; built here, it costs no measured run anything.
        if shutil.which("fc-cache"):
            subprocess.run(["fc-cache"], env=env, check=True)
        subprocess.run([str(paths["helper"]), "wm-ready"], env=env, check=True)
        return run_all(paths, args, env)


if __name__ == "__main__":
    sys.exit(main())
