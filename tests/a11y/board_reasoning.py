"""What the Orca test's player knows of the board: its cells and lines, the words the game says
about a turn, and plain reasoning about where to play. It knows nothing of how the computer
chooses; it assumes the worst answer to every move.

A board is a dict from cell name ("a1" ... "c3") to "X", "O" or "vide", as the cells' accessible
names tell it.
"""

import functools

from trimorra_testing.game_windows import CELLS

CORNERS = ["a1", "c3", "a3", "c1"]

# The eight lines in the order the game's outcome checks read them: rows, columns, diagonals.
LINES = [
    ("a1", "a2", "a3"),
    ("b1", "b2", "b3"),
    ("c1", "c2", "c3"),
    ("a1", "b1", "c1"),
    ("a2", "b2", "c2"),
    ("a3", "b3", "c3"),
    ("a1", "b2", "c3"),
    ("a3", "b2", "c1"),
]

OUTCOMES = {
    "win": "Vous avez gagné!",
    "loss": "L'ordi est plus fort que vous!",
    "draw": "La Partie est nulle.",
}


def free(board):
    return [cell for cell in CELLS if board[cell] == "vide"]


def line_of(board, mark):
    """The first complete line of `mark` in the checks' order, or None."""
    return next((line for line in LINES if all(board[cell] == mark for cell in line)), None)


def placed(board, cell, mark):
    return dict(board, **{cell: mark})


def new_cells(before, after, mark):
    return [cell for cell in CELLS if after[cell] == mark and before[cell] != mark]


def turn_words(cell, before, after):
    """What the game says of a turn: the player's cell or pass, then the computer's answer."""
    words = (
        f"Vous passez, {cell} est déjà à vous." if before[cell] == "X" else f"Vous jouez {cell}."
    )
    answer = new_cells(before, after, "O")
    return words + (f" L'ordi joue {answer[0]}." if answer else "")


def ending_words(cell, before, at_end, outcome):
    """The deciding turn, the line of three for a win or a loss, then the outcome's text."""
    line = line_of(at_end, {"win": "X", "loss": "O"}.get(outcome))
    words = turn_words(cell, before, at_end)
    if line and outcome != "draw":
        words += " Ligne {}, {}, {}.".format(*line)
    return f"{words} {OUTCOMES[outcome]}"


def _key(board):
    return "".join(board[cell][0] for cell in CELLS)


@functools.lru_cache(maxsize=None)
def _value(key, x_to_move):
    """1 when X can force a win, -1 when O can, 0 otherwise; a full board is a draw."""
    board = {cell: {"X": "X", "O": "O", "v": "vide"}[k] for cell, k in zip(CELLS, key)}
    if line_of(board, "X"):
        return 1
    if line_of(board, "O"):
        return -1
    moves = free(board)
    if not moves:
        return 0
    mark = "X" if x_to_move else "O"
    values = [_value(_key(placed(board, cell, mark)), not x_to_move) for cell in moves]
    return max(values) if x_to_move else min(values)


def value_of_move(board, cell):
    return _value(_key(placed(board, cell, "X")), False)


def winning_move(board):
    """A move after which X wins whatever O answers, or None."""
    return next((cell for cell in free(board) if value_of_move(board, cell) == 1), None)


def safe_move(board):
    """A move that cannot lose against any answer and does not complete a line of X unless no
    other move is left; None when every move can lose."""
    safe = [cell for cell in free(board) if value_of_move(board, cell) >= 0]
    quiet = [cell for cell in safe if not line_of(placed(board, cell, "X"), "X")]
    return (quiet or safe or [None])[0]


def leaves_computer_a_line(board):
    """The computer has two in a line with the third cell free: it can end the game."""
    for line in LINES:
        marks = [board[cell] for cell in line]
        if marks.count("O") == 2 and marks.count("vide") == 1:
            return True
    return False
