#!/usr/bin/python3
"""Plays Trimorra with Orca, the screen reader, listening, and checks what Orca says.

In a private Xvfb, openbox and D-Bus session (the AT-SPI play test's), speech-dispatcher runs
with one output module that writes every text it is given to a file instead of a voice. Orca
starts on that session, then the real game; the player presses a cell through AT-SPI, and Orca's
speech must name both cells of that turn: the player's and the computer's answer. With
--whole-game it plays on to an ending, presses OK and prints all that Orca said.

Usage: orca_speech.py [--whole-game] PATH_TO_TRIMORRA
"""

import os
import sys
import time

from atspi_play import (CELLS, Client, Failure, check, marks, private_desktop, start_game,
                        switch_accessibility_on, wait_for)

SETTLE_SECONDS = 1.5

# Orca, started as its launcher /usr/bin/orca starts it, less the launcher's one-per-user rule:
# the launcher refuses to start beside any other Orca of the same user, whatever its session,
# and its --replace kills them all, the developer's own screen reader included. This one runs
# on the private session only, with its settings (the defaults: speech on) in the private home.
ORCA = """
import sys
from orca import orca
settings = orca.getSettingsManager()
settings.activate(sys.argv[1], {})
sys.path.insert(0, settings.getPrefsDir())
sys.exit(orca.main())
"""

# The one voice of the capture module; the text goes to the file, one line per message.
MODULE = """\
GenericExecuteSynth "printf '%s\\\\n' \\'$DATA\\' >> {speech}"
GenericCmdDependency "printf"
AddVoice "en" "MALE1" "capture"
DefaultVoice "capture"
GenericLanguage "en" "en" "utf-8"
"""
SERVER = """\
AddModule "capture" "sd_generic" "capture.conf"
DefaultModule capture
LanguageDefaultModule "en" "capture"
AudioOutputMethod "alsa"
AudioALSADevice "null"
"""


def configure_speech(env, speech):
    folder = os.path.join(env["XDG_CONFIG_HOME"], "speech-dispatcher")
    os.makedirs(os.path.join(folder, "modules"))
    with open(os.path.join(folder, "speechd.conf"), "w") as conf:
        conf.write(SERVER)
    with open(os.path.join(folder, "modules", "capture.conf"), "w") as conf:
        conf.write(MODULE.format(speech=speech))
    return folder


def said(speech):
    try:
        with open(speech, encoding="utf-8", errors="replace") as f:
            return f.read()
    except FileNotFoundError:
        return ""


def spoken_after(speech, mark):
    """What Orca said after its first `mark` characters, as one line of words."""
    return " ".join(said(speech)[mark:].split())


def press_and_hear(client, node, speech, what, probe):
    """Presses `node` and waits until what Orca says from then on satisfies `probe`."""
    mark = len(said(speech))
    client.press(node)
    return wait_for(what, lambda: probe(spoken_after(speech, mark)))


def first_turn(client, frame, speech):
    """b2 pressed: Orca says the player's cell, then the computer's answer, in that order."""
    words = press_and_hear(client, client.cells(frame)["b2"][1], speech, "Orca to speak the turn",
                           lambda words: "L'ordi joue" in words and words)
    board = marks(client, frame)
    answer = [cell for cell in CELLS if board[cell] == "O"]
    check(len(answer) == 1, f"after b2 the board reads {board}")
    turn = f"Vous jouez b2. L'ordi joue {answer[0]}."
    check(turn in words, f"Orca said {words!r}, not {turn!r}")
    print(f"Orca said: {words}")


def to_the_end(client, frame, speech):
    """Free cells pressed in board order until a box is up; OK pressed; the new game told."""
    dialog_roles = [client.Atspi.Role.DIALOG, client.Atspi.Role.ALERT]
    for _ in range(9):
        free = [cell for cell in CELLS if marks(client, frame)[cell] == "vide"]
        check(free, "the board filled without an announcement")
        mark = len(said(speech))
        client.press(client.cells(frame)[free[0]][1])
        box = wait_for(f"the move on {free[0]}", lambda: client.window(dialog_roles, "Trimorra") or (
            "L'ordi joue" in spoken_after(speech, mark) and "turn"))
        if box != "turn":
            break
    check(box != "turn", "no announcement in nine moves")
    wait_for("Orca to read the box", lambda: "OK push button" in spoken_after(speech, mark))
    words = press_and_hear(client, client.button(box, "OK"), speech, "the new game to be told",
                           lambda words: "Nouvelle partie" in words and words)
    print(f"Orca said after OK: {words}")


def play(client, game, speech, whole_game):
    client.find_application(game.pid)
    frame = wait_for("the frame \"Trimorra\"",
                     lambda: client.window([client.Atspi.Role.FRAME], "Trimorra"))
    wait_for("Orca to present the game", lambda: "Quitter push button" in said(speech))
    first_turn(client, frame, speech)
    if whole_game:
        to_the_end(client, frame, speech)
        time.sleep(SETTLE_SECONDS)  # what Orca says as the focus comes back, if anything
        press_and_hear(client, client.button(frame, "Infos"), speech, "the information window",
                       lambda words: "Trimorin" in words)
        time.sleep(SETTLE_SECONDS)
        print("--- all that Orca said ---")
        print(said(speech), end="")


def start_orca(processes, env, speech, logs):
    """speech-dispatcher writing to `speech`, then Orca; returns the AT-SPI client once Orca
    has spoken."""
    home = env["HOME"]
    config = configure_speech(env, speech)
    with open(logs["speech-dispatcher"], "w") as log:
        processes.start(["speech-dispatcher", "--run-single", "--timeout", "0",
                         "--config-dir", config, "--log-dir", home],
                        env=env, stdout=log, stderr=log)
    switch_accessibility_on()
    with open(logs["orca"], "w") as log:
        processes.start(["/usr/bin/python3", "-c", ORCA, os.path.join(home, "orca")],
                        env=env, stdout=log, stderr=log)
    client = Client()
    wait_for("Orca to speak", lambda: said(speech), seconds=90)
    return client


def report(failure, speech, logs):
    print(f"FAIL: {failure}", file=sys.stderr)
    print(f"--- what Orca said ---\n{said(speech)}", file=sys.stderr)
    for name, path in logs.items():
        if os.path.exists(path):
            with open(path, errors="replace") as log:
                print(f"--- {name}, last lines ---\n" + "".join(log.readlines()[-20:]),
                      file=sys.stderr)


def main():
    args = [a for a in sys.argv[1:] if a != "--whole-game"]
    whole_game = len(args) != len(sys.argv) - 1
    if len(args) != 1:
        print(__doc__, file=sys.stderr)
        return 2
    with private_desktop("trimorra-orca-") as (processes, home, env):
        speech = os.path.join(home, "speech.txt")
        logs = {name: os.path.join(home, name + ".log") for name in ("speech-dispatcher", "orca")}
        try:
            client = start_orca(processes, env, speech, logs)
            play(client, start_game(processes, env, args[0]), speech, whole_game)
            return 0
        except Failure as failure:
            report(failure, speech, logs)
            return 1


if __name__ == "__main__":
    sys.exit(main())
