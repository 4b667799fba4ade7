#!/usr/bin/python3
"""Orca as its launcher /usr/bin/orca starts it, with the hands of orca_session.py: run inside
the private session by the test, as

    orca_hands.py PREFS_DIR HANDS_FILE DONE_FILE [LOG]

PREFS_DIR holds Orca's settings (the defaults: speech on); HANDS_FILE names the hands for the
next command ("race", "stall", "slow" or nothing); each click command, once Orca is through with
it, appends a line to DONE_FILE with what it did ("click", "press"); LOG, when not empty, gets
Orca's debug output."""

import sys
import time

import pyatspi
from orca import debug, eventsynthesizer, orca
from orca.scripts import default

HOLD_SECONDS = 0.3  # a button held as a hand holds it; the registry polls the pointer
STALL_SECONDS = (
    0.8  # libatspi's wait for a key listener, before each of a stalled command's repeats
)
BOX_SECONDS = 5.0  # how long a slow hand waits for the box

prefs, hands_file, done_file, log = (sys.argv[1:] + [""])[:4]
read_pointer = eventsynthesizer._getMouseCoordinates
send = pyatspi.Registry.generateMouseEvent
press_action = eventsynthesizer.pressActionOn
click_command = default.Script.leftClickReviewItem
before = []
acts = []  # what the running click command has done: "click", "press"


def hands():
    try:
        with open(hands_file) as f:
            return f.read().strip()
    except FileNotFoundError:
        return ""


def lagging_read():
    # Orca reads the pointer before and after each event it makes. Racing the window system, the
    # second read finds it where the first did.
    position = read_pointer()
    if hands() not in ("race", "stall"):
        return position
    if not before:
        before.append(position)
        return position
    return before.pop()


def box_is_up():
    for app in pyatspi.Registry.getDesktop(0):
        if app is None:
            continue
        app.clearCache()
        for window in app:
            if (
                window is not None
                and window.getRole() == pyatspi.ROLE_ALERT
                and window.getState().contains(pyatspi.STATE_ACTIVE)
            ):
                return True
    return False


def held_send(x, y, name):
    if name.endswith("c"):
        if hands() == "stall" and "click" in acts:
            time.sleep(STALL_SECONDS)
        acts.append("click")
    if hands() != "slow" or not name.endswith("c"):
        return send(x, y, name)
    send(x, y, name[:-1] + "p")
    time.sleep(HOLD_SECONDS)
    send(-1, -1, name[:-1] + "r")
    deadline = time.monotonic() + BOX_SECONDS
    while not box_is_up() and time.monotonic() < deadline:
        time.sleep(0.02)


def counted_press(obj):
    if hands() == "stall":
        time.sleep(STALL_SECONDS)
    acts.append("press")
    return press_action(obj)


def told_click_command(script, inputEvent=None):
    """Each click command, once Orca is through with it, leaves a line in a file with what it
    did: the test releases the key only then."""
    try:
        return click_command(script, inputEvent)
    finally:
        with open(done_file, "a") as f:
            f.write(" ".join(acts) + "\n")
        acts.clear()


def main():
    if log:
        debug.debugLevel = debug.LEVEL_ALL
        debug.eventDebugLevel = debug.LEVEL_OFF
        debug.debugFile = open(log, "w", buffering=1)
    eventsynthesizer._getMouseCoordinates = lagging_read
    pyatspi.Registry.generateMouseEvent = held_send
    eventsynthesizer.pressActionOn = counted_press
    default.Script.leftClickReviewItem = told_click_command
    settings = orca.getSettingsManager()
    settings.activate(prefs, {"enableBraille": False})
    # Orca's launcher puts the settings folder first on the path, where Orca imports the user's
    # own settings and customisations from.
    sys.path.insert(0, settings.getPrefsDir())
    return orca.main()


if __name__ == "__main__":
    sys.exit(main())
