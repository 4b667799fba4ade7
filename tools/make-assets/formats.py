"""Writers for the stored kinds: baseline JPEG, interlaced GIF89a, 8-bit ICO, PNG."""

import struct

from PIL import Image

import palette as pal


def save_jpeg(image, path):
    # Baseline (not progressive), 4:2:0 chroma, JFIF density 150 dpi.
    image.convert("RGB").save(
        path, "JPEG", quality=85, subsampling=2, progressive=False, optimize=False, dpi=(150, 150)
    )


def save_gif(image, path):
    """One interlaced frame; palette entry 215 is white and is the transparent index."""
    colors, indices = pal.quantise(pal.opaque_pixels(image), pal.TRANSPARENT_INDEX, pal.WHITE)
    out = Image.new("P", image.size)
    out.putpalette([c for rgb in colors for c in rgb])
    out.putdata(indices)
    out.save(path, "GIF", interlace=True, optimize=False, transparency=pal.TRANSPARENT_INDEX)


# Masked pixels get black in the colour bitmap: under the AND mask, black leaves the
# screen as it is, where white would invert it.
ICO_MASKED_INDEX = 0
ICO_MASKED_COLOR = (0, 0, 0)
# Edges that cannot be blended by a 1-bit mask are blended towards a light button face.
ICO_MATTE = (226, 226, 226)


def _padded(row):
    return row + bytes(-len(row) % 4)


def ico_bytes(image):
    """A Windows icon with one 8-bit DIB image and its 1-bit AND mask."""
    w, h = image.size
    pixels = pal.opaque_pixels(image, ICO_MATTE)
    colors, indices = pal.quantise(pixels, ICO_MASKED_INDEX, ICO_MASKED_COLOR)
    xor_rows, and_rows = [], []
    for y in reversed(range(h)):  # DIB rows run bottom-up
        xor_rows.append(_padded(bytes(indices[y * w : (y + 1) * w])))
        bits = bytearray((w + 7) // 8)
        for x in range(w):
            if pixels[y * w + x] is None:
                bits[x // 8] |= 0x80 >> (x % 8)
        and_rows.append(_padded(bytes(bits)))
    xor, mask = b"".join(xor_rows), b"".join(and_rows)
    # The height counts both bitmaps, colour and mask.
    info = struct.pack("<IiiHHIIiiII", 40, w, 2 * h, 1, 8, 0, len(xor) + len(mask), 0, 0, 256, 0)
    table = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in colors)
    body = info + table + xor + mask
    header = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", w % 256, h % 256, 0, 0, 1, 8, len(body), 6 + 16)
    return header + entry + body


def save_ico(image, path):
    with open(path, "wb") as f:
        f.write(ico_bytes(image))


def save_png(image, path):
    image.save(path, "PNG", optimize=True)
