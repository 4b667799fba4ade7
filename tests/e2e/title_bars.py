"""The caption in a window's title bar as the window manager draws it: whole, or cut short
("T…a") where the manager's icon and buttons leave it too little room.

The manager's font, theme and buttons are its own, so the caption's picture is taken from the
manager itself: two wide windows of another program, one with the caption as its title and one
with a dot, both in front and with the focus as the window looked at has it; where their title
bars differ is the caption as drawn whole. The window looked at shows its caption whole when
that picture stands somewhere in its title bar."""

import time
import unicodedata

from PIL import ImageChops

WIDE = (600, 60)  # the client size of the windows that show the caption whole
SETTLE = 0.5  # seconds for a newly focused window's title bar to be drawn as focused
INK = 48  # a channel that differs more than this between the two title bars is the caption's
MATCH = 12  # the mean difference per channel under which two pictures are one


def title_bar(session, window):
    """The window's title bar on the screen, with its frame's sides, as a picture."""
    left, right, top, _ = (int(e) for e in session.frame_extents(window))
    screen = session.grab_screen()
    return screen.crop((window.x - left, window.y - top, window.x + window.width + right, window.y))


def visible_name(session, window):
    """The title as the manager shows it: its _NET_WM_VISIBLE_NAME where it changes the
    program's (kwin numbers windows of one caption), else the window's name."""
    text = session.run("xprop", "-id", str(window.id), "_NET_WM_VISIBLE_NAME")
    name = text.split("=", 1)[1].strip().strip('"') if "=" in text else window.name
    # kwin ends a number with a left-to-right mark, which draws nothing.
    return "".join(c for c in name if unicodedata.category(c) != "Cf")


def focused_title_bar(session, title):
    """The title bar of a wide window of another program with that title, focused."""
    process = session.spawn(
        ["xmessage", "-title", title, "-geometry", "{}x{}+0+300".format(*WIDE), " "],
        log_name="xmessage",
    )
    try:
        window = session.wait_for_window(title, lambda w: w.width == WIDE[0])
        session.focus(window)
        time.sleep(SETTLE)
        return title_bar(session, window)
    finally:
        session.end(process)


def drawn_caption(session, title):
    """The caption as the manager draws it whole, cut out of a wide window's title bar."""
    with_title = focused_title_bar(session, title)
    with_dot = focused_title_bar(session, ".")
    ink = ImageChops.difference(with_title, with_dot).convert("L").point(lambda v: v > INK and 255)
    box = ink.getbbox()
    return with_title.crop(box) if box else None


def shows(picture, part):
    """Whether `part` stands somewhere in `picture`, pixel for pixel within MATCH."""
    width, height = part.size
    for top in range(picture.height - height + 1):
        for left in range(picture.width - width + 1):
            window = picture.crop((left, top, left + width, top + height))
            difference = ImageChops.difference(window, part).convert("L")
            if sum(difference.getdata()) / (width * height) < MATCH:
                return True
    return False
