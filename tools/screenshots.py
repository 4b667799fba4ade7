"""Screenshots of the real game for the README: the board, a game in play, the ending box over
the board, the information and the help windows, each at scale 1 and 2, made in the project's
X session (trimorra_testing.sessions, openbox) and written as PNG into docs/screenshots/.

Running it again gives the same bytes, because everything the pictures depend on is its own:
the fonts are the faces of fonts-dejavu-core alone, through a fontconfig file of the tool's;
Qt's style is Fusion, the locale C.UTF-8, openbox's theme and title fonts are fixed; and the
game is played along moves whose pictures do not depend on the clock (GAME below).

    tools/screenshots [BUILD_DIR] [--out FOLDER]

BUILD_DIR (build/dev) holds the game (ui/trimorra) and the X probe of the end-to-end tests
(tests/e2e/x_probe); `make screenshots` builds both first. FOLDER defaults to docs/screenshots.
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile
import time

from PIL import ImageChops

from trimorra_testing import game_session
from trimorra_testing.game_windows import (
    HELP,
    INFORMATION,
    PICTURE_SIZE,
    X_SHIFT,
    cell_centre,
    cell_origin,
)
from trimorra_testing.game_session import MAIN_TITLE
from trimorra_testing.processes import wait_until

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
# The screen at each scale: every window fits, and its bottom-right corner, where the pointer
# waits between clicks, lies outside them all.
SCREENS = {1: (1280, 1024), 2: (1600, 1200)}
FONT_PACKAGE = "fonts-dejavu-core"
# The computer's first answer to a1 is a draw among a2, b2 and b1: the game is started again,
# in a new second of the clock that seeds the draw, until it is b2. From there every answer is
# forced: a2 is blocked at a3 and c1 at b1; after b3 the corner answer finds a2, b2 and b1 all
# taken and puts its O on the first free cell of its fallback order, c2; c3 fills the board and
# the game is drawn. Each move: the player's cell and the computer's answer.
OPENING = ("a1", "b2")
GAME = (("a2", "a3"), ("c1", "b1"))
TO_THE_END = (("b3", "c2"), ("c3", None))
ATTEMPTS = 30  # games started to meet b2; each has a chance of one half
OPENBOX_THEME = """<theme>
  <name>Clearlooks</name>
  <titleLayout>NLIMC</titleLayout>
  <keepBorder>yes</keepBorder>
  <animateIconify>no</animateIconify>
  <font place="ActiveWindow"><name>DejaVu Sans</name><size>8</size><weight>Bold</weight>
    <slant>Normal</slant></font>
  <font place="InactiveWindow"><name>DejaVu Sans</name><size>8</size><weight>Bold</weight>
    <slant>Normal</slant></font>
</theme>"""


def font_config(folder):
    """A fontconfig file that knows the faces of FONT_PACKAGE and nothing else, maps every
    family asked for onto them, and renders them one fixed way; returns its path."""
    listed = subprocess.run(
        ["dpkg-query", "-L", FONT_PACKAGE], capture_output=True, text=True, check=True
    ).stdout.split()
    faces = os.path.join(folder, "fonts")
    os.makedirs(faces)
    for path in sorted(p for p in listed if p.endswith(".ttf")):
        os.symlink(path, os.path.join(faces, os.path.basename(path)))
    path = os.path.join(folder, "fonts.conf")
    with open(path, "w") as f:
        f.write(
            f"""<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>{faces}</dir>
  <cachedir>{folder}/fontconfig-cache</cachedir>
  <alias binding="same">
    <family>sans-serif</family><prefer><family>DejaVu Sans</family></prefer>
  </alias>
  <alias binding="same">
    <family>serif</family><prefer><family>DejaVu Serif</family></prefer>
  </alias>
  <alias binding="same">
    <family>monospace</family><prefer><family>DejaVu Sans Mono</family></prefer>
  </alias>
  <match target="pattern">
    <edit name="family" mode="append_last"><string>DejaVu Sans</string></edit>
  </match>
  <match target="font">
    <edit name="antialias" mode="assign"><bool>true</bool></edit>
    <edit name="hinting" mode="assign"><bool>true</bool></edit>
    <edit name="hintstyle" mode="assign"><const>hintslight</const></edit>
    <edit name="rgba" mode="assign"><const>none</const></edit>
    <edit name="lcdfilter" mode="assign"><const>lcddefault</const></edit>
    <edit name="embeddedbitmap" mode="assign"><bool>false</bool></edit>
  </match>
</fontconfig>
"""
        )
    return path


class ShotSession(game_session.GameSession):
    """The end-to-end tests' session, with openbox's theme and fonts set before it starts."""

    def __init__(self, screen):
        self.screen = screen
        with open("/etc/xdg/openbox/rc.xml") as f:
            rc = re.sub(r"<theme>.*?</theme>", OPENBOX_THEME, f.read(), count=1, flags=re.S)
        super().__init__(screen=f"{screen[0]}x{screen[1]}", files={"config/openbox/rc.xml": rc})

    def press(self, window, x, y):
        """A click as a player makes it; then the pointer rests off every window, where it
        leaves no hover and calls up no tooltip."""
        self.click(window, x, y)
        self.run("xdotool", "mousemove", str(self.screen[0] - 1), str(self.screen[1] - 1))

    def settled(self, window):
        """The window's client area once two grabs in a row are the same."""
        shots = [self.grab(window)]

        def same_twice():
            shots.append(self.grab(window))
            return shots[-1].tobytes() == shots[-2].tobytes()

        wait_until(same_twice, f'"{window.name}" to stand still')
        return shots[-1]


