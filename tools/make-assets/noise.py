"""Seeded value noise built from small random grids enlarged by Pillow.

The grids are drawn in the picture's own units, independent of the output size, so the
1x and 2x renditions of a picture show the same texture.
"""

from PIL import Image, ImageFilter, ImageOps


def grid(rng, cells):
    w, h = cells
    # One cell of margin on each side keeps the enlarged edges as smooth as the middle.
    data = bytes(rng.randrange(256) for _ in range((w + 2) * (h + 2)))
    return Image.frombytes("L", (w + 2, h + 2), data)


def enlarge(g, size):
    """Bicubic enlargement of a grid, cropping its margin cells away."""
    gw, gh = g.size
    box = (1.0, 1.0, gw - 1.0, gh - 1.0)
    return g.resize(size, Image.BICUBIC, box=box)


def fractal(rng, size, logical, cell, octaves, persistence=0.55):
    """Sum of octaves of value noise, the first with cells of `cell` logical pixels."""
    lw, lh = logical
    total = None
    weight_sum = 0.0
    weight = 1.0
    for _ in range(octaves):
        cells = (max(1, round(lw / cell)), max(1, round(lh / cell)))
        layer = enlarge(grid(rng, cells), size)
        layer = layer.filter(ImageFilter.GaussianBlur(size[0] / cells[0] * 0.25))
        weight_sum += weight
        total = layer if total is None else Image.blend(total, layer, weight / weight_sum)
        weight *= persistence
        cell /= 2
    return ImageOps.autocontrast(total, cutoff=0.5)
