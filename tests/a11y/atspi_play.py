#!/usr/bin/python3
"""Plays a game of Trimorra as a screen reader user would, through AT-SPI only.

Starts its own X session (trimorra_testing.sessions: Xvfb, openbox and a D-Bus session bus, on
which at-spi2-core starts the accessibility bus), switches accessibility on as a screen reader
does, and runs the real game. It then finds the game's window, cells and buttons by their
accessible names (trimorra_testing.atspi), opens the information and help windows, plays by
the cells' press action until an announcement is up, reads it, dismisses it and quits through
the quit button. Every process it starts is ended, whatever happens.

Usage: atspi_play.py PATH_TO_TRIMORRA
"""

import subprocess
import sys

from trimorra_testing.atspi import (
    Client,
    Failure,
    check,
    marks,
    private_desktop,
    start_game,
    switch_accessibility_on,
)
from trimorra_testing.game_windows import CELLS
from trimorra_testing.processes import DEADLINE, wait_until

ANNOUNCEMENTS = (
    "Vous avez gagné!",
    "L'ordi est plus fort que vous!",
    "La Partie est nulle.",
)


def check_box_is_told_by_its_ok(client, box, outcome):
    """The focused OK carries the ending, which a screen reader reads however it takes the box;
    the box's text labels the OK, so that it is not read again as the box's own message."""
    ok = wait_until(lambda: client.button(box, "OK"), "the box's OK")
    told = ok.get_description()
    check(
        told.startswith(("Vous jouez ", "Vous passez, ")) and told.endswith(" " + outcome),
        f"the OK is described as {told!r}",
    )
    labels = [
        node
        for node in client.descendants(box)
        if node.get_role() == client.Atspi.Role.LABEL and node.get_name() == outcome
    ]
    check(labels, "no label reads the outcome")
    for label in labels:
        targets = [
            relation.get_target(i)
            for relation in label.get_relation_set()
            if relation.get_relation_type() == client.Atspi.RelationType.LABEL_FOR
            for i in range(relation.get_n_targets())
        ]
        check(ok in targets, f"the outcome's label is no label for the OK: {targets}")
    print(f"the OK tells: {told}")


def play(client, game):
    app = client.find_application(game.pid)
    check(app.get_name() in ("trimorra", "Trimorra"), f"application named {app.get_name()!r}")
    frame = wait_until(
        lambda: client.window([client.Atspi.Role.FRAME], "Trimorra"), 'the frame "Trimorra"'
    )

    board = wait_until(
        lambda: (lambda m: m if len(m) == 9 else None)(marks(client, frame)), "nine empty cells"
    )
    check(board == {cell: "vide" for cell in CELLS}, f"a fresh board reads {board}")
    for name in ("Infos", "Aide", "Quitter"):
        check(client.button(frame, name), f"no push button {name!r}")

    # The information and help windows come up as frames with their captions and stay up
    # beside the board while it is played.
    for button, caption in (("Infos", "Infos"), ("Aide", "aides (ou comment devenir meilleur)")):
        client.press(client.button(frame, button))
        wait_until(
            lambda: client.window([client.Atspi.Role.FRAME], caption), f"the frame {caption!r}"
        )

    # The first move: the player's X on b2, the computer's O somewhere else, both told, and
    # the turn announced in the order it was played.
    heard = len(client.notifications)
    client.press(client.cells(frame)["b2"][1])
    board = wait_until(
        lambda: (lambda m: m if m.get("b2") == "X" and list(m.values()).count("O") == 1 else None)(
            marks(client, frame)
        ),
        "X on b2 and one O",
    )
    answer = next(cell for cell, mark in board.items() if mark == "O")
    print(f"b2 pressed; the computer answered on {answer}")
    wait_until(
        lambda: {"b2, X", f"{answer}, O"} <= set(client.told_names),
        "the name changes to be told",
        pump=client.pump,
    )
    turn = client.heard_since(heard, "the turn to be announced")
    check(turn == [f"Vous jouez b2. L'ordi joue {answer}."], f"announced {turn}")

    # A refused press, on the computer's O, changes nothing and says so; then the move after it.
    heard = len(client.notifications)
    client.press(client.cells(frame)[answer][1])
    free = next(cell for cell, mark in marks(client, frame).items() if mark == "vide")
    client.press(client.cells(frame)[free][1])
    turn = client.heard_since(
        heard,
        f"the refusal and the move on {free} to be announced",
        lambda heard: len(heard) >= 2 and heard,
    )
    check(
        len(turn) == 2
        and turn[0] == f"{answer} est à l'ordi."
        and turn[1].startswith(f"Vous jouez {free}. L'ordi joue "),
        f"after a refused press on {answer} and a move on {free}, announced {turn}",
    )

    # On through the first free cell each time, until an announcement is up.
    dialog_roles = [client.Atspi.Role.DIALOG, client.Atspi.Role.ALERT]
    announcement = None
    for _ in range(9):
        free = [cell for cell, mark in marks(client, frame).items() if mark == "vide"]
        check(free, "the board filled without an announcement")
        before = marks(client, frame)
        heard = len(client.notifications)
        client.press(client.cells(frame)[free[0]][1])

        def settled():
            box = client.window(dialog_roles, "Trimorra")
            if box:
                return box
            now = marks(client, frame)
            return (
                now != before
                and list(now.values()).count("X") == list(now.values()).count("O")
                and now
            )

        result = wait_until(settled, f"the move on {free[0]}")
        if not isinstance(result, dict):
            announcement = result
            break
    check(announcement, "no announcement in nine moves")

    texts = [node.get_name() for node in client.descendants(announcement)]
    said = [text for text in texts if text in ANNOUNCEMENTS]
    check(said, f"the announcement box reads {texts}")
    print(f"announced: {said[0]}")
    check_box_is_told_by_its_ok(client, announcement, said[0])
    check("X" in marks(client, frame).values(), "the deciding position is not on the board")
    # The move that ended the game is the box's to speak; nothing else talks over it.
    client.pump()
    check(
        client.notifications[heard:] == [],
        f"announced with the box up: {client.notifications[heard:]}",
    )

    client.press(wait_until(lambda: client.button(announcement, "OK"), "the box's OK"))
    wait_until(lambda: client.window(dialog_roles, "Trimorra") is None, "the box to go")
    wait_until(lambda: set(marks(client, frame).values()) == {"vide"}, "an empty board")
    told = client.heard_since(heard, "the new game to be announced")
    check(told == ["Nouvelle partie : le plateau est vide."], f"after OK, announced {told}")

    # Quitting ends the program with the other two windows still up.
    client.press(client.button(frame, "Quitter"))
    try:
        status = game.wait(DEADLINE)
    except subprocess.TimeoutExpired:
        raise Failure('the game did not end on "Quitter"') from None
    check(status == 0, f"the game ended with status {status}")


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    try:
        with private_desktop("trimorra-atspi-") as (processes, _home, env):
            switch_accessibility_on()
            client = Client()
            play(client, start_game(processes, env, sys.argv[1]))
        print("played, read and quit through AT-SPI")
        return 0
    except AssertionError as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        return 1


if __name__ == "__main__":
    sys.exit(main())
