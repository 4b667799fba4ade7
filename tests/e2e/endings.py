"""Playing the board until the game ends, for the tests that look at the ending box: by
clicks, or through AT-SPI where the pointer cannot reach the game."""

from trimorra_testing.game_windows import CELLS, cell_centre
from trimorra_testing.game_session import MAIN_TITLE
from trimorra_testing.processes import wait_until


def announcement(test):
    """The ending box, once it is up; None before."""
    return next((w for w in test.game.windows(MAIN_TITLE) if w.id != test.main.id), None)


def play_until_announced(test):
    """Clicks the first free cell until a message box is up, and returns its window."""
    board = test.board_when(lambda text: "?" not in text, "a readable board")
    for _ in range(9):
        cell = CELLS[board.replace("/", "").index(".")]
        before = board
        test.session.click(test.main, *cell_centre(cell))

        def answered():
            box = announcement(test)
            if box:
                return box
            text = test.pictures.read(test.session.grab(test.main))[0]
            moved = "?" not in text and text != before and text.count("X") == text.count("O")
            return moved and text

        result = wait_until(answered, f"an answer to {cell}")
        if not isinstance(result, str):
            return result
        board = result
    test.fail("nine moves without an announcement")


def free_cells(client, frame):
    """The cells that AT-SPI tells empty, by name."""
    return [cell for cell, (mark, _) in client.cells(frame).items() if mark == "vide"]


def press_until_announced(client, frame, announced):
    """Presses the first free cell by its AT-SPI action until `announced()` holds."""
    for _ in range(9):
        if announced():
            return
        free = free_cells(client, frame)
        if not free:
            raise AssertionError("the board filled without an announcement")
        client.press(client.cells(frame)[free[0]][1])
        wait_until(
            lambda: announced() or len(free_cells(client, frame)) < len(free) - 1,
            f"an answer to {free[0]}",
        )
