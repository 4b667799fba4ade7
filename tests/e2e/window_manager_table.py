#!/usr/bin/python3
"""Prints, for one build of the game, what the window tests read under each window manager,
as a Markdown table: whether a quick move after OK plays, what the manager lists in
_NET_WM_ALLOWED_ACTIONS for the board, whether each secondary window comes back at the same
place on every showing, the ending box's centre offset from the board's, and whether the box
stays without a taskbar entry of its own.

    tests/e2e/window_manager_table.py --game BUILD/ui/trimorra --probe BUILD/tests/e2e/x_probe \\
        [--wm NAME ...]

The figures come from the tests' own output, whether the tests pass or fail, so a build that
fails a test still gives its row. The managers run in parallel, each in a session of its own.
"""

import argparse
import ast
import os
import re
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

HERE = os.path.dirname(os.path.abspath(__file__))
MANAGERS = (
    "openbox",
    "xfwm4",
    "xfwm4-compositor",
    "kwin_x11",
    "mutter",
    "metacity",
    "fluxbox",
    "icewm",
    "gnome-shell",
    "mutter-wayland",
    "kwin_wayland",
)
RUNS = (
    ("test_double_click.py", "DoubleClickOnOkTest.test_a_quick_move_away_from_ok_plays"),
    (
        "test_window_hints.py",
        "WindowHintsTest.test_no_window_is_offered_resizing_maximising_or_full_screen",
    ),
    ("test_window_hints.py", "WindowHintsTest.test_the_ending_box_has_no_taskbar_entry_of_its_own"),
    (
        "test_window_behaviour.py",
        "WindowBehaviourTest.test_each_window_comes_back_at_its_place_every_time",
    ),
    (
        "test_window_behaviour.py",
        "WindowBehaviourTest.test_the_ending_box_opens_centred_on_the_board",
    ),
    (
        "test_window_behaviour.py",
        "WindowBehaviourTest.test_a_minimised_window_comes_back_in_front_by_its_button",
    ),
    (
        "test_window_hints.py",
        "WindowHintsTest.test_a_request_to_resize_leaves_each_window_its_size",
    ),
    ("test_window_hints.py", "WindowHintsTest.test_the_ending_box_shows_its_caption_whole"),
)
FIGURE = re.compile(r"\s\[(?P<wm>[\w-]+)\] (?P<what>[^:]+): (?P<value>.*)$")
COLUMNS = (
    "quick move after OK plays",
    "board's _NET_WM_ALLOWED_ACTIONS",
    "same place on every showing",
    "box centre offset",
    "box without own taskbar entry",
    "minimised window back by its button",
    "size and place kept on a request",
    "box caption shown whole",
)


def figures(args, wm):
    """Every figure the tests printed under `wm`, by what they measured."""
    found = {}
    for script, test in RUNS:
        result = subprocess.run(
            [
                "/usr/bin/python3",
                os.path.join(HERE, script),
                "--game",
                args.game,
                "--assets",
                args.assets,
                "--probe",
                args.probe,
                "--wm",
                wm,
                test,
            ],
            capture_output=True,
            text=True,
            cwd=HERE,
        )
        for line in result.stderr.splitlines():
            if match := FIGURE.search(line):
                what, value = match["what"], match["value"]
                # Every ending's offset, not the last alone.
                repeated = what in found and "centre" in what
                found[what] = f"{found[what]} {value}" if repeated else value
    return found


def same_places(found):
    rows = [v for k, v in found.items() if k.endswith("client area, shown three times")]
    if not rows:
        return "?"
    return (
        "yes"
        if all(len(set(re.findall(r"\([^()]*\)", r))) == 1 for r in rows)
        else "no: " + "; ".join(rows)
    )


def kept(found):
    rows = {k: v for k, v in found.items() if "before and after a request" in k}
    if not rows:
        return "?"
    moved = [k for k, v in rows.items() if "full screen" in k and len(set(ast.literal_eval(v))) > 1]
    sized = [k for k, v in rows.items() if len({g[2:] for g in ast.literal_eval(v)}) > 1]
    return "yes" if not moved and not sized else "no: " + "; ".join(sized + moved)


def row(wm, found):
    quick = [v for k, v in found.items() if k.endswith("after OK plays")]
    minimised = [v for k, v in found.items() if k.endswith("minimised, back by its button")]
    return (
        wm,
        ", ".join(quick) or "?",
        found.get("Form1 _NET_WM_ALLOWED_ACTIONS", "?"),
        same_places(found),
        found.get("box client centre minus board client centre", "?"),
        found.get("ending box without its own taskbar entry", "?"),
        ", ".join(minimised) or "?",
        kept(found),
        found.get("ending box caption shown whole", "skipped"),
    )


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--game", required=True)
    parser.add_argument("--probe", required=True)
    parser.add_argument("--assets", default=os.path.join(HERE, "..", "..", "assets"))
    parser.add_argument("--wm", nargs="*", default=MANAGERS)
    args = parser.parse_args()
    args.game, args.probe, args.assets = (
        os.path.abspath(p) for p in (args.game, args.probe, args.assets)
    )
    with ThreadPoolExecutor(max_workers=4) as pool:
        results = list(pool.map(lambda wm: (wm, figures(args, wm)), args.wm))
    print("| manager | " + " | ".join(COLUMNS) + " |")
    print("|" + " --- |" * (len(COLUMNS) + 1))
    for wm, found in results:
        print("| " + " | ".join(row(wm, found)) + " |")
    return 0


if __name__ == "__main__":
    sys.exit(main())
