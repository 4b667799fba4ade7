"""The monkey: seeded random input on the real game in Xvfb with openbox, for a bounded time.

Clicks on and around every window, bursts of clicks and double clicks while an ending's box
is up, the keys Space, Return, Escape, Tab and Alt+F4, the information and help windows
opened, moved and closed, and a new game whenever one ends. After every action it checks:
the game answers a ping within a bound, no window is shown twice, an ending dismissed by a
single event leaves an empty board, no cell ever shows both marks; and whenever the game
ends, that it ended with status 0 and no sanitizer report in its log.

    TRIMORRA_MONKEY_SECONDS  how long it plays (60)
    TRIMORRA_MONKEY_SEED     the seed of its choices (a fresh one, printed, when unset)

The seed replays the monkey's choices; the computer's answers still draw from the clock.
"""

import argparse
import collections
import os
import random
import sys
import time
import unittest

from trimorra_testing import game_session
from trimorra_testing.game_windows import CELL_SIZE, SECONDARIES, cell_origin
from monkey_checks import EMPTY_BOARD, BoardReader, Finding, check_exit, ping, settled_look
from monkey_input import Hands, Sent, ok_of, secondary_named
from trimorra_testing.game_session import DEADLINE, MAIN_TITLE, GameSession, Tools

SECONDS = float(os.environ.get("TRIMORRA_MONKEY_SECONDS", "60"))
SEED = int(os.environ.get("TRIMORRA_MONKEY_SEED") or random.SystemRandom().randrange(10**9))
HISTORY = 25  # actions shown with a finding


