"""A bristle brush: a stroke is many thin bristle lines side by side, each with its own
tone, its own start and end, a wandering path and the odd dry gap, so the stroke's edges
and ends fray the way a loaded brush dragged over paper does."""

import math


def bezier(p0, p1, p2):
    """A quadratic Bezier curve as a function of t in 0..1."""

    def at(t):
        u = 1 - t
        return tuple(u * u * a + 2 * u * t * b + t * t * c for a, b, c in zip(p0, p1, p2))

    return at


def arc(center, radius, start, sweep):
    """A circular arc (angles in degrees, clockwise on screen) as a function of t."""

    def at(t):
        a = math.radians(start + sweep * t)
        return (center[0] + radius * math.cos(a), center[1] + radius * math.sin(a))

    return at


def path(curve, steps):
    """Points and unit normals along a curve."""
    points = [curve(i / steps) for i in range(steps + 1)]
    normals = []
    for i in range(steps + 1):
        a, b = points[max(0, i - 1)], points[min(steps, i + 1)]
        dx, dy = b[0] - a[0], b[1] - a[1]
        n = math.hypot(dx, dy) or 1.0
        normals.append((-dy / n, dx / n))
    return points, normals


def wave(rng, amplitude, frequencies):
    """A smooth random function of t in 0..1: a few sines with random phases."""
    terms = [(amplitude * rng.uniform(0.5, 1.0), f, rng.uniform(0, math.tau)) for f in frequencies]
    return lambda t: sum(a * math.sin(t * f + p) for a, f, p in terms)


def pressure(rng):
    """Stroke width along the stroke: a firm press, a wobble, a lift where the paint runs out."""
    wobble = wave(rng, 0.08, (6, 15))

    def width(t):
        press = min(1.0, 0.8 + t * 6) * min(1.0, 0.5 + (1 - t) * 3.5)
        return press * (1 + wobble(t))

    return width


class Bristle:
    def __init__(self, rng, offset, width):
        edge = abs(offset)
        self.offset = offset
        self.thick = width / 20 * rng.uniform(1.6, 3.4)
        self.start = rng.uniform(0, 0.03 + 0.06 * edge)
        self.end = 1 - rng.uniform(0, 0.05 + 0.25 * edge**1.5)
        self.drift = wave(rng, 0.03 + 0.10 * edge**2, (9, 23, 41))
        self.splay = rng.uniform(-0.5, 0.5)
        self.gaps = []
        for _ in range(rng.choice((0, 0, 1, 1, 2)) if edge > 0.55 else 0):
            at = rng.uniform(0.15, 0.95)
            self.gaps.append((at, at + rng.uniform(0.02, 0.09)))

    def inked(self, t):
        return self.start <= t <= self.end and not any(a <= t <= b for a, b in self.gaps)

    def reach(self, t, half_width):
        # Near the end the bristles part company and fan out.
        fan = max(0.0, t - 0.8) * 5 * self.splay
        return (self.offset + self.drift(t) + fan * 0.35) * half_width


def stroke(draw, rng, curve, width, tones, bristles=34, scale=1.0, steps=160):
    """Draws one stroke in `draw` (an RGBA ImageDraw) at `scale` pixels per unit.

    `tones(offset, rng)` gives the colour of a bristle at offset -1 (one edge) .. 1 (other).
    """
    points, normals = path(curve, steps)
    width_at = pressure(rng)
    brush = [Bristle(rng, -1 + 2 * k / (bristles - 1), width) for k in range(bristles)]
    # Dark edge bristles first, lighter middle ones over them.
    brush.sort(key=lambda b: -abs(b.offset) + rng.uniform(-0.3, 0.3))
    for b in brush:
        color = tones(b.offset, rng)
        line = []
        for i in range(steps + 1):
            t = i / steps
            if not b.inked(t):
                _flush(draw, line, color, b.thick * scale)
                line = []
                continue
            reach = b.reach(t, width / 2 * width_at(t))
            line.append(
                (
                    (points[i][0] + normals[i][0] * reach) * scale,
                    (points[i][1] + normals[i][1] * reach) * scale,
                )
            )
        _flush(draw, line, color, b.thick * scale)


def _flush(draw, line, color, width):
    if len(line) < 2:
        return
    w = max(1, round(width))
    draw.line(line, fill=color, width=w, joint="curve")
    r = w / 2
    for x, y in (line[0], line[-1]):
        draw.ellipse([x - r, y - r, x + r, y + r], fill=color)
