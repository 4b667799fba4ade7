#!/usr/bin/python3
"""Plays whole games of Trimorra with Orca, the screen reader, and checks from what Orca says that
a blind player hears every game through to its end.

Orca runs on the AT-SPI test's private desktop with its speech written to a file (orca_session.py).
The player plays by Orca's own commands: flat review to a cell and Orca's click command, by keys,
and the cells' press action; now and then with Orca's hands as players' desktops have them (a
pointer read racing the window system, a click held and slow to come back). It plays games until
each ending has come: the player's win, the computer's win and a draw. The checks:
  - every command changes the board by one turn at most, the board staying as it was between;
  - every turn, refusal and new game is spoken once, in the order played, two quick turns too;
  - every ending is spoken once, with its deciding turn and, for a win or a loss, its line, however
    Orca takes the box up; after it the board window is introduced by its short name, which says
    where the focus is;
  - the board's whole description once per start; the information window read in whole sentences.

Usage: orca_speech.py [--quote] [--orca-log FILE] PATH_TO_TRIMORRA
  --quote         prints what Orca said in each game
  --orca-log FILE writes Orca's debug log there
"""

import re
import subprocess
import sys
import time

from trimorra_testing.atspi import Burst, Client, Failure, check, marks, private_desktop, start_game
from trimorra_testing.processes import wait_until
from board_reasoning import (
    CORNERS,
    OUTCOMES,
    ending_words,
    free,
    leaves_computer_a_line,
    line_of,
    new_cells,
    placed,
    safe_move,
    turn_words,
    winning_move,
)
from orca_session import Orca

MAX_GAMES = 14  # the computer's random answers give a forced win in about one game in two
NEW_GAME = "notification Nouvelle partie : le plateau est vide."
SHORT_INTRODUCTION = "Plateau a1 à c3, focus sur Quitter."
WHOLE_DESCRIPTION = "Plateau de trois cases sur trois, a1 à c3 : "
REVIEW_WORDS = "curseur de balayage"
# The information window's sentences, as Orca says them ("..." is "dot dot dot").
ABOUT_SENTENCES = (
    "Trimorra v1,2, par Léo Trimorin.",
    "Petit jeu très simple au premier coup d'oeil mais qui demande un esprit de stratégie bien "
    "développé, le trimorra reste sans contredit le jeu d'échecs improvisé par excellence.",
    "Mais ne perdez pas en tête que même les plus brillants joueurs de trimorra ne gagnent pas "
    "toujours!",
    "Alors si vous vous faites battre par votre ordi, ne perdez pas le moral",
)
# How the commands that end no game are given, in turn, and those that end one.
TURN_HANDS = ("click", "race", "press", "stall", "click", "race")
ENDING_HANDS = ("slow", "race", "slow", "click")
RACED = ["click", "click", "press"]  # what Orca's click command does when it races


