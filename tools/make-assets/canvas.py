"""Supersampled drawing helpers shared by every picture."""

from PIL import Image, ImageChops, ImageDraw, ImageFilter


def clear(size):
    return Image.new("RGBA", size, (0, 0, 0, 0))


def blank_mask(size):
    return Image.new("L", size, 0)


def paint(target, color, mask):
    """Composite a solid colour onto an RGBA target through a coverage mask."""
    solid = Image.new("RGBA", target.size, tuple(color[:3]) + (255,))
    if len(color) == 4 and color[3] < 255:
        mask = mask.point(lambda v, a=color[3]: v * a // 255)
    solid.putalpha(mask)
    target.alpha_composite(solid)


def paint_image(target, image, mask):
    """Composite an RGB(A) image onto the target through a coverage mask."""
    layer = image.convert("RGBA")
    if image.mode == "RGBA":
        mask = ImageChops.multiply(mask, image.getchannel("A"))
    layer.putalpha(mask)
    target.alpha_composite(layer)


def colormap(gray, stops):
    """Maps a grey image through colour stops [(0..1, (r, g, b)), ...] to RGB."""
    luts = ([], [], [])
    for v in range(256):
        t = v / 255
        for (t0, c0), (t1, c1) in zip(stops, stops[1:]):
            if t <= t1 or (t1, c1) == stops[-1]:
                f = 0.0 if t1 == t0 else min(max((t - t0) / (t1 - t0), 0.0), 1.0)
                for ch in range(3):
                    luts[ch].append(round(c0[ch] + (c1[ch] - c0[ch]) * f))
                break
    return Image.merge("RGB", [gray.point(lut) for lut in luts])


def radial(size, center, radius):
    """Grey image: 0 at center rising to 255 at radius and beyond."""
    g = Image.radial_gradient("L")  # 256x256, 0 at the middle, 255 at distance 128
    w, h = size
    scale = radius / 128
    box_w, box_h = max(1, round(256 * scale)), max(1, round(256 * scale))
    g = g.resize((box_w, box_h), Image.BILINEAR)
    out = Image.new("L", size, 255)
    out.paste(g, (round(center[0] - box_w / 2), round(center[1] - box_h / 2)))
    return out


def linear(size, start, end):
    """Grey image running 0..255 from start to end (two points); clamped outside."""
    (x0, y0), (x1, y1) = start, end
    dx, dy = x1 - x0, y1 - y0
    length2 = dx * dx + dy * dy
    # A tiny image evaluated exactly, then enlarged: the ramp is linear, so this is lossless enough.
    small_w, small_h = 64, 64
    sx, sy = size[0] / small_w, size[1] / small_h
    data = bytearray()
    for j in range(small_h):
        for i in range(small_w):
            px, py = (i + 0.5) * sx, (j + 0.5) * sy
            t = ((px - x0) * dx + (py - y0) * dy) / length2
            data.append(round(min(max(t, 0.0), 1.0) * 255))
    return Image.frombytes("L", (small_w, small_h), bytes(data)).resize(size, Image.BILINEAR)


def ellipse_mask(size, box):
    m = blank_mask(size)
    ImageDraw.Draw(m).ellipse(box, fill=255)
    return m


def grow(mask, pixels):
    """Dilates (pixels > 0) or erodes (pixels < 0) a mask by a blurred threshold."""
    if pixels == 0:
        return mask
    soft = mask.filter(ImageFilter.GaussianBlur(abs(pixels)))
    cut = 40 if pixels > 0 else 215
    return soft.point(lambda v: 255 if v > cut else 0)


def shift(mask, dx, dy):
    """Moves a mask without wrapping round its edges."""
    out = Image.new(mask.mode, mask.size, 0)
    out.paste(mask, (round(dx), round(dy)))
    return out


def shrink(image, factor):
    """Box-filters a supersampled master down by an integer factor (alpha-correct)."""
    if image.mode == "RGBA":
        return image.convert("RGBa").reduce(factor).convert("RGBA")
    return image.reduce(factor)
