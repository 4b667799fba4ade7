"""Where the game's windows stand on the screen and where their elements lie in them, in pixels
at scale 1: the one place the end-to-end tests, the screenshots and the package test take them
from. The numbers are the windows' stated places (in twips, 15 to a pixel) written out."""

from dataclasses import dataclass


def centre(rect):
    """The point a click on an element aims at: the middle of its (left, top, width, height)."""
    left, top, width, height = rect
    return left + width // 2, top + height // 2


MAIN_GEOMETRY = (273, 146, 327, 339)  # the board window's client area on the screen
MAIN_SIZE = MAIN_GEOMETRY[2:]

CELLS = tuple(row + col for row in "abc" for col in "123")
CELL_LEFTS = (8, 112, 216)  # by column, 1 to 3
CELL_TOPS = (8, 104, 200)  # by row, a to c
CELL_SIZE = (105, 97)  # the area a click on the cell lands in; neighbours overlap by a pixel
PICTURE_SIZE = (96, 90)  # the X and the O picture
X_SHIFT = 8  # the X picture sits 8 px right of its cell; the O picture at the cell itself
# The grid lines run along the edges between the columns and between the rows.
VERTICAL_LINES_X = CELL_LEFTS[1:]
HORIZONTAL_LINES_Y = CELL_TOPS[1:]


def cell_origin(cell):
    return CELL_LEFTS["123".index(cell[1])], CELL_TOPS["abc".index(cell[0])]


def cell_index(cell):
    """Where the cell stands in the board's text with the row separators taken out."""
    return CELLS.index(cell)


def cell_centre(cell):
    return centre((*cell_origin(cell), *CELL_SIZE))


BUTTON_SIZE = (33, 41)
QUIT_BUTTON = centre((288, 296, *BUTTON_SIZE))
INFORMATION_BUTTON = centre((8, 296, *BUTTON_SIZE))
HELP_BUTTON = centre((40, 296, *BUTTON_SIZE))


@dataclass(frozen=True)
class Secondary:
    name: str
    title: str
    button: tuple  # on the main window
    ok: tuple  # on the window itself
    geometry: tuple  # client area on the screen
    skips_taskbar: bool


INFORMATION = Secondary(
    "about", "Infos", INFORMATION_BUTTON, centre((304, 176, 49, 41)), (284, 237, 362, 226), True
)
HELP = Secondary(
    "aide",
    "aides (ou comment devenir meilleur)",
    HELP_BUTTON,
    centre((152, 200, 81, 25)),
    (251, 214, 395, 231),
    False,
)
SECONDARIES = (INFORMATION, HELP)