class Player:
    def __init__(self, client, orca, frame, burst):
        self.client, self.orca, self.frame, self.burst = client, orca, frame, burst
        self.speech = orca.speech
        self.board = marks(client, frame)
        self.notices = []  # every notification the game must have said, in order
        self.endings = []  # (outcome, how Orca took the box, the hands, the words)
        self.commands = 0
        self.last = None  # the cell of the last command
        self.pointer = None  # the cell of the last click command, where the pointer rests

    def node(self, cell):
        return self.client.cells(self.frame)[cell][1]

    def give(self, cell, hands):
        """One command on `cell`; returns the speech mark before it."""
        now = marks(self.client, self.frame)
        check(now == self.board, f"the board changed between commands: {self.board} -> {now}")
        self.commands += 1
        self.last = cell
        if hands == "press":
            mark = self.speech.mark()
            self.client.press(self.node(cell))
            return mark
        mark, acts = self.orca.click(cell, "" if hands == "click" else hands)
        # Racing, Orca takes its clicks for failed: it clicks again and runs the press action.
        # Unforced, a busy machine can make it race all the same, or stop after the retry.
        # Where the pointer already rests on the first point Orca moves nothing, and nothing tells
        # it the click failed: a second command on the cell of the last click needs no retry.
        raced = hands in ("race", "stall") and cell != self.pointer
        expected = [RACED] if raced else [["click"], ["click", "click"], RACED]
        self.pointer = cell
        check(acts in expected, f"Orca's click command on {cell} ({hands}) did {acts}")
        return mark

    def command(self, cell, ends=False):
        """Plays `cell` by the next hands; returns the outcome if the game ended."""
        if ends:
            hands = ENDING_HANDS[len(self.endings) % len(ENDING_HANDS)]
        else:
            hands = TURN_HANDS[self.commands % len(TURN_HANDS)]
        before = self.board
        mark = self.give(cell, hands)
        return self.settle(cell, before, mark, hands)

    def heard(self, mark, message):
        return self.speech.since(mark).count(message)

    def settle(self, cell, before, mark, hands):
        """Waits for what the command did: a turn, a refusal or an ending, and checks it."""
        refusal = f"notification {cell} est à l'ordi."

        def outcome():
            box = self.client.window(dialog_roles(self.client), "Trimorra")
            if box:
                return box
            now = marks(self.client, self.frame)
            if now != before and self.heard(mark, "notification " + turn_words(cell, before, now)):
                return now
            return before[cell] == "O" and self.heard(mark, refusal) and before

        result = wait_until(outcome, f"the command on {cell} ({hands}) to be told")
        if not isinstance(result, dict):
            return self.ending(cell, before, mark, hands, result)
        self.check_one_turn(cell, before, result)
        self.notices.append(
            refusal if result == before else "notification " + turn_words(cell, before, result)
        )
        self.board = result
        print(f"  {hands:5} {cell}: {self.notices[-1][len('notification '):]}")
        return None

    @staticmethod
    def check_one_turn(cell, before, after, ending=False):
        """At most the player's X on `cell` and one O; a turn that ends no game has its O."""
        added_x, added_o = new_cells(before, after, "X"), new_cells(before, after, "O")
        answered = ending or after == before or len(added_o) == 1
        check(
            added_x in ([], [cell]) and len(added_o) <= 1 and answered,
            f"one command on {cell} made {before} into {after}",
        )

    def ending(self, cell, before, mark, hands, box):
        texts = [node.get_name() for node in self.client.descendants(box)]
        outcome = next((kind for kind, text in OUTCOMES.items() if text in texts), None)
        check(outcome, f"the box reads {texts}")
        at_end = marks(self.client, self.frame)
        self.check_one_turn(cell, before, at_end, ending=True)
        words = ending_words(cell, before, at_end, outcome)
        self.speech.wait(f"Orca to say {words!r}", mark, lambda said: words in said)
        said = self.speech.since(mark)
        check(said.count(words) == 1, f"the ending said {said.count(words)} times: {said}")
        told = [m for m in said if OUTCOMES[outcome] in m]
        check(told == [words], f"the outcome is said as {told}")
        taken = "introduced" if "alert Trimorra." in said else "taken up silently"
        print(f"  {hands:5} {cell}: {words} (the box {taken})")
        self.endings.append((outcome, taken, hands, words))
        mark = self.speech.mark()
        subprocess.run(["xdotool", "key", "Return"], env=self.orca.env, check=True)
        # Which comes first is Orca's: the notification, or the window coming back.
        self.speech.wait(
            "the new game and the board's short introduction",
            mark,
            lambda said: NEW_GAME in said and SHORT_INTRODUCTION in said,
        )
        self.notices.append(NEW_GAME)
        self.board = wait_until(
            lambda: (lambda m: m if set(m.values()) == {"vide"} else None)(
                marks(self.client, self.frame)
            ),
            "an empty board",
        )
        return outcome

    def quick_pair(self, first, second):
        """Two turns pressed in one burst: each is told, once, in order."""
        before = self.board
        mark = self.speech.mark()
        self.burst.press([self.node(first), self.node(second)])
        pattern = re.compile(r"notification Vous jouez ([abc][123])\. L'ordi joue ([abc][123])\.")
        said = self.speech.wait(
            "both turns to be told",
            mark,
            lambda said: (lambda found: len(found) >= 2 and found)(
                [m for m in said if pattern.fullmatch(m)]
            ),
        )
        after = marks(self.client, self.frame)
        turns = [pattern.fullmatch(m).groups() for m in said]
        check(
            len(turns) == 2
            and [t[0] for t in turns] == [first, second]
            and sorted(t[1] for t in turns) == sorted(new_cells(before, after, "O"))
            and new_cells(before, after, "X") == sorted([first, second]),
            f"two quick turns on {first} and {second} were told as {said}, board {after}",
        )
        self.notices += said
        self.board = after
        self.last = second
        print(f"  press {first} and {second} in one burst: {said}")


