#!/usr/bin/python3
"""Every pointer click a player makes is a move of its own, whatever assistive technology the
desktop has on, and one command of Orca's plays once.

A mouse player's pass (a real pointer click on the X just played, through xdotool) 0.3, 1 and 4 s
after the move, in each mode a player's desktop may be in: accessibility off (no accessibility
bus at all), the bus's IsEnabled true, its ScreenReaderEnabled true, and Orca running. The board
is read off the screen, so that the mode with accessibility off reads it as the others do.

Then Orca's repeats, reproduced on purpose by a client of the accessibility registry that clicks
as Orca 43's click command does (through the registry, that is by XTest): one pixel left of the
centre of the cell's extents, at once again at the exact centre, then the cell's press action
(the race), and the same three spread over 1.6 s (the registry stalled). Each must play once; a
deliberate second command on the same cell plays, and a refused one is refused again.

Usage: pointer_play.py --game PATH --assets DIR --probe PATH [MODE...]
"""

import argparse
import subprocess
import sys
import tempfile
import time

from trimorra_testing.atspi import Client, bus_status, check, private_desktop
from trimorra_testing.processes import wait_until
from orca_session import Orca

from trimorra_testing.board_reading import BoardPictures
from trimorra_testing.game_windows import PICTURE_SIZE, X_SHIFT, cell_centre, cell_origin

MODES = ("off", "IsEnabled", "ScreenReaderEnabled", "Orca")
INTERVALS = (0.3, 1.0, 4.0)  # seconds from the move to the pass
STALL_SECONDS = 0.8  # libatspi's wait for a key listener, before each of the last two
ANSWER_SECONDS = 10.0  # a pass not answered by then does nothing
MOVE, PASS = "b2", "b2"
FAILED = []  # the cases that went wrong, each told once all have run


def x_centre(cell):
    """The middle of the X picture, where a player clicks to pass."""
    left, top = cell_origin(cell)
    return left + X_SHIFT + PICTURE_SIZE[0] // 2, top + PICTURE_SIZE[1] // 2


class Desktop:
    """The private desktop, the game on it and what the test asks of the X server."""

    def __init__(self, processes, env, args):
        self.processes, self.env, self.args = processes, env, args
        self.pictures = BoardPictures(args.assets)
        self.shot = tempfile.mktemp(suffix=".ppm", dir=env["HOME"])
        self.game = None

    def run(self, *argv):
        return subprocess.run(argv, env=self.env, check=True, capture_output=True, text=True).stdout

    def start_game(self):
        """The game as a player starts it: nothing said about accessibility."""
        if self.game:
            self.processes.end(self.game)
        env = {k: v for k, v in self.env.items() if not k.startswith("QT_LINUX_ACCESS")}
        self.game = self.processes.start([self.args.game], env=dict(env, QT_QPA_PLATFORM="xcb"))
        self.window = wait_until(self.board_window, "the board window")
        wait_until(lambda: self.board() == ".../.../...", "an empty board")

    def board_window(self):
        for line in self.run(self.args.probe, "windows").splitlines():
            wid, viewable, pid, *_, name = line.split("\t")
            if int(pid) == self.game.pid and name == "Trimorra" and viewable == "1":
                return wid
        return None

    def board(self):
        from PIL import Image

        self.run(self.args.probe, "grab", self.window, self.shot)
        with Image.open(self.shot) as image:
            return self.pictures.read(image.convert("RGB"))[0]

    def click(self, point):
        self.run("xdotool", "mousemove", "--window", self.window, *map(str, point), "click", "1")


def enter_mode(mode, processes, env, home):
    if mode in ("IsEnabled", "ScreenReaderEnabled"):
        bus_status(env, mode, on=True)
    elif mode == "Orca":
        logs = {name: f"{home}/{name}.log" for name in ("speech-dispatcher", "orca")}
        Orca(processes, env, logs)


def mouse_passes(desktop, mode):
    """A move on b2, then a pass on its X after each interval: the computer answers both."""
    results = []
    for interval in INTERVALS:
        desktop.start_game()
        moved = time.monotonic()
        desktop.click(cell_centre(MOVE))
        time.sleep(max(0.0, interval - (time.monotonic() - moved)))
        late = time.monotonic() - moved
        desktop.click(x_centre(PASS))
        case = f"{mode}: a mouse pass {late:.2f} s after the move"
        try:
            board = wait_until(
                lambda: (lambda b: b if b.count("O") >= 2 else None)(desktop.board()),
                "the two answers",
                deadline=ANSWER_SECONDS,
            )
        except AssertionError:
            FAILED.append(f"{case} does nothing: {desktop.board()}")
            continue
        marks = board.replace("/", "")
        check(marks.count("X") == 1 and marks[4] == "X", f"after a pass the board is {board}")
        results.append(f"{case} plays")
    return results


