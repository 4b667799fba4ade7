"""The four icons, drawn on a 32-unit master so every size comes from one drawing."""

import math

import canvas
from relief import Sheet

SCALE = 32  # master pixels per unit: 1024 px to the side
DARK_RED = (70, 6, 6)


def ladybird():
    """Seen from above, its head to the lower left: drawn upright (head down), then turned."""
    sh = Sheet(SCALE)
    turn = -45  # clockwise, carrying the head from the bottom to the lower left

    def legs(d, u):
        for side in (-1, 1):
            for y, dy in ((10.5, -2.5), (15.5, 0.5), (20.0, 3.0)):
                x0, x1, x2 = 16 + side * 8, 16 + side * 12.2, 16 + side * 13.2
                d.line(
                    u(x0, y, x1, y + dy * 0.4, x2, y + dy),
                    fill=255,
                    width=round(1.3 * SCALE),
                    joint="curve",
                )
        for side in (-1, 1):
            d.line(
                u(16 + side * 1.8, 27.5, 16 + side * 4.0, 30.2, 16 + side * 6.4, 30.6),
                fill=255,
                width=round(0.9 * SCALE),
                joint="curve",
            )

    def body(d, u):
        d.ellipse(u(5.5, 2.2, 26.5, 24.6), fill=255)

    def front(d, u):
        d.ellipse(u(9.4, 19.2, 22.6, 27.2), fill=255)
        d.ellipse(u(12.2, 24.0, 19.8, 29.8), fill=255)

    def spots(d, u):
        for x, y, r in (
            (11.0, 8.0, 2.3),
            (21.0, 8.0, 2.3),
            (9.2, 14.4, 2.5),
            (22.8, 14.4, 2.5),
            (12.6, 19.0, 2.0),
            (19.4, 19.0, 2.0),
            (16.0, 4.2, 1.8),
        ):
            d.ellipse(u(x - r, y - r, x + r, y + r), fill=255)
        d.line(u(16, 2.6, 16, 19.5), fill=255, width=round(0.7 * SCALE))

    def patches(d, u):
        d.ellipse(u(10.6, 21.6, 12.9, 23.7), fill=255)
        d.ellipse(u(19.1, 21.6, 21.4, 23.7), fill=255)

    m = {
        k: sh.rotated(sh.mask(f), turn)
        for k, f in (
            ("legs", legs),
            ("body", body),
            ("front", front),
            ("spots", spots),
            ("patches", patches),
        )
    }
    sh.fill(m["legs"], (18, 14, 14))
    sh.outline(m["body"], 0.7, DARK_RED)
    sh.outline(m["front"], 0.5, (8, 8, 8))
    red = [(0.0, (255, 120, 90)), (0.35, (236, 36, 24)), (0.8, (178, 14, 10)), (1.0, (120, 6, 6))]
    sh.sphere(m["body"], red, (12.5, 9.0), 17)
    sh.fill(m["spots"], (20, 12, 12))
    sh.fill(m["front"], (22, 20, 24))
    sh.fill(m["patches"], (244, 240, 228))
    sh.gloss(m["body"], (10.5, 4.5, 18.5, 10.0), 170, blur=1.2)
    return sh.image


def letter_i():
    """A blue letter i in relief, standing on its foot, with a grey shadow cast to the right."""
    sh = Sheet(SCALE)
    depth = (1.7, 1.3)

    def letter(d, u):
        d.ellipse(u(11.6, 1.8, 19.0, 9.2), fill=255)
        d.rounded_rectangle(u(8.8, 11.4, 19.0, 14.2), radius=0.8 * SCALE, fill=255)
        d.rectangle(u(12.4, 11.4, 19.0, 25.5), fill=255)
        d.rounded_rectangle(u(8.0, 24.6, 23.2, 28.2), radius=0.8 * SCALE, fill=255)

    shape = sh.mask(letter)
    ground = canvas.shift(shape, 4.2 * SCALE, 1.4 * SCALE)
    sh.fill(ground, (150, 150, 156))
    solid = sh.extruded_union(shape, depth)
    sh.outline(solid, 0.55, (10, 24, 80))
    sh.extrude(shape, depth, (28, 66, 170), (12, 30, 100))
    face = [(0.0, (150, 200, 255)), (0.45, (56, 126, 240)), (1.0, (24, 72, 196))]
    sh.gradient(shape, face, (8, 2), (22, 28))
    dot = sh.mask(lambda d, u: d.ellipse(u(11.6, 1.8, 19.0, 9.2), fill=255))
    sh.sphere(
        dot, [(0.0, (210, 232, 255)), (0.3, (80, 150, 250)), (1.0, (24, 70, 190))], (13.8, 4.0), 6.5
    )
    sh.gloss(shape, (12.9, 12.0, 14.6, 24.5), 150, blur=0.4)
    return sh.image


