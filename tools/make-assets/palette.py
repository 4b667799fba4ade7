"""Reduction of a supersampled RGBA rendering to a 256-colour palette with one transparent entry."""

from PIL import Image

TRANSPARENT_INDEX = 215
WHITE = (255, 255, 255)


def opaque_pixels(image, matte=None):
    """Pixel list of (r, g, b) or None per pixel: alpha below half is transparent.

    Edge pixels above half are kept at their own colour (no white fringe), or, with a
    matte colour, blended towards it by their coverage: a 1-bit mask cannot blend.
    """
    pixels = []
    for r, g, b, a in image.getdata():
        if a < 128:
            pixels.append(None)
        elif matte is None or a == 255:
            pixels.append((r, g, b))
        else:
            f = a / 255
            pixels.append(tuple(round(c * f + m * (1 - f)) for c, m in zip((r, g, b), matte)))
    return pixels


def quantise(pixels, reserved_index, reserved_color):
    """Indexes the opaque pixels into <= 255 colours and puts reserved_color at reserved_index.

    Returns (palette of 256 (r, g, b), indices); None pixels get reserved_index.
    """
    opaque = [p for p in pixels if p is not None]
    strip = Image.new("RGB", (len(opaque), 1))
    strip.putdata(opaque)
    indexed = strip.quantize(colors=255, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)
    flat = indexed.getpalette()[: 255 * 3]
    colors = [tuple(flat[i : i + 3]) for i in range(0, len(flat), 3)]
    colors += [(0, 0, 0)] * (255 - len(colors))
    palette = colors[:reserved_index] + [reserved_color] + colors[reserved_index:]
    remap = [i if i < reserved_index else i + 1 for i in range(255)]
    found = iter(indexed.getdata())
    indices = [reserved_index if p is None else remap[next(found)] for p in pixels]
    return palette, indices
