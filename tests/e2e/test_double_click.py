"""A double click on the OK of an ending box, given by the X server as a player gives it: the
first click closes the box, the second lands on the board of the next game and must play
nothing there. A single click after the double-click interval opens the next game, and so
does a quick single click on a cell away from OK, within the interval.

Written once, run under each window manager the test list names."""

import time

from trimorra_testing import game_session
from trimorra_testing.game_windows import CELLS, cell_centre, cell_index
from trimorra_testing.game_session import MAIN_TITLE, GameTestCase, Window, measured
from trimorra_testing.processes import wait_until

# Qt's double-click interval when the desktop sets none, as under openbox here.
DOUBLE_CLICK_SECONDS = 0.4
# OK lies at the bottom right of the box, whatever the width of the text above it.
OK_FROM_BOTTOM_RIGHT = (40, 22)
# A move far beyond the double-click distance from OK, which lies near the board's middle.
QUICK_MOVE = "a1"


class DoubleClickOnOkTest(GameTestCase):
    def box(self):
        """The ending box, once it is up."""
        return next((w for w in self.game.windows(MAIN_TITLE) if w.id != self.main.id), None)

    def play_until_a_box(self):
        """Free cells clicked in board order until the ending box is up; returns it."""
        for _ in range(9):
            # The box may open a moment after the marks that end the game, and over them.
            board = self.board_when(lambda text: "?" not in text or self.box(), "a settled board")
            if box := self.box():
                return box
            free = next(cell for cell in CELLS if board.replace("/", "")[cell_index(cell)] == ".")
            self.session.click(self.main, *cell_centre(free))
            answer = wait_until(lambda: self.box() or self.moved(board), f"the move on {free}")
            if isinstance(answer, Window):
                return answer
        self.fail("no ending in nine moves")

    def moved(self, before):
        text = self.pictures.read(self.session.grab(self.main))[0]
        return text != before and text.count("X") == text.count("O")

    def test_the_second_click_plays_nothing(self):
        # The last well inside the interval: on a busy machine xdotool's delay runs long, and a
        # second click after the interval is a click of its own, which plays.
        for delay_ms in (40, 150, 300):
            with self.subTest(delay_ms=delay_ms):
                self.start_game()
                box = self.play_until_a_box()
                x, y = box.width - OK_FROM_BOTTOM_RIGHT[0], box.height - OK_FROM_BOTTOM_RIGHT[1]
                self.session.run(
                    "xdotool",
                    "mousemove",
                    "--window",
                    str(box.id),
                    str(x),
                    str(y),
                    "click",
                    "--repeat",
                    "2",
                    "--delay",
                    str(delay_ms),
                    "1",
                )
                wait_until(lambda: len(self.game.windows(MAIN_TITLE)) == 1, "the box to close")
                # Whatever the second click did is on the board before the next click is taken.
                time.sleep(DOUBLE_CLICK_SECONDS + 0.2)
                cell_under_ok = self.cell_at(box.x + x, box.y + y)
                follow = "a1" if cell_under_ok != "a1" else "c1"
                self.session.click(self.main, *cell_centre(follow))
                board = self.board_when(
                    lambda text: "O" in text or "?" in text,
                    "the answer to the click after the double click",
                )
                marks = board.replace("/", "")
                self.assertEqual(marks.count("X"), 1, f"{board}: OK over {cell_under_ok}")
                self.assertEqual(marks[cell_index(follow)], "X", board)
                self.assertEqual(marks.count("O"), 1, board)

    def test_a_quick_move_away_from_ok_plays(self):
        # Well inside the interval, and just inside its end.
        for delay_ms in (250, round(DOUBLE_CLICK_SECONDS * 1000) - 10):
            with self.subTest(delay_ms=delay_ms):
                self.start_game()
                box = self.play_until_a_box()
                ok = (box.width - OK_FROM_BOTTOM_RIGHT[0], box.height - OK_FROM_BOTTOM_RIGHT[1])
                move = cell_centre(QUICK_MOVE)
                away = (
                    self.main.x + move[0] - box.x - ok[0],
                    self.main.y + move[1] - box.y - ok[1],
                )
                measured("a1 from OK, px", away)
                self.assertGreater(abs(away[0]) + abs(away[1]), 100, "a1 lies close to OK")
                # One xdotool run, so that nothing but the sleep lies between the two clicks
                # (xdotool waits its click delay after the last click too, unless told 0).
                self.session.run(
                    "xdotool",
                    "mousemove",
                    "--window",
                    str(box.id),
                    *map(str, ok),
                    "click",
                    "--delay",
                    "0",
                    "1",
                    "sleep",
                    f"{delay_ms / 1000:.3f}",
                    "mousemove",
                    "--window",
                    str(self.main.id),
                    *map(str, move),
                    "click",
                    "1",
                )
                wait_until(lambda: not self.box(), "the box to close")
                try:
                    board = self.board_when(
                        lambda text: text.replace("/", "")[cell_index(QUICK_MOVE)] == "X",
                        f"the X on {QUICK_MOVE}",
                    )
                    measured(f"move on {QUICK_MOVE} {delay_ms} ms after OK plays", "yes")
                except AssertionError:
                    measured(f"move on {QUICK_MOVE} {delay_ms} ms after OK plays", "no")
                    raise
                marks = board.replace("/", "")
                self.assertEqual(marks.count("X"), 1, board)
                # The computer answers the move; the answer may still be on its way.
                self.board_when(lambda text: text.count("O") == 1, "the answer to the move")

    def cell_at(self, screen_x, screen_y):
        """The cell of the board under a point of the screen, for the failure message."""
        for cell in CELLS:
            left, top = cell_centre(cell)
            if abs(screen_x - self.main.x - left) <= 52 and abs(screen_y - self.main.y - top) <= 48:
                return cell
        return None


if __name__ == "__main__":
    game_session.main()
