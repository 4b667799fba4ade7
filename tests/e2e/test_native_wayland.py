"""The game natively on Wayland (QT_QPA_PLATFORM=wayland, as a user may ask) under
kwin_wayland, which places the windows itself: the ending's box centred on the board over
several endings, and no window offered a maximise, a resize or (the board aside) a minimise
that would do nothing useful with its fixed size.

No X client sees a native window, nor reaches it with input: the game is driven through its
buttons' and cells' AT-SPI actions, and KWin tells where its windows stand."""

import os
import unittest

from gi.repository import GLib

from trimorra_testing import atspi, game_session
from endings import press_until_announced
from trimorra_testing.game_session import MAIN_TITLE, GameSession, Tools, centre, measured
from trimorra_testing.processes import wait_until
from kwin_windows import KWinWindows

ENDINGS = 3  # each with its box
# The compositor centres the box itself, on frames whose centres may differ by half a pixel,
# with a rounding of its own: (1.5, 0.5) for a box 198 px wide on the board's 327.
CENTRED = 2
MOVED_TO = (120, 90)  # where the player puts the board's frame


class NativeWaylandTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.session = GameSession()
        os.environ.update(
            DBUS_SESSION_BUS_ADDRESS=cls.session.bus_address, DISPLAY=cls.session.display
        )
        atspi.switch_accessibility_on()
        cls.client = atspi.Client()
        cls.kwin = KWinWindows(cls.session)

    @classmethod
    def tearDownClass(cls):
        cls.session.stop()

    def setUp(self):
        env = self.session.wayland_environment()
        self.game = self.session.spawn([Tools.game], env=env, log_name="game-native")
        self.addCleanup(self.session.end, self.game)
        self.client.find_application(self.game.pid)
        self.frame = wait_until(
            lambda: self.client.window([self.client.Atspi.Role.FRAME], MAIN_TITLE),
            "the board's frame",
        )

    def windows(self, count):
        return wait_until(
            lambda: (found := self.kwin(self.game.pid)) and len(found) == count and found,
            f"{count} windows of the game",
        )

    def box_up(self):
        roles = [self.client.Atspi.Role.DIALOG, self.client.Atspi.Role.ALERT]
        try:
            return self.client.window(roles, MAIN_TITLE)
        except GLib.Error:
            return None  # a box read as it goes

    def play_until_announced(self):
        press_until_announced(self.client, self.frame, self.box_up)
        return wait_until(self.box_up, "the box")

    def test_the_ending_box_opens_centred_on_the_board(self):
        # KWin opens the board centred on the screen, as it would a box of its own: the player
        # moves the board first.
        self.kwin.move(self.game.pid, MAIN_TITLE, *MOVED_TO)
        wait_until(
            lambda: (self.windows(1)[0].x, self.windows(1)[0].y) == MOVED_TO, "the board moved"
        )
        for _ in range(ENDINGS):
            box = self.play_until_announced()
            board, shown = sorted(self.windows(2), key=lambda w: -w.height)
            offset = (centre(shown)[0] - centre(board)[0], centre(shown)[1] - centre(board)[1])
            measured("box frame centre minus board frame centre", offset, "native")
            measured("box caption", repr(shown.caption), "native")
            self.assertLessEqual(abs(offset[0]), CENTRED, (shown, board))
            self.assertLessEqual(abs(offset[1]), CENTRED, (shown, board))
            self.client.press(wait_until(lambda: self.client.button(box, "OK"), "its OK"))
            wait_until(lambda: not self.box_up(), "the box gone")

    def test_no_window_is_offered_maximising_or_resizing(self):
        for button in ("Infos", "Aide"):
            self.client.press(self.client.button(self.frame, button))
        for window in self.windows(3):
            measured(
                f"{window.caption} maximise, minimise, resize offered",
                (window.maximizable, window.minimizable, window.resizeable),
                "native",
            )
            self.assertFalse(window.maximizable, window)
            self.assertFalse(window.resizeable, window)


if __name__ == "__main__":
    game_session.main()