def cell_box(cell, scale):
    x, y = cell_origin(cell)
    width, height = PICTURE_SIZE
    return tuple(scale * v for v in (x, y, x + X_SHIFT + width, y + height))


def marked(session, main, empty, scale):
    """The cells whose pictures differ from the empty board's."""
    shot = session.grab(main)
    return {
        cell
        for cell in (r + c for r in "abc" for c in "123")
        if ImageChops.difference(
            shot.crop(cell_box(cell, scale)), empty.crop(cell_box(cell, scale))
        ).getbbox()
    }


class Shooter:
    def __init__(self, session, scale, env):
        self.session, self.scale, self.env = session, scale, env

    def start(self):
        game = self.session.launch_game(**self.env)
        main = game.window(MAIN_TITLE, deadline=3 * game_session.DEADLINE)
        self.session.run("xdotool", "mousemove", *map(str, (v - 1 for v in self.session.screen)))
        return game, main, self.session.settled(main)

    def play(self, main, empty, cell, expected):
        """Plays `cell` and waits until the board shows exactly the cells of `expected`."""
        self.session.press(main, *(self.scale * v for v in cell_centre(cell)))
        wait_until(
            lambda: marked(self.session, main, empty, self.scale) == expected,
            f"the board to show {sorted(expected)}",
        )

    def windows(self):
        """The board, the information window and the help window, from one game."""
        game, main, empty = self.start()
        shots = {"board": empty}
        for name, secondary in (("infos", INFORMATION), ("help", HELP)):
            self.session.press(main, *(self.scale * v for v in secondary.button))
            window = game.window(secondary.title)
            wait_until(
                lambda: int(self.session.run(game_session.Tools.probe, "active")) == window.id,
                f'"{secondary.title}" to take the focus',
            )
            # The focused text box shows its caret, steady: a read-only box does not blink it.
            shots[name] = self.session.settled(window)
            self.session.press(window, *(self.scale * v for v in secondary.ok))
            wait_until(lambda: not game.windows(secondary.title), f'"{secondary.title}" hidden')
        game.process.kill()
        game.process.wait()
        return shots

    def opening(self):
        """A game whose computer answered a1 with b2, and its empty board."""
        for _ in range(ATTEMPTS):
            game, main, empty = self.start()
            played_at = int(time.time())
            self.session.press(main, *(self.scale * v for v in cell_centre(OPENING[0])))
            answered = wait_until(
                lambda: (lambda m: m if len(m) == 2 else None)(
                    marked(self.session, main, empty, self.scale)
                ),
                "the computer's answer",
            )
            if answered == set(OPENING):
                return game, main, empty
            game.process.kill()
            game.process.wait()
            wait_until(lambda: time.time() >= played_at + 1, "a new second of the clock")
        raise RuntimeError(f"the computer never answered {OPENING[0]} with {OPENING[1]}")

    def game(self):
        """A game in play, and its ending box over the full board."""
        game, main, empty = self.opening()
        shown = set(OPENING)
        for cell, answer in GAME:
            shown |= {cell, answer}
            self.play(main, empty, cell, shown)
        shots = {"game": self.session.settled(main)}
        for cell, answer in TO_THE_END:
            shown |= {cell} | ({answer} if answer else set())
            if answer:
                self.play(main, empty, cell, shown)
            else:
                self.session.press(main, *(self.scale * v for v in cell_centre(cell)))
        box = wait_until(
            lambda: next((w for w in game.windows(MAIN_TITLE) if w.id != main.id), None),
            "the ending box",
        )
        wait_until(
            lambda: int(self.session.run(game_session.Tools.probe, "active")) == box.id,
            "the ending box to take the focus",
        )
        wait_until(
            lambda: marked(self.session, main, empty, self.scale) == shown,
            "the full board behind the box",
        )
        shots["ending"] = self.session.settled(main)
        game.process.kill()
        game.process.wait()
        return shots


def main():
    parser = argparse.ArgumentParser(
        prog="screenshots",
        description=__doc__.split("\n\n")[0],
        formatter_class=argparse.RawDescriptionHelpFormatter,
    )
    parser.add_argument("build_dir", nargs="?", default=os.path.join(ROOT, "build", "dev"))
    parser.add_argument("--out", default=os.path.join(ROOT, "docs", "screenshots"))
    args = parser.parse_args()
    game_session.Tools.game = os.path.join(args.build_dir, "ui", "trimorra")
    game_session.Tools.probe = os.path.join(args.build_dir, "tests", "e2e", "x_probe")
    for program in (game_session.Tools.game, game_session.Tools.probe):
        if not os.access(program, os.X_OK):
            sys.exit(f"screenshots: no {program}; build the targets trimorra and x_probe")
    os.makedirs(args.out, exist_ok=True)
    with tempfile.TemporaryDirectory(prefix="trimorra-shots-") as folder:
        os.environ["FONTCONFIG_FILE"] = font_config(folder)
        for scale, screen in SCREENS.items():
            env = {
                "QT_SCALE_FACTOR": str(scale),
                "QT_STYLE_OVERRIDE": "Fusion",
                "FONTCONFIG_FILE": os.environ["FONTCONFIG_FILE"],
                "LC_ALL": "C.UTF-8",
                "LANG": "C.UTF-8",
                "LANGUAGE": "",
            }
            with ShotSession(screen) as session:
                shooter = Shooter(session, scale, env)
                shots = {**shooter.windows(), **shooter.game()}
            for name, picture in shots.items():
                path = os.path.join(args.out, name + ("" if scale == 1 else "@2x") + ".png")
                picture.save(path, optimize=True)
                print(f"screenshots: {os.path.relpath(path)} {picture.size[0]}x{picture.size[1]}")


if __name__ == "__main__":
    main()
