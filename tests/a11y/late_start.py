#!/usr/bin/python3
"""A screen reader switched on after the game finds it: the game, started as a player starts it
(nothing said about accessibility), is on the AT-SPI desktop once Orca runs, and when the board
window comes back Orca reads its whole description, which nobody has heard yet.

Two desktops: one whose accessibility bus already runs when the game starts, with nothing
switched on (a GNOME session: its launcher starts at login), and one where the screen reader's
start brings the bus up. Each runs in a process of its own, since the accessibility library
keeps the first bus it meets for its whole process.

Usage: late_start.py PATH_TO_TRIMORRA [CASE]
"""

import subprocess
import sys

from trimorra_testing.atspi import Client, bus_status, check, private_desktop
from trimorra_testing.processes import wait_until
from orca_session import Orca

CASES = ("bus running before the game", "bus brought up by the screen reader")
WHOLE_DESCRIPTION = "Plateau de trois cases sur trois, a1 à c3 : "
BOARD_DESCRIPTION = "Plateau "  # whole, or short once it has been heard


def late_start(case, program):
    with private_desktop("trimorra-late-") as (processes, home, env):
        if case == CASES[0]:
            # What a desktop's session does at login: the bus's launcher runs, asked for a
            # property, and accessibility stays off.
            bus_status(env, "IsEnabled")
        game = processes.start([program], env=dict(env, QT_QPA_PLATFORM="xcb"))
        subprocess.run(
            ["xdotool", "search", "--sync", "--pid", str(game.pid), "--name", "Trimorra"],
            env=env,
            check=True,
            capture_output=True,
            timeout=60,
        )
        logs = {name: f"{home}/{name}.log" for name in ("speech-dispatcher", "orca")}
        orca = Orca(processes, env, logs)
        client = Client()
        client.find_application(game.pid)
        frame = wait_until(
            lambda: client.window([client.Atspi.Role.FRAME], "Trimorra"), "the board"
        )
        # The information window and back: Orca reads the board window as it comes back. It may
        # have read it as it started, the board being the active window then: the whole
        # description is heard once since Orca's start, either way.
        client.press(client.button(frame, "Infos"))
        about = wait_until(lambda: client.window([client.Atspi.Role.FRAME], "Infos"), "Infos")
        mark = orca.speech.mark()
        client.press(client.button(about, "ok"))
        orca.speech.wait(
            "the board window read again",
            mark,
            lambda said: [m for m in said if m.startswith(BOARD_DESCRIPTION)],
        )
        said = [m for m in orca.speech.messages() if m.startswith(WHOLE_DESCRIPTION)]
        check(len(said) == 1, f"the whole description said {len(said)} times")
        print(f"{case}: the game is on AT-SPI, and Orca reads {said[0][:60]!r}...")


def main():
    if len(sys.argv) == 3:
        try:
            late_start(sys.argv[2], sys.argv[1])
            return 0
        except AssertionError as failure:
            print(f"FAIL: {sys.argv[2]}: {failure}", file=sys.stderr)
            return 1
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    statuses = [
        subprocess.run([sys.executable, __file__, sys.argv[1], c]).returncode for c in CASES
    ]
    return max(statuses)


if __name__ == "__main__":
    sys.exit(main())
