"""The monkey's hands: random input on the game's windows, drawn from one seeded generator.

Each action returns how many input events it sent and whether it was a single one, since a
dismissed announcement is checked only after a single event (a second click of a burst may
rightly open the next game).
"""

from dataclasses import dataclass

from trimorra_testing.game_windows import CELLS, QUIT_BUTTON, SECONDARIES, cell_centre

SCREEN = (1024, 768)
AROUND = 30  # px around a client area that clicks may also land on
TITLE_BAR = 24  # px above a client area that the window manager's frame takes
# The frame's title bar carries the window manager's menu at its left and its buttons at its
# right; clicks there would drive the window manager, not the game.
TITLE_BAR_KEEP_OUT = (30, 80)
OK_FROM_BOTTOM_RIGHT = (45, 22)  # the announcement's one button, from its client corner
DOUBLE_CLICK_GAPS_MS = (40, 150, 350)
KEYS = ("space", "Return", "Escape", "Tab", "alt+F4")
KEY_WEIGHTS = (3, 3, 3, 3, 1)  # alt+F4 ends the game when the board has the focus


@dataclass
class Sent:
    what: str
    events: int

    @property
    def single(self):
        return self.events == 1


def ok_of(box):
    return (
        box.x + box.width - OK_FROM_BOTTOM_RIGHT[0],
        box.y + box.height - OK_FROM_BOTTOM_RIGHT[1],
    )


class Hands:
    def __init__(self, session, rng):
        self.session = session
        self.rng = rng

    def xdotool(self, *argv):
        self.session.run("xdotool", *map(str, argv))

    def point_around(self, window):
        """A screen point on the client area or within AROUND px of it, off the frame's
        menu and buttons."""
        rng = self.rng
        while True:
            x = rng.randint(window.x - AROUND, window.x + window.width + AROUND)
            y = rng.randint(window.y - AROUND, window.y + window.height + AROUND)
            on_title = window.y - TITLE_BAR <= y < window.y
            if on_title and not (
                window.x + TITLE_BAR_KEEP_OUT[0]
                <= x
                <= window.x + window.width - TITLE_BAR_KEEP_OUT[1]
            ):
                continue
            return min(max(x, 0), SCREEN[0] - 1), min(max(y, 0), SCREEN[1] - 1)

    def click_around(self, windows):
        window = self.rng.choice(windows)
        x, y = self.point_around(window)
        inside = (
            window.x <= x < window.x + window.width and window.y <= y < window.y + window.height
        )
        # The right button only inside, where it reaches the game rather than the desktop's menu.
        button = 3 if inside and self.rng.random() < 0.2 else 1
        self.xdotool("mousemove", x, y, "click", button)
        return Sent(f"click {button} at {x},{y} near {window.name!r}", 1)

    def click_cell(self, main):
        cell = self.rng.choice(CELLS)
        x, y = cell_centre(cell)
        x, y = x + self.rng.randint(-30, 30), y + self.rng.randint(-30, 30)
        self.session.click(main, x, y)
        return Sent(f"click near {cell} at {x},{y}", 1)

    def double_click(self, x, y, what):
        gap = self.rng.choice(DOUBLE_CLICK_GAPS_MS)
        self.xdotool("mousemove", x, y, "click", "--repeat", 2, "--delay", gap, 1)
        return Sent(f"double click {gap} ms on {what} at {x},{y}", 2)

    def burst(self, windows):
        chain = []
        count = self.rng.randint(3, 8)
        for _ in range(count):
            x, y = self.point_around(self.rng.choice(windows))
            chain += ["mousemove", x, y, "click", 1, "sleep", self.rng.randint(0, 100) / 1000]
        self.xdotool(*chain)
        return Sent(f"burst of {count} clicks", count)

    def key(self, windows):
        if windows and self.rng.random() < 0.5:
            target = self.rng.choice(windows)
            self.xdotool("windowactivate", target.id)
        key = self.rng.choices(KEYS, KEY_WEIGHTS)[0]
        self.xdotool("key", "--clearmodifiers", key)
        return Sent(f"key {key}", 1)

    def press_button(self, main, secondary=None):
        button, name = (secondary.button, secondary.name) if secondary else (QUIT_BUTTON, "quit")
        self.session.click(main, *button)
        return Sent(f"{name} button", 1)

    def move(self, window):
        x = self.rng.randint(0, SCREEN[0] - window.width)
        y = self.rng.randint(TITLE_BAR, SCREEN[1] - window.height)
        self.xdotool("windowmove", window.id, x, y)
        return Sent(f"move {window.name!r} to {x},{y}", 1)

    def close(self, window, secondary):
        way = self.rng.choice(("ok", "close box", "alt+F4"))
        if way == "ok":
            self.session.click(window, *secondary.ok)
        elif way == "close box":
            self.session.close(window)
        else:
            self.session.bring_to_front(window)
            self.xdotool("key", "--clearmodifiers", "alt+F4")
        return Sent(f"close {secondary.name} by {way}", 1)


def secondary_named(title):
    return next(s for s in SECONDARIES if s.title == title)