def dialog_roles(client):
    return [client.Atspi.Role.DIALOG, client.Atspi.Role.ALERT]


def ends_game(board, cell):
    """Whether the command on `cell` ends the game: a line or a full board, the player's or the
    computer's; the computer completes a line of its own when it can."""
    after = placed(board, cell, "X")
    return bool(line_of(after, "X")) or len(free(after)) <= 1 or leaves_computer_a_line(after)


def play_game(player, number, seen):
    """One game, to its ending, aiming at an ending not seen yet; returns the ending."""
    if number == 0:
        player.quick_pair("a1", "c2")  # the computer answers a corner beside it or in the centre
        o = next(cell for cell, mark in player.board.items() if mark == "O")
        player.command(o)  # refused: one refusal
        player.command(o)  # and the same command again: refused again, told again
    else:
        # A corner, the last command's cell too: the game before may have ended there.
        player.command(CORNERS[number % 4])
        if number == 1:
            # A deliberate pass a second after the move, on its X.
            time.sleep(1.0)
            player.command(player.last, ends=ends_game(player.board, player.last))
    wanted = [kind for kind in ("win", "loss", "draw") if kind not in seen]
    plan = "win" if "win" in wanted and winning_move(player.board) else (wanted + ["loss"])[0]
    if plan == "win" and not winning_move(player.board):
        plan = "loss"
    while True:
        board = player.board
        own = [cell for cell, mark in board.items() if mark == "X"]
        if plan == "win":
            cell = winning_move(board)
        elif plan == "draw" or len(own) < 2:
            cell = safe_move(board) or free(board)[0]
        else:  # a pass, on the X of the last command when it has one
            cell = player.last if player.last in own else own[0]
        outcome = player.command(cell, ends=ends_game(board, cell))
        if outcome:
            return outcome


def read_information(player):
    """The information window, opened and closed by its buttons; its paragraph in whole
    sentences, then the board window's short introduction again."""
    mark = player.speech.mark()
    player.client.press(player.client.button(player.frame, "Infos"))
    said = player.speech.wait(
        "the information window",
        mark,
        lambda said: (lambda found: found)([m for m in said if m.startswith(ABOUT_SENTENCES[0])]),
    )
    for sentence in ABOUT_SENTENCES:
        check(sentence in said[0], f"the information is read as {said}, without {sentence!r}")
    about = wait_until(
        lambda: player.client.window([player.client.Atspi.Role.FRAME], "Infos"),
        'the window "Infos"',
    )
    mark = player.speech.mark()
    player.client.press(player.client.button(about, "ok"))
    player.speech.wait("the board window again", mark, lambda said: SHORT_INTRODUCTION in said)


def check_review_words(description):
    """The description names flat review as French Orca does, taken from Orca's own catalogue, and
    tells the player to enter it again after a move: Orca reads the rows as they were until then."""
    import gettext

    french = gettext.translation("orca", languages=["fr"]).gettext
    entering = french("Entering flat review.")  # "Activation du curseur de balayage."
    check(REVIEW_WORDS in entering, f"French Orca enters flat review with {entering!r}")
    check(
        description.count(REVIEW_WORDS) == 2 and "revue à plat" not in description,
        f"the board's description names flat review otherwise: {description!r}",
    )


