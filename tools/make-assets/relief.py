"""Shading for the icons: gradients through masks, extruded sides, outlines, gloss."""

from PIL import Image, ImageChops, ImageDraw, ImageFilter

import canvas


class Sheet:
    """A square master in design units (32 to the side), drawn at `scale` pixels per unit."""

    UNITS = 32

    def __init__(self, scale):
        self.scale = scale
        self.size = (self.UNITS * scale, self.UNITS * scale)
        self.image = canvas.clear(self.size)

    def u(self, *values):
        return [v * self.scale for v in values]

    def mask(self, draw_fn):
        """A mask from a function that draws white shapes with (ImageDraw, u)."""
        m = canvas.blank_mask(self.size)
        draw_fn(ImageDraw.Draw(m), self.u)
        return m

    def fill(self, mask, color):
        canvas.paint(self.image, color, mask)

    def gradient(self, mask, stops, start, end):
        ramp = canvas.linear(self.size, tuple(self.u(*start)), tuple(self.u(*end)))
        canvas.paint_image(self.image, canvas.colormap(ramp, stops), mask)

    def sphere(self, mask, stops, light, radius):
        shade = canvas.radial(self.size, tuple(self.u(*light)), radius * self.scale)
        canvas.paint_image(self.image, canvas.colormap(shade, stops), mask)

    def outline(self, mask, width, color):
        self.fill(canvas.grow(mask, width * self.scale), color)

    def extrude(self, mask, depth, near, far, steps=12):
        """The sides of a solid pushed back by depth (dx, dy), darker towards the back."""
        dx, dy = depth
        for i in reversed(range(1, steps + 1)):
            f = i / steps
            color = tuple(round(n + (fa - n) * f) for n, fa in zip(near, far))
            self.fill(canvas.shift(mask, dx * f * self.scale, dy * f * self.scale), color)

    def extruded_union(self, mask, depth, steps=12):
        out = mask
        for i in range(1, steps + 1):
            f = i / steps
            out = ImageChops.lighter(
                out, canvas.shift(mask, depth[0] * f * self.scale, depth[1] * f * self.scale)
            )
        return out

    def gloss(self, clip, box, strength, blur=0.8):
        """A soft light reflection, kept inside `clip`."""
        spot = canvas.ellipse_mask(self.size, self.u(*box)).filter(
            ImageFilter.GaussianBlur(blur * self.scale)
        )
        spot = ImageChops.multiply(spot, clip).point(lambda v: v * strength // 255)
        self.fill(spot, (255, 255, 255))

    def rotated(self, mask, degrees):
        return mask.rotate(degrees, Image.BICUBIC, center=(self.size[0] / 2, self.size[1] / 2))
