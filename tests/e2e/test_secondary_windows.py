"""The information and help windows beside the board: one instance each, hidden by "ok" and
shown again, and a board that stays playable. Their taskbar entries are in
test_window_behaviour.py, which runs under every window manager."""

from trimorra_testing import game_session
from trimorra_testing.game_windows import HELP, INFORMATION, SECONDARIES, cell_centre, cell_index
from trimorra_testing.game_session import GameTestCase
from trimorra_testing.processes import wait_until


class SecondaryWindowsTest(GameTestCase):
    def open(self, secondary):
        self.session.click(self.main, *secondary.button)
        return self.game.window(secondary.title)

    def play(self, cell):
        """Clicks the cell and waits for its X and the computer's O: every click sent before
        has then been handled too."""
        self.session.click(self.main, *cell_centre(cell))
        board = self.board_when(lambda text: "O" in text or "?" in text, f"an answer to {cell}")
        self.assertEqual(board.replace("/", "")[cell_index(cell)], "X", board)
        self.assertEqual(board.count("O"), 1, board)

    def test_two_presses_leave_one_window_where_requested(self):
        for secondary in SECONDARIES:
            with self.subTest(window=secondary.name):
                self.start_game()
                first = self.open(secondary)
                self.session.click(self.main, *secondary.button)
                self.play("a1")
                self.assertEqual(self.game.windows(secondary.title), [first])
                self.assertEqual(first.geometry, secondary.geometry)

    def test_ok_hides_the_window_and_the_button_brings_back_the_same_one(self):
        for secondary in SECONDARIES:
            with self.subTest(window=secondary.name):
                self.start_game()
                shown = self.open(secondary)
                self.session.click(shown, *secondary.ok)
                wait_until(lambda: not self.game.windows(secondary.title), "the window hidden")
                self.assertNotIn(shown.id, self.session.stacking(), "still managed")
                again = self.open(secondary)
                self.assertEqual(again.id, shown.id, "a second instance")
                self.assertEqual(again.geometry, secondary.geometry)

    def test_board_plays_beside_both_windows(self):
        information, help_window = self.open(INFORMATION), self.open(HELP)
        self.play("b2")
        self.assertEqual(self.game.windows(INFORMATION.title), [information])
        self.assertEqual(self.game.windows(HELP.title), [help_window])


if __name__ == "__main__":
    game_session.main()