def play(client, game, orca, quote):
    client.find_application(game.pid)
    frame = wait_until(
        lambda: client.window([client.Atspi.Role.FRAME], "Trimorra"), 'the frame "Trimorra"'
    )
    orca.speech.wait("Orca to present the game", 0, lambda said: "Quitter push button." in said)
    player = Player(client, orca, frame, Burst(game.pid))
    seen = []
    for number in range(MAX_GAMES):
        if len(set(seen)) == len(OUTCOMES):
            break
        start = orca.speech.mark() if number else 0  # the first with the game's start
        print(f"game {number + 1}:")
        seen.append(play_game(player, number, seen))
        if quote:
            print("\n".join("    " + m for m in orca.speech.since(start)))
    check(set(seen) == set(OUTCOMES), f"in {MAX_GAMES} games only these endings came: {seen}")
    check(
        ("taken up silently", "slow") in [(t, h) for _, t, h, _ in player.endings],
        "no box was taken up silently: the slow hands did not bring Orca to it",
    )
    read_information(player)

    said = orca.speech.messages()
    notices = [m for m in said if m.startswith("notification ")]
    check(
        notices == player.notices,
        "the notifications said differ from those played:\n"
        + "\n".join(f"  {a!r} / {b!r}" for a, b in zip(notices, player.notices)),
    )
    for words in {w for *_, w in player.endings}:
        times = [w for *_, w in player.endings].count(words)
        check(said.count(words) == times, f"{words!r} said {said.count(words)} times, not {times}")
    whole = [m for m in said if m.startswith(WHOLE_DESCRIPTION)]
    check(len(whole) == 1, f"the board's whole description said {len(whole)} times")
    check_review_words(whole[0])
    check(
        said.count(SHORT_INTRODUCTION) == len(player.endings) + 1,
        f"the short introduction said {said.count(SHORT_INTRODUCTION)} times",
    )
    print(
        f"{player.commands} commands, {len(player.endings)} endings: "
        + ", ".join(f"{o} ({h} hands, the box {t})" for o, t, h, _ in player.endings)
    )

    player.client.press(player.client.button(frame, "Quitter"))
    try:
        status = game.wait(60)
    except subprocess.TimeoutExpired:
        raise Failure('the game did not end on "Quitter"') from None
    check(status == 0, f"the game ended with status {status}")


def report(failure, orca, logs):
    print(f"FAIL: {failure}", file=sys.stderr)
    if orca:
        print("--- what Orca said ---\n" + orca.speech.text(), file=sys.stderr)
    for name, path in logs.items():
        try:
            with open(path, errors="replace") as log:
                print(
                    f"--- {name}, last lines ---\n" + "".join(log.readlines()[-20:]),
                    file=sys.stderr,
                )
        except FileNotFoundError:
            pass


def main():
    args = sys.argv[1:]
    quote = "--quote" in args
    args = [a for a in args if a != "--quote"]
    orca_log = ""
    if "--orca-log" in args:
        at = args.index("--orca-log")
        orca_log = args[at + 1]
        del args[at : at + 2]
    if len(args) != 1:
        print(__doc__, file=sys.stderr)
        return 2
    with private_desktop("trimorra-orca-") as (processes, home, env):
        logs = {name: f"{home}/{name}.log" for name in ("speech-dispatcher", "orca")}
        orca = None
        try:
            orca = Orca(processes, env, logs, orca_log)
            play(Client(), start_game(processes, env, args[0]), orca, quote)
            print("played every ending with Orca listening")
            return 0
        except AssertionError as failure:
            report(failure, orca, logs)
            return 1


if __name__ == "__main__":
    sys.exit(main())