def light_bulb():
    """A lit light bulb: glowing yellow glass, a filament, a screw base and rays of light."""
    sh = Sheet(SCALE)
    cx, cy, r = 16.0, 12.0, 7.6

    def rays(d, u):
        for deg in (-90, -135, -45, 180, 0, 145, 35):
            a = math.radians(deg)
            inner, outer = r + 2.0, r + (4.2 if deg % 90 == 0 else 3.6)
            d.line(
                u(
                    cx + inner * math.cos(a),
                    cy + inner * math.sin(a),
                    cx + outer * math.cos(a),
                    cy + outer * math.sin(a),
                ),
                fill=255,
                width=round(1.5 * SCALE),
            )

    def glass(d, u):
        d.ellipse(u(cx - r, cy - r, cx + r, cy + r), fill=255)
        d.polygon(
            u(cx - 5.6, cy + 4.8, cx + 5.6, cy + 4.8, cx + 3.8, 22.4, cx - 3.8, 22.4), fill=255
        )

    def socket(d, u):
        d.rounded_rectangle(u(11.9, 21.6, 20.1, 27.6), radius=0.9 * SCALE, fill=255)
        d.polygon(u(13.4, 27.4, 18.6, 27.4, 17.2, 29.8, 14.8, 29.8), fill=255)

    ray, bulb, base = sh.mask(rays), sh.mask(glass), sh.mask(socket)
    sh.outline(ray, 0.45, (150, 84, 0))
    sh.fill(ray, (255, 214, 40))
    sh.outline(bulb, 0.6, (140, 80, 0))
    sh.outline(base, 0.55, (40, 40, 46))
    glow = [
        (0.0, (255, 255, 214)),
        (0.3, (255, 240, 110)),
        (0.7, (255, 206, 30)),
        (1.0, (232, 140, 0)),
    ]
    sh.sphere(bulb, glow, (14.6, 10.4), 10.5)
    metal = [
        (0.0, (120, 122, 130)),
        (0.35, (230, 232, 236)),
        (0.6, (170, 172, 180)),
        (1.0, (86, 88, 96)),
    ]
    sh.gradient(base, metal, (11.9, 0), (20.1, 0))
    for y in (23.4, 25.6):
        sh.fill(
            sh.mask(
                lambda d, u, y=y: d.line(
                    u(12.2, y, 19.8, y + 0.6), fill=255, width=round(0.7 * SCALE)
                )
            ),
            (70, 72, 80),
        )
    sh.fill(
        sh.mask(
            lambda d, u: d.polygon(u(13.4, 27.6, 18.6, 27.6, 17.2, 29.8, 14.8, 29.8), fill=255)
        ),
        (40, 40, 46),
    )
    filament = sh.mask(
        lambda d, u: d.line(
            u(14.0, 21.0, 14.0, 15.6, 15.0, 13.2, 16.0, 15.4, 17.0, 13.2, 18.0, 15.6, 18.0, 21.0),
            fill=255,
            width=round(0.55 * SCALE),
            joint="curve",
        )
    )
    sh.fill(filament, (200, 96, 0))
    sh.gloss(bulb, (10.6, 6.4, 14.6, 11.0), 200, blur=0.6)
    return sh.image


def exclamation():
    """A red exclamation mark in relief."""
    sh = Sheet(SCALE)
    depth = (1.8, 1.4)

    def mark(d, u):
        d.polygon(u(11.2, 3.6, 20.2, 3.6, 18.0, 19.8, 13.4, 19.8), fill=255)
        d.ellipse(u(11.2, 1.4, 15.6, 5.8), fill=255)
        d.ellipse(u(15.8, 1.4, 20.2, 5.8), fill=255)
        d.rectangle(u(13.4, 1.4, 18.0, 4.0), fill=255)
        d.ellipse(u(11.9, 21.8, 19.5, 29.4), fill=255)

    shape = sh.mask(mark)
    solid = sh.extruded_union(shape, depth)
    sh.outline(solid, 0.6, (60, 0, 0))
    sh.extrude(shape, depth, (150, 10, 10), (90, 0, 0))
    face = [(0.0, (255, 130, 110)), (0.4, (236, 36, 28)), (1.0, (176, 8, 8))]
    sh.gradient(shape, face, (10, 2), (21, 29))
    sh.gloss(shape, (12.6, 3.0, 14.8, 16.0), 150, blur=0.5)
    sh.gloss(shape, (13.4, 22.8, 15.8, 25.4), 170, blur=0.4)
    return sh.image
