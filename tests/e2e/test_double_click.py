"""A double click on the OK of an ending box, given by the X server as a player gives it: the
first click closes the box, the second lands on the board of the next game and must play
nothing there. A single click after the double-click interval opens the next game."""

import time

import xsession
from board_reading import CELLS, cell_centre, cell_index
from xsession import MAIN_TITLE, GameTestCase, wait_until

# Qt's double-click interval when the desktop sets none, as under openbox here.
DOUBLE_CLICK_SECONDS = 0.4
# OK lies at the bottom right of the box, whatever the width of the text above it.
OK_FROM_BOTTOM_RIGHT = (40, 22)


class DoubleClickOnOkTest(GameTestCase):
    def play_until_a_box(self):
        """Free cells clicked in board order until the ending box is up; returns it."""
        for _ in range(9):
            board = self.board_when(lambda text: "?" not in text, "a settled board")
            free = next(cell for cell in CELLS if board.replace("/", "")[cell_index(cell)] == ".")
            self.session.click(self.main, *cell_centre(free))
            boxes = wait_until(lambda: [w for w in self.game.windows(MAIN_TITLE)
                                        if w.id != self.main.id] or self.moved(board),
                               f"the move on {free}")
            if isinstance(boxes, list):
                return boxes[0]
        self.fail("no ending in nine moves")

    def moved(self, before):
        text = self.pictures.read(self.session.grab(self.main))[0]
        return text != before and text.count("X") == text.count("O")

    def test_the_second_click_plays_nothing(self):
        for delay_ms in (40, 150, 350):
            with self.subTest(delay_ms=delay_ms):
                self.start_game()
                box = self.play_until_a_box()
                x, y = box.width - OK_FROM_BOTTOM_RIGHT[0], box.height - OK_FROM_BOTTOM_RIGHT[1]
                self.session.run("xdotool", "mousemove", "--window", str(box.id), str(x), str(y),
                                 "click", "--repeat", "2", "--delay", str(delay_ms), "1")
                wait_until(lambda: len(self.game.windows(MAIN_TITLE)) == 1, "the box to close")
                # Whatever the second click did is on the board before the next click is taken.
                time.sleep(DOUBLE_CLICK_SECONDS + 0.2)
                cell_under_ok = self.cell_at(box.x + x, box.y + y)
                follow = "a1" if cell_under_ok != "a1" else "c1"
                self.session.click(self.main, *cell_centre(follow))
                board = self.board_when(lambda text: "O" in text or "?" in text,
                                        "the answer to the click after the double click")
                marks = board.replace("/", "")
                self.assertEqual(marks.count("X"), 1, f"{board}: OK over {cell_under_ok}")
                self.assertEqual(marks[cell_index(follow)], "X", board)
                self.assertEqual(marks.count("O"), 1, board)

    def cell_at(self, screen_x, screen_y):
        """The cell of the board under a point of the screen, for the failure message."""
        for cell in CELLS:
            left, top = cell_centre(cell)
            if abs(screen_x - self.main.x - left) <= 52 and abs(screen_y - self.main.y - top) <= 48:
                return cell
        return None


if __name__ == "__main__":
    xsession.main()
