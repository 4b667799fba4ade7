"""Reads the board off a screenshot of the main window's client area.

For each cell there are three things it can show: nothing, an X or an O. Each is drawn here
from the pictures themselves over the background, and the cell reads as the one that nearly
all of its telling pixels match: those where it differs clearly from another of the three.
The bands under the grid lines are left out, since the lines lie over the X pictures.
"""

import os

from PIL import Image

from trimorra_testing.game_windows import (
    CELLS,
    HORIZONTAL_LINES_Y,
    MAIN_SIZE,
    PICTURE_SIZE,
    VERTICAL_LINES_X,
    X_SHIFT,
    cell_origin,
)

LINE_BAND = 3  # px on each side of a line's coordinate that a 3 px pen may cover
SAME = 16  # largest per-channel difference for "the same colour"
DISTINCT = 64  # smallest difference between two looks for a telling pixel
DECISIVE = 0.95  # share of telling pixels that settles a verdict
LOOKS = ".XO"  # empty, X, O


def _load(assets, name, mode):
    with Image.open(os.path.join(assets, name)) as picture:
        return picture.convert(mode)


def _difference(a, b):
    return max(abs(p - q) for p, q in zip(a, b))


def _under_a_line(x, y):
    return any(abs(x - lx) <= LINE_BAND for lx in VERTICAL_LINES_X) or any(
        abs(y - ly) <= LINE_BAND for ly in HORIZONTAL_LINES_Y
    )


class BoardPictures:
    def __init__(self, assets):
        self.background = _load(assets, "board_background.jpg", "RGB")
        self.marks = {m: _load(assets, f"mark_{m.lower()}.gif", "RGBA") for m in "XO"}
        self.telling = {cell: self._telling_pixels(cell) for cell in CELLS}

    def _look(self, cell, look):
        """The screen as it should be with the cell showing `look`."""
        picture = self.background.copy()
        if look != ".":
            left, top = cell_origin(cell)
            left += X_SHIFT if look == "X" else 0
            picture.paste(self.marks[look], (left, top), self.marks[look])
        return picture.load()

    def _telling_pixels(self, cell):
        """For each look, the pixels where it differs clearly from another, with its colour."""
        looks = {look: self._look(cell, look) for look in LOOKS}
        left, top = cell_origin(cell)
        telling = {look: [] for look in LOOKS}
        for y in range(top, top + PICTURE_SIZE[1]):
            for x in range(left, left + X_SHIFT + PICTURE_SIZE[0]):
                if _under_a_line(x, y):
                    continue
                colours = {look: looks[look][x, y] for look in LOOKS}
                for look, colour in colours.items():
                    if any(_difference(colour, other) >= DISTINCT for other in colours.values()):
                        telling[look].append((x, y, colour))
        assert all(len(pixels) > 500 for pixels in telling.values()), f"too few on {cell}"
        return telling

    def judge(self, shot, cell):
        """The look of the cell ('.', 'X' or 'O'), or a note of the shares seen when no look
        is clear."""
        pixels = shot.load()
        shares = {}
        for look, telling in self.telling[cell].items():
            matching = sum(_difference(pixels[x, y], colour) <= SAME for x, y, colour in telling)
            shares[look] = matching / len(telling)
        clear = [look for look, share in shares.items() if share >= DECISIVE]
        if len(clear) == 1:
            return clear[0]
        return f"{cell} unclear: " + ", ".join(
            f"{share:.0%} like {look!r}" for look, share in shares.items()
        )

    def read(self, shot):
        """The board as text, rows a to c: "X.O/.X./..O", with '?' where the picture is unclear;
        and the notes on every unclear cell."""
        assert shot.size == MAIN_SIZE, f"screenshot of {shot.size}, not of the client area"
        text, notes = "", []
        for cell in CELLS:
            verdict = self.judge(shot, cell)
            if len(verdict) > 1:
                notes.append(verdict)
            text += verdict if len(verdict) == 1 else "?"
            text += "/" if cell[1] == "3" and cell != "c3" else ""
        return text, notes
