"""A contact sheet for looking at the pictures: the board as the window shows it, the
marks enlarged, the icons enlarged on a button-grey face."""

from PIL import Image, ImageDraw

COLUMNS = (8, 112, 216)
ROWS = (8, 104, 200)
VISIBLE = (327, 339)


def board(background, mark_x, mark_o, scale):
    """Lines stand for the window's 3 px black grid; O at the column, X 8 px further right."""
    w, h = VISIBLE
    out = background.convert("RGBA").crop((0, 0, w * scale, h * scale))
    o, x = mark_o.convert("RGBA"), mark_x.convert("RGBA")
    layout = ["XO.", ".XO", "OX."]
    for r, row in enumerate(layout):
        for c, mark in enumerate(row):
            if mark == "X":
                out.alpha_composite(x, ((COLUMNS[c] + 8) * scale, ROWS[r] * scale))
    draw = ImageDraw.Draw(out)
    for y in (104, 200):
        draw.rectangle(
            [8 * scale, (y - 1) * scale, 320 * scale - 1, (y + 2) * scale - 1], fill="black"
        )
    for r, row in enumerate(layout):
        for c, mark in enumerate(row):
            if mark == "O":
                out.alpha_composite(o, (COLUMNS[c] * scale, ROWS[r] * scale))
    for x0 in (112, 216):
        draw.rectangle(
            [(x0 - 1) * scale, 8 * scale, (x0 + 2) * scale - 1, 296 * scale - 1], fill="black"
        )
    return out


def sheet(pictures, path):
    """pictures: name -> PIL image, with the names the generator writes."""
    one = board(pictures["board_background.jpg"], pictures["mark_x.gif"], pictures["mark_o.gif"], 1)
    two = board(
        pictures["board_background@2x.jpg"], pictures["mark_x@2x.gif"], pictures["mark_o@2x.gif"], 2
    )
    icons = [n for n in pictures if n.endswith(".ico")]
    width = one.width * 2 + two.width + 40
    out = Image.new("RGBA", (width, two.height * 2 + 310), (200, 200, 200, 255))
    out.alpha_composite(one.resize((one.width * 2, one.height * 2), Image.NEAREST), (0, 0))
    out.alpha_composite(two, (one.width * 2 + 20, 0))
    x_big = pictures["mark_x@2x.gif"].convert("RGBA")
    o_big = pictures["mark_o@2x.gif"].convert("RGBA")
    for i, mark in enumerate((x_big, o_big)):
        tile = (
            pictures["board_background@2x.jpg"]
            .convert("RGBA")
            .crop((0, 0, mark.width, mark.height))
        )
        tile.alpha_composite(mark)
        tile = tile.resize((mark.width * 3, mark.height * 3), Image.NEAREST)
        out.alpha_composite(tile, (i * (tile.width + 20), two.height + 20))
    for row, doubled in enumerate((False, True)):
        x = 10
        for name in (n for n in icons if ("@2x" in n) == doubled):
            icon = pictures[name].convert("RGBA")
            zoom = 128 // icon.width
            face = Image.new("RGBA", (icon.width * zoom, icon.height * zoom), (226, 226, 226, 255))
            face.alpha_composite(icon.resize(face.size, Image.NEAREST))
            out.alpha_composite(face, (x, two.height * 2 + 20 + row * 140))
            x += face.width + 12
    x = 600
    for size in (256, 128, 64, 48, 32):
        hi = pictures.get(f"hicolor/{size}x{size}/trimorra.png")
        if hi is not None:
            out.alpha_composite(hi.convert("RGBA"), (x, two.height * 2 + 20))
            x += size + 10
    out.save(path)
