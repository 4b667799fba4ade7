"""The board background: a mottled texture in dark purple, blue and red, with
scattered clusters of small yellow rings."""

import math
import random

from PIL import Image, ImageChops, ImageDraw, ImageFilter

import canvas
import noise

LOGICAL = (528, 400)
# The part of the picture the window shows behind the grid.
VISIBLE = (327, 339)
RING_SUPERSAMPLE = 4

HUE_STOPS = [
    (0.00, (22, 26, 92)),
    (0.30, (40, 30, 118)),
    (0.50, (70, 24, 104)),
    (0.72, (108, 20, 72)),
    (1.00, (128, 24, 44)),
]


def base_texture(rng, size):
    hue = noise.fractal(rng, size, LOGICAL, 150, 3)
    color = canvas.colormap(hue, HUE_STOPS)
    shade = noise.fractal(rng, size, LOGICAL, 60, 5, 0.6)
    # Mottling: blotches of light and shadow, like paint dabbed on with a sponge.
    mottle = noise.fractal(rng, size, LOGICAL, 14, 3, 0.5)
    mottle = mottle.point(lambda v: min(255, max(0, (v - 128) * 3 + 128)))
    light = ImageChops.multiply(shade, mottle).point(lambda v: 70 + v * 200 // 255)
    lit = ImageChops.multiply(color, Image.merge("RGB", [light] * 3))
    # A screen of itself lifts the darkest hollows a little, so no part goes flat black.
    return ImageChops.screen(lit, lit.point(lambda v: v // 3))


def grain(rng, size):
    """Fine paper-like grain at low strength, so the texture does not look airbrushed."""
    fine = noise.fractal(rng, size, LOGICAL, 2.5, 1)
    return fine.point(lambda v: 128 + (v - 128) // 6)


def cluster_centres(rng):
    centres = []
    # The visible corner gets its own share, spread out so each cell shows a few rings.
    wanted = [(VISIBLE, 7), (LOGICAL, 9)]
    for (w, h), count in wanted:
        tries = 0
        while count and tries < 500:
            tries += 1
            c = (rng.uniform(10, w - 10), rng.uniform(10, h - 10))
            if all(math.dist(c, o) > 70 for o in centres):
                centres.append(c)
                count -= 1
    return centres


def ring_layer(rng, size):
    scale = size[0] / LOGICAL[0] * RING_SUPERSAMPLE
    big = (size[0] * RING_SUPERSAMPLE, size[1] * RING_SUPERSAMPLE)
    rings = canvas.clear(big)
    draw = ImageDraw.Draw(rings)
    for cx, cy in cluster_centres(rng):
        for _ in range(rng.randint(4, 9)):
            x, y = rng.gauss(cx, 11), rng.gauss(cy, 9)
            r = rng.uniform(2.2, 5.5)
            width = rng.uniform(1.0, 1.6)
            tone = rng.uniform(0.0, 1.0)
            color = (255, round(196 + 40 * tone), round(40 + 70 * tone), 255)
            box = [(x - r) * scale, (y - r) * scale, (x + r) * scale, (y + r) * scale]
            draw.ellipse(box, outline=color, width=max(1, round(width * scale)))
    rings = canvas.shrink(rings, RING_SUPERSAMPLE)
    # A faint warm halo lifts the rings off the dark ground.
    halo = rings.filter(ImageFilter.GaussianBlur(2.0 * size[0] / LOGICAL[0]))
    halo.putalpha(halo.getchannel("A").point(lambda v: v * 2 // 3))
    out = canvas.clear(size)
    out.alpha_composite(halo)
    out.alpha_composite(rings)
    return out


def render(scale):
    rng = random.Random(0x7A1E)
    size = (LOGICAL[0] * scale, LOGICAL[1] * scale)
    image = base_texture(rng, size)
    image = ImageChops.overlay(image, Image.merge("RGB", [grain(rng, size)] * 3))
    image = image.convert("RGBA")
    image.alpha_composite(ring_layer(rng, size))
    return image.convert("RGB")
