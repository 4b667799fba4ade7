"""The game natively on Wayland (QT_QPA_PLATFORM=wayland, as a user may ask) under
kwin_wayland and gnome-shell, which place the windows themselves: the ending's box centred on
the board over several endings, no window offered a maximise or a resize that would do nothing
useful with its fixed size, and (under the shell, which can be asked to minimise one) a
minimised window brought back in front by its button.

No X client sees a native window, nor reaches it with input: the game is driven through its
buttons' and cells' AT-SPI actions, and the compositor tells where its windows stand: KWin
by a script, the shell by the tests' extension."""

import os
import unittest

from gi.repository import GLib

from trimorra_testing import atspi, game_session
from endings import press_until_announced
from trimorra_testing.game_session import (
    GAME_TITLES,
    MAIN_TITLE,
    GameSession,
    Tools,
    centre,
    measured,
)
from trimorra_testing.processes import wait_until
from gnome_windows import GnomeWindows
from kwin_windows import KWinWindows

ENDINGS = 3  # each with its box
# The compositor centres the box itself, with a rounding of its own: KWin on frames whose
# centres may differ by half a pixel, (1.5, 0.5) for a box 198 px wide on the board's 327;
# mutter, which centres a modal dialog on its parent, half of Qt's own title bar (30 px) lower,
# (2.5, 16.5). Placed by any other rule, the box stands 150 px and more off.
CENTRED = {"kwin_wayland": (2, 2), "gnome-shell": (3, 17)}
SETTLED = 3  # s for the compositor to move a box it has placed
MOVED_TO = (120, 90)  # where the player puts the board's frame
WINDOWS = {"kwin_wayland": KWinWindows, "gnome-shell": GnomeWindows}  # who tells the places


class NativeWaylandTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.session = GameSession()
        os.environ.update(
            DBUS_SESSION_BUS_ADDRESS=cls.session.bus_address, DISPLAY=cls.session.display
        )
        atspi.switch_accessibility_on()
        cls.client = atspi.Client()
        cls.compositor = WINDOWS[Tools.wm](cls.session)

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
            lambda: (found := self.compositor(self.game.pid)) and len(found) == count and found,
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
        # KWin opens the board centred on the screen, as it would a box of its own, and so may
        # the shell: the player moves the board first. A move asked before the compositor has
        # placed the window may be lost: it is asked again.
        def board_moved():
            self.compositor.move(self.game.pid, MAIN_TITLE, *MOVED_TO)
            return (self.windows(1)[0].x, self.windows(1)[0].y) == MOVED_TO

        wait_until(board_moved, "the board moved")
        for _ in range(ENDINGS):
            box = self.play_until_announced()
            offset, shown, board = self.box_placed()
            measured("box frame centre minus board frame centre", offset, "native")
            measured("box caption", repr(shown.caption), "native")
            self.assertLessEqual(abs(offset[0]), CENTRED[Tools.wm][0], (shown, board))
            self.assertLessEqual(abs(offset[1]), CENTRED[Tools.wm][1], (shown, board))
            self.client.press(wait_until(lambda: self.client.button(box, "OK"), "its OK"))
            wait_until(lambda: not self.box_up(), "the box gone")

    def box_placed(self):
        """The box's frame centre less the board's, with both windows, once the box is centred
        or SETTLED seconds have gone by. The shell lists the box where its first frame puts it
        and moves it to the board's centre once it knows it as the board's modal dialog, which
        a program can tell it only after that frame."""
        placed = []

        def centred():
            board, shown = sorted(self.windows(2), key=lambda w: -w.height)
            offset = (centre(shown)[0] - centre(board)[0], centre(shown)[1] - centre(board)[1])
            placed[:] = [offset, shown, board]
            return all(abs(o) <= bound for o, bound in zip(offset, CENTRED[Tools.wm]))

        try:
            wait_until(centred, "the box centred", deadline=SETTLED)
        except AssertionError:
            pass  # the offset tells how far off it stayed
        return placed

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

    def test_a_minimised_window_comes_back_in_front_by_its_button(self):
        if not hasattr(self.compositor, "minimize"):
            self.skipTest(f"nothing minimises a window under {Tools.wm} here")
        # The compositor tells a program nothing of a window it minimised: the button asks
        # for the window back whatever its state.
        for button, caption in (("Infos", GAME_TITLES[1]), ("Aide", GAME_TITLES[2])):
            self.client.press(self.client.button(self.frame, button))
            self.windowed(caption, lambda w: not w.minimized, "shown")
            self.compositor.minimize(self.game.pid, caption)
            self.windowed(caption, lambda w: w.minimized, "minimised")
            self.client.press(self.client.button(self.frame, button))
            self.windowed(caption, lambda w: not w.minimized, "back")
            front = wait_until(lambda: self.compositor(self.game.pid)[-1], "the window in front")
            measured(f"{caption} back by its button, in front", front.caption == caption, "native")
            self.assertEqual(front.caption, caption)

    def windowed(self, caption, holds, what):
        """Waits until the game's window of that caption is listed and `holds` for it."""
        return wait_until(
            lambda: next(
                (w for w in self.compositor(self.game.pid) if w.caption == caption and holds(w)),
                None,
            ),
            f"{caption} {what}",
        )


if __name__ == "__main__":
    game_session.main()
