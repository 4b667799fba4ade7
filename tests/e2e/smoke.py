"""An installed game, played once as a player would, in an X session of trimorra_testing.sessions
under openbox: the board opens, its window's class is the one the desktop entry names (the
way a desktop without the program's app id ties an X11 window to its entry), a click on b2
puts the X there and the computer answers with an O, and the quit button ends the game with
status 0. The package's autopkgtest
(debian/tests/smoke) runs it on the installed package; it needs only the program, the
session's tools (Xvfb, openbox, xdotool, x11-utils, dbus-daemon) and Pillow, no build.

    smoke.py [PROGRAM]    (default /usr/games/trimorra)
"""

import glob
import os
import subprocess
import sys
import unittest

from PIL import ImageGrab

from trimorra_testing.board_reading import BoardPictures
from trimorra_testing.game_windows import CELLS, QUIT_BUTTON, cell_centre

from trimorra_testing.processes import wait_until
from trimorra_testing.sessions import XSession

SOURCE_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
ASSETS = os.path.join(SOURCE_DIR, "assets")
(DESKTOP_ENTRY,) = glob.glob(os.path.join(SOURCE_DIR, "data", "*.desktop"))
MOVE = "b2"
TITLE = "Trimorra"


class InstalledGameTest(unittest.TestCase):
    def setUp(self):
        self.session = XSession(wm="openbox")
        self.addCleanup(self.session.stop)
        self.game = self.session.spawn([PROGRAM], log_name="game")

    def x(self, *argv):
        """The output of an X client run in the session; "" when it fails."""
        done = subprocess.run(
            argv, env=self.session.environment(), capture_output=True, text=True, timeout=30
        )
        return done.stdout if done.returncode == 0 else ""

    def board_window(self):
        """The game's viewable window of the board's exact title, once it is there."""

        def found():
            self.assertIsNone(self.game.poll(), self.session.log("game"))
            ids = self.x(
                "xdotool",
                "search",
                "--onlyvisible",
                "--pid",
                str(self.game.pid),
                "--name",
                f"^{TITLE}$",
            )
            return ids.split()[0] if ids else None

        # A first start on a fresh machine may have caches to fill (fonts, say).
        return wait_until(found, f'window "{TITLE}"', 90)

    def client_area(self, window):
        info = self.x("xwininfo", "-id", window)
        fields = dict(line.strip().split(": ", 1) for line in info.splitlines() if ": " in line)
        x, y = int(fields["Absolute upper-left X"]), int(fields["Absolute upper-left Y"])
        return (x, y, x + int(fields["Width"]), y + int(fields["Height"]))

    def board(self, window):
        shot = ImageGrab.grab(self.client_area(window), xdisplay=self.session.display)
        return BoardPictures(ASSETS).read(shot.convert("RGB"))[0]

    def click(self, window, point):
        self.x("xdotool", "mousemove", "--window", window, *map(str, point), "click", "1")

    def window_class(self, window):
        """The class half of WM_CLASS: WM_CLASS(STRING) = "instance", "class"."""
        return self.x("xprop", "-id", window, "WM_CLASS").rsplit('"', 2)[-2]

    def test_board_opens_a_move_plays_and_quit_ends_the_game(self):
        window = self.board_window()
        with open(DESKTOP_ENTRY) as f:
            self.assertIn(f"\nStartupWMClass={self.window_class(window)}\n", f.read())
        self.assertEqual(self.board(window), ".../.../...")
        self.click(window, cell_centre(MOVE))

        def answered():
            board = self.board(window)
            return (
                board if board.replace("/", "")[CELLS.index(MOVE)] == "X" and "O" in board else None
            )

        played = wait_until(answered, f"the X on {MOVE} and the computer's O")
        self.assertEqual((played.count("X"), played.count("O")), (1, 1), played)
        print(f"after the click on {MOVE} the board reads {played}")
        self.click(window, QUIT_BUTTON)
        self.assertEqual(self.game.wait(timeout=30), 0, self.session.log("game"))


if __name__ == "__main__":
    PROGRAM = sys.argv.pop(1) if len(sys.argv) > 1 else "/usr/games/trimorra"
    # The report goes to stdout: autopkgtest takes anything on stderr for a failure.
    unittest.main(testRunner=unittest.TextTestRunner(stream=sys.stdout, verbosity=2))