class Monkey:
    def __init__(self, session, seed):
        self.session = session
        self.rng = random.Random(seed)
        self.hands = Hands(session, self.rng)
        self.reader = BoardReader(session, Tools.assets)
        self.history = collections.deque(maxlen=HISTORY)
        self.figures = collections.Counter()
        self.game = self.main = self.look = None

    def launch(self):
        self.game = self.session.launch_game()
        self.main = self.game.window(MAIN_TITLE, deadline=3 * DEADLINE)
        self.figures["games started"] += 1
        self.expect_board(lambda text: text == EMPTY_BOARD, "an empty board at start")
        self.look = settled_look(self.game)

    def expect_board(self, settled, what):
        seen, ok = self.reader.read_until(self.main, settled, DEADLINE / 3)
        if not ok:
            # A context menu of the game may lie over the board; Escape closes it.
            self.session.run("xdotool", "key", "Escape")
            seen, ok = self.reader.read_until(self.main, settled, DEADLINE)
        if not ok:
            raise Finding(f"expected {what}; the board reads {seen}")

    def act(self, look):
        """One random action on the windows of `look`."""
        windows, hands, rng = look.windows(), self.hands, self.rng
        if look.box:
            ok = ok_of(look.box)
            return rng.choices(
                (
                    lambda: hands.xdotool("mousemove", *ok, "click", 1) or Sent("click OK", 1),
                    lambda: hands.double_click(*ok, "OK"),
                    lambda: hands.burst(windows),
                    lambda: hands.key([look.box]),
                    lambda: hands.click_around(windows),
                ),
                (10, 6, 6, 8, 4),
            )[0]()
        shown = list(look.secondaries.values())
        choices = [
            (lambda: hands.click_cell(self.main), 40),
            (lambda: hands.click_around(windows), 15),
            (lambda: hands.key(windows), 12),
            (lambda: hands.press_button(self.main, rng.choice(SECONDARIES)), 8),
            (lambda: hands.double_click(*self.cell_on_screen(), "a cell"), 3),
            (lambda: hands.press_button(self.main), 1),
        ]
        if shown:
            window = rng.choice(shown)
            choices += [
                (lambda: hands.move(window), 5),
                (lambda: hands.close(window, secondary_named(window.name)), 5),
            ]
        actions, weights = zip(*choices)
        return rng.choices(actions, weights)[0]()

    def cell_on_screen(self):
        (left, top), (right, bottom) = cell_origin("a1"), cell_origin("c3")
        x = self.rng.randint(left, right + CELL_SIZE[0] - 1)
        y = self.rng.randint(top, bottom + CELL_SIZE[1] - 1)
        return self.main.x + x, self.main.y + y

    def settle(self):
        """The look after the game has answered; None when the game ended and a new one
        started."""
        answer = ping(self.session, self.main)
        if answer != "answered" or self.game.process.poll() is not None:
            try:
                self.game.process.wait(timeout=DEADLINE)
            except Exception:
                raise Finding(f"the game gave no answer within the bound ({answer})") from None
            check_exit(self.session, self.game)
            self.figures["games ended"] += 1
            self.launch()
            return None
        look = settled_look(self.game)
        if look.main is None and look.box is None:
            # Iconified from its frame, say: bring it back, as a player would.
            self.session.bring_to_front(self.main)
            look = settled_look(self.game)
        return look

    def late_box(self, error):
        """A wait of the session's timed out, a window never coming to the front: that is
        the announcement's doing when it came up only after the last look (the window manager
        mapped it late) and now stands in front of the board. Anything else stays an error."""
        if isinstance(error, Finding):
            raise error
        look = settled_look(self.game)
        if not look.box:
            raise error
        self.look = look
        self.figures["endings"] += 1
        self.figures["boxes seen late"] += 1

    def step(self):
        try:
            self.act_and_check()
        except AssertionError as error:
            self.late_box(error)

    def act_and_check(self):
        before = self.look
        sent = self.act(before)
        self.history.append(sent.what)
        self.figures["events"] += sent.events
        after = self.settle()
        if after is None:
            return
        self.look = after
        if after.box:
            # X reuses the ids of destroyed windows: an ending is a box where none was.
            self.figures["endings"] += not before.box or before.box.id != after.box.id
        elif before.box and sent.single:
            self.expect_board(
                lambda text: text == EMPTY_BOARD, "an empty board after the ending was dismissed"
            )
            self.figures["dismissals checked"] += 1
        elif after.main and (sent.what.startswith("click near") or self.rng.random() < 0.2):
            self.expect_board(lambda text: "?" not in text, "every cell clear, never both marks")
            self.figures["boards read"] += 1

    def finish(self):
        """Dismisses what is up and closes the main window: the game must end cleanly, its
        leak check included."""
        while self.look and self.look.box:
            self.hands.xdotool("mousemove", *ok_of(self.look.box), "click", 1)
            self.look = self.settle()
        self.session.close(self.main)
        check_exit(self.session, self.game)
        self.figures["games ended"] += 1


class MonkeyTest(unittest.TestCase):
    def test_random_input_leaves_the_game_sound(self):
        print(
            f"monkey: seed {SEED}, {SECONDS:g} s (TRIMORRA_MONKEY_SEED={SEED} replays it)",
            file=sys.stderr,
            flush=True,
        )
        session = GameSession()
        monkey = Monkey(session, SEED)
        start = time.monotonic()
        found = None
        try:
            monkey.launch()
            while time.monotonic() - start < SECONDS:
                monkey.step()
            monkey.finish()
        except Finding as finding:
            found = str(finding)
        finally:
            session.stop()
            minutes = (time.monotonic() - start) / 60
            figures = ", ".join(f"{n} {what}" for what, n in sorted(monkey.figures.items()))
            print(
                f"monkey: seed {SEED}, {minutes:.1f} min, " f"{figures}",
                file=sys.stderr,
                flush=True,
            )
        if found:
            self.fail(f"seed {SEED}: {found}\nlast actions:\n  " + "\n  ".join(monkey.history))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--ping", required=True)
    args, rest = parser.parse_known_args()
    Tools.ping = args.ping
    sys.argv[1:] = rest
    game_session.main()


if __name__ == "__main__":
    main()
