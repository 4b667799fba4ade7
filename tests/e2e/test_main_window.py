"""The main window of the real game under openbox: its title, where it stands, its fixed size,
a click on the board, and the quit button."""

from trimorra_testing import game_session
from trimorra_testing.game_windows import (
    MAIN_GEOMETRY,
    MAIN_SIZE,
    QUIT_BUTTON,
    cell_centre,
    cell_index,
)
from trimorra_testing.game_session import MAIN_TITLE, GameTestCase

EMPTY_BOARD = ".../.../..."


class MainWindowTest(GameTestCase):
    def test_title_is_the_game_name_in_both_properties(self):
        props = self.session.props(self.main)
        self.assertEqual(props["net_wm_name"], [MAIN_TITLE])
        self.assertEqual(props["wm_name"], [MAIN_TITLE])

    def test_client_area_stands_where_requested(self):
        self.assertEqual(self.main.geometry, MAIN_GEOMETRY)

    def test_window_cannot_be_resized(self):
        props = self.session.props(self.main)
        size = [str(side) for side in MAIN_SIZE]
        self.assertEqual(props.get("min"), size)
        self.assertEqual(props.get("max"), size)

    def test_a_click_on_a_cell_shows_an_x_there_and_one_o_elsewhere(self):
        # One cell of each row and of each column.
        for cell in ("a1", "b2", "c3"):
            with self.subTest(cell=cell):
                self.start_game()
                self.board_when(lambda text: text == EMPTY_BOARD, "an empty board at start")
                self.session.click(self.main, *cell_centre(cell))
                board = self.board_when(
                    lambda text: "O" in text or "?" in text, "the computer's answer"
                )
                marks = board.replace("/", "")
                self.assertNotIn("?", board)
                self.assertEqual(marks[cell_index(cell)], "X", board)
                self.assertEqual(marks.count("X"), 1, board)
                self.assertEqual(marks.count("O"), 1, board)

    def test_quit_button_ends_the_game_with_status_0(self):
        self.session.click(self.main, *QUIT_BUTTON)
        self.assert_ends_with_status_0()


if __name__ == "__main__":
    game_session.main()