class RegistryHands:
    """Clicks and presses as Orca 43's click command makes them, through the registry."""

    def __init__(self, client, frame):
        self.client, self.frame = client, frame
        self.Atspi = client.Atspi

    def extents(self, cell):
        node = self.client.cells(self.frame)[cell][1]
        box = node.get_extents(self.Atspi.CoordType.SCREEN)
        return node, box

    def command(self, cell, spread=0.0, raced=True):
        """One click command: the click, and when `raced` the retry and the press after it,
        `spread` seconds apart."""
        node, box = self.extents(cell)
        y = int(box.y + box.height / 2)
        self.Atspi.generate_mouse_event(int(max(box.x, box.x + box.width / 2 - 1)), y, "b1c")
        if not raced:
            return
        time.sleep(spread)
        self.Atspi.generate_mouse_event(int(box.x + box.width / 2), y, "b1c")
        time.sleep(spread)
        self.client.press(node)


def orca_repeats(desktop, client):
    """The race and the stall, a deliberate second command, and a refusal said each time."""
    from trimorra_testing.atspi import marks

    desktop.start_game()
    client.find_application(desktop.game.pid)
    frame = wait_until(
        lambda: client.window([client.Atspi.Role.FRAME], "Trimorra"), 'the frame "Trimorra"'
    )
    hands = RegistryHands(client, frame)
    results = []

    def settled(what, o_count, heard):
        def probe():
            board = marks(client, frame)
            told = client.notifications[heard:]
            return list(board.values()).count("O") == o_count and len(told) >= 1 and (board, told)

        board, told = wait_until(probe, what, deadline=ANSWER_SECONDS, pump=client.pump)
        time.sleep(2 * STALL_SECONDS + 0.5)  # anything more the command did has come by now
        client.pump()
        told = client.notifications[heard:]
        now = marks(client, frame)
        check(list(now.values()).count("O") == o_count, f"{what}: {now}, told {told}")
        check(len(told) == 1, f"{what}: told {told}")
        return board, told[0]

    def command(name, cell, spread, noughts):
        heard = len(client.notifications)
        hands.command(cell, spread)
        try:
            _, told = settled(name, noughts, heard)
        except AssertionError as failure:
            FAILED.append(f"{name} on {cell}: {failure}")
            told = None
        else:
            results.append(f"{name} on {cell}: once, {told!r}")
        time.sleep(1.0)
        return told

    command("the race", "b2", 0.0, 1)
    command("a deliberate pass 1 s later, raced", "b2", 0.0, 2)
    desktop.start_game()
    client.find_application(desktop.game.pid)
    frame = hands.frame = wait_until(
        lambda: client.window([client.Atspi.Role.FRAME], "Trimorra"), 'the frame "Trimorra"'
    )
    command("the stall, over 1.6 s", "b2", STALL_SECONDS, 1)
    computer = next(cell for cell, mark in marks(client, frame).items() if mark == "O")
    for attempt in (1, 2):
        told = command(f"refused command {attempt}, raced", computer, 0.0, 1)
        if told is not None and told != f"{computer} est à l'ordi.":
            FAILED.append(f"refusal {attempt} told as {told!r}")
    command("a deliberate pass, stalled", "b2", STALL_SECONDS, 2)
    return results


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--game", required=True)
    parser.add_argument("--assets", required=True)
    parser.add_argument("--probe", required=True)
    parser.add_argument("modes", nargs="*", default=list(MODES) + ["repeats"])
    args = parser.parse_args()
    try:
        for mode in args.modes:
            with private_desktop(f"trimorra-pointer-{mode}-") as (processes, home, env):
                desktop = Desktop(processes, env, args)
                if mode == "repeats":
                    bus_status(env, "IsEnabled", on=True)
                    results = orca_repeats(desktop, Client())
                else:
                    enter_mode(mode, processes, env, home)
                    results = mouse_passes(desktop, mode)
                print("\n".join(results), flush=True)
    except AssertionError as failure:
        FAILED.append(str(failure))
    if FAILED:
        print("FAIL:\n  " + "\n  ".join(FAILED), file=sys.stderr)
        return 1
    print("every click played as the turn sequence says; Orca's commands played once")
    return 0


if __name__ == "__main__":
    sys.exit(main())
