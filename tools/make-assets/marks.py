"""The two mark pictures, drawn on a supersampled master in the frame's own pixels."""

import math
import random

from PIL import ImageChops, ImageDraw, ImageFilter

import brush
import canvas

FRAME = (96, 90)
SUPERSAMPLE = 16  # master pixels per frame pixel at 1x


def _lerp(a, b, t):
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def _tones(light, body, dark, streak_light, streak_dark):
    """Bristle colours: light falls from the upper left, so one side of a stroke is lighter."""

    def tone(offset, rng):
        t = (offset + 1) / 2
        base = _lerp(light, body, t / 0.55) if t < 0.55 else _lerp(body, dark, (t - 0.55) / 0.45)
        streak = rng.random()
        if streak < 0.22:
            base = _lerp(base, streak_light, rng.uniform(0.3, 0.8))
        elif streak < 0.45:
            base = _lerp(base, streak_dark, rng.uniform(0.3, 0.7))
        return base + (255,)

    return tone


blue_tones = _tones((118, 178, 255), (44, 112, 238), (22, 58, 190), (150, 200, 255), (14, 36, 140))
pink_tones = _tones((255, 120, 160), (232, 52, 104), (168, 22, 66), (255, 160, 190), (130, 14, 50))


def _shadow_within(master, mask, blur, strength):
    """Darkens what is already painted under a soon-to-be-painted stroke, so the
    crossing reads as one stroke laid over the other; nothing is added outside."""
    soft = canvas.shift(mask, blur * 0.4, blur * 0.6).filter(ImageFilter.GaussianBlur(blur))
    soft = ImageChops.multiply(soft, master.getchannel("A")).point(lambda v: v * strength // 255)
    canvas.paint(master, (8, 16, 70), soft)


def _stroke_mask(rng_state, curve, width, s):
    rng = random.Random()
    rng.setstate(rng_state)
    layer = canvas.clear((FRAME[0] * s, FRAME[1] * s))
    brush.stroke(ImageDraw.Draw(layer), rng, curve, width, blue_tones, scale=s)
    return layer


def mark_x():
    """A blue X of two broad strokes; both run into the top edge of the frame, and the
    right-hand columns stay clear, where the window's vertical grid line passes."""
    rng = random.Random(0x58)
    s = SUPERSAMPLE
    master = canvas.clear((FRAME[0] * s, FRAME[1] * s))
    down = brush.bezier((8, 1), (46, 44), (87, 86))
    up = brush.bezier((86, 0), (50, 42), (9, 87))
    first = _stroke_mask(rng.getstate(), down, 21, s)
    rng.random()  # the second stroke must not repeat the first one's bristles
    second = _stroke_mask(rng.getstate(), up, 20, s)
    master.alpha_composite(first)
    _shadow_within(master, second.getchannel("A"), 2.5 * s, 150)
    master.alpha_composite(second)
    return master


def bubble(master, center, radius, s):
    """A glossy, shaded drop of paint: dark rim, pink body, a light spot to the upper left."""
    cx, cy = center[0] * s, center[1] * s
    r = radius * s
    size = (math.ceil(2 * r) + 2, math.ceil(2 * r) + 2)
    hx, hy = size[0] / 2 - 0.38 * r, size[1] / 2 - 0.42 * r
    shade = canvas.radial(size, (hx, hy), 1.55 * r)
    stops = [
        (0.00, (255, 196, 214)),
        (0.12, (255, 128, 164)),
        (0.42, (236, 56, 108)),
        (0.78, (178, 24, 70)),
        (1.00, (128, 12, 48)),
    ]
    tile = canvas.colormap(shade, stops).convert("RGBA")
    tile.putalpha(canvas.ellipse_mask(size, [1, 1, size[0] - 2, size[1] - 2]))
    master.alpha_composite(tile, (round(cx - size[0] / 2), round(cy - size[1] / 2)))


def mark_o():
    """A pink-red ring of paint drops over a round brush stroke, with a few loose drops."""
    rng = random.Random(0x4F)
    s = SUPERSAMPLE
    master = canvas.clear((FRAME[0] * s, FRAME[1] * s))
    center, ring = (48, 45), 31
    draw = ImageDraw.Draw(master)
    brush.stroke(draw, rng, brush.arc(center, ring, -100, 385), 13, pink_tones, scale=s, steps=260)
    count = 17
    for k in range(count):
        a = math.radians(-100 + 360 * (k + rng.uniform(-0.25, 0.25)) / count)
        rr = ring + rng.uniform(-2.2, 2.2)
        pos = (center[0] + rr * math.cos(a), center[1] + rr * math.sin(a))
        bubble(master, pos, rng.uniform(4.2, 7.6), s)
    for a_deg, dist, r in (
        (-35, 44, 3.2),
        (20, 45, 2.2),
        (140, 44, 2.8),
        (200, 43, 2.0),
        (250, 42, 3.0),
    ):
        a = math.radians(a_deg + rng.uniform(-8, 8))
        pos = (center[0] + dist * math.cos(a), center[1] + dist * math.sin(a))
        bubble(master, pos, r, s)
    return master
