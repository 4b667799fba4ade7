"""Draws the game's pictures into assets/.

    /usr/bin/python3 tools/make-assets [--out DIR] [--preview FILE.png]

Every picture comes from a fixed seed, so running this again writes the same bytes.
Needs Python 3 and Pillow (Debian: python3-pil); building the game does not.
"""

import argparse
import os
import sys

from PIL import Image

import background
import canvas
import formats
import icons
import marks
import preview

HICOLOR_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)


def reduced(master, size):
    """The master brought down to `size` pixels wide: a box filter where it divides evenly."""
    if master.width % size == 0:
        return canvas.shrink(master, master.width // size)
    return master.resize((size, master.height * size // master.width), Image.LANCZOS)


def pictures():
    """(file name, image, writer) for every file, in the order they are written."""
    out = []
    for scale, suffix in ((1, ""), (2, "@2x")):
        out.append((f"board_background{suffix}.jpg", background.render(scale), formats.save_jpeg))
    for name, draw in (("mark_x", marks.mark_x), ("mark_o", marks.mark_o)):
        master = draw()
        for width, suffix in ((marks.FRAME[0], ""), (2 * marks.FRAME[0], "@2x")):
            out.append((f"{name}{suffix}.gif", reduced(master, width), formats.save_gif))
    for name, draw in (
        ("ladybird", icons.ladybird),
        ("info", icons.letter_i),
        ("help", icons.light_bulb),
        ("quit", icons.exclamation),
    ):
        master = draw()
        for size, suffix in ((32, ""), (64, "@2x")):
            out.append((f"{name}_icon{suffix}.ico", reduced(master, size), formats.save_ico))
        if name == "ladybird":
            for size in HICOLOR_SIZES:
                out.append(
                    (f"hicolor/{size}x{size}/trimorra.png", reduced(master, size), formats.save_png)
                )
    return out


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description="Draws the game's pictures.")
    parser.add_argument("--out", default=os.path.join(here, "..", "..", "assets"))
    parser.add_argument("--preview", help="also write a contact sheet of the results here")
    args = parser.parse_args(argv)
    written = {}
    for name, image, write in pictures():
        path = os.path.join(args.out, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        write(image, path)
        written[name] = Image.open(path)
        print(f"{os.path.relpath(path)}: {os.path.getsize(path)} bytes")
    if args.preview:
        preview.sheet(written, args.preview)


if __name__ == "__main__":
    main(sys.argv[1:])
