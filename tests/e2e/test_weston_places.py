"""The secondary windows' places and the ending's box under weston, whose Xwayland is the X
server: weston states no frame extents, takes no place from a window it has shown once and
puts the frame's corner, not the client area, where a window asks to be.

Headless weston has no pointer (Xwayland ends on a pointer move through XTEST there), so the
game is driven as a screen reader drives it: by its buttons' and cells' AT-SPI actions, on
the session's own bus."""

import os
import sys
import time

from trimorra_testing import atspi, game_session
from endings import free_cells, press_until_announced
from trimorra_testing.game_windows import SECONDARIES
from trimorra_testing.game_session import MAIN_TITLE, GameTestCase, centre
from trimorra_testing.processes import wait_until

SHOWINGS = 3
# weston puts its visible frame's corner where a window asks to be: the client area lies its
# border and title bar (6 and 27 px) right of and below the asked place.
WESTON_FRAME = (6, 27)
# Where weston now and then maps a window it has never shown, whatever it asked: the frame's
# child position, its shadow and frame, at the screen's corner. A race inside weston (the same
# that at times leaves the ending's box there), not a place the game asks for.
WESTON_CORNER = (38, 59)
ENDINGS = 5  # endings played, each with its box
SETTLE = 0.3  # seconds a window must stand still to count as placed


class WestonPlacesTest(GameTestCase):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        # The client below and the game meet on the session's bus, with accessibility on as
        # a screen reader turns it on, before the game starts.
        os.environ.update(
            DBUS_SESSION_BUS_ADDRESS=cls.session.bus_address, DISPLAY=cls.session.display
        )
        atspi.switch_accessibility_on()
        cls.client = atspi.Client()

    def setUp(self):
        super().setUp()
        self.client.find_application(self.game.process.pid)
        self.frame = wait_until(
            lambda: self.client.window([self.client.Atspi.Role.FRAME], MAIN_TITLE),
            "the board's frame",
        )

    def placed(self, title):
        """The viewable window of that title once it has stood still for SETTLE."""

        def still():
            first = self.game.window(title)
            time.sleep(SETTLE)
            return first if self.game.window(title) == first else None

        return wait_until(still, f'"{title}" placed')

    def show(self, secondary):
        button = {"about": "Infos", "aide": "Aide"}[secondary.name]
        self.client.press(self.client.button(self.frame, button))
        return self.placed(secondary.title)

    def hide(self, secondary):
        shown = wait_until(
            lambda: self.client.window([self.client.Atspi.Role.FRAME], secondary.title),
            secondary.title,
        )
        self.client.press(wait_until(lambda: self.client.button(shown, "ok"), "its ok"))
        wait_until(lambda: not self.game.windows(secondary.title), "the window hidden")

    def test_each_window_comes_back_at_the_same_place(self):
        for secondary in SECONDARIES:
            with self.subTest(window=secondary.name):
                places = [self.show(secondary).geometry]
                for _ in range(SHOWINGS - 1):
                    self.hide(secondary)
                    places.append(self.show(secondary).geometry)
                print(
                    f"  [weston] {secondary.name} client area, shown {SHOWINGS} times: "
                    f"{places}",
                    file=sys.stderr,
                )
                x, y, width, height = secondary.geometry
                asked = (x + WESTON_FRAME[0], y + WESTON_FRAME[1], width, height)
                self.assertEqual(places[1:], [asked] * (SHOWINGS - 1))
                self.assertIn(places[0], (asked, (*WESTON_CORNER, width, height)))

    def announcement(self):
        return next((w for w in self.game.windows(MAIN_TITLE) if w.id != self.main.id), None)

    def placed_announcement(self):
        def still():
            first = self.announcement()
            time.sleep(SETTLE)
            return first if first and self.announcement() == first else None

        return wait_until(still, "the ending's box placed")

    def play_until_announced(self):
        """Presses the first free cell until the ending's box is up; returns it once placed."""
        press_until_announced(self.client, self.frame, self.announcement)
        return self.placed_announcement()

    def dismiss(self):
        roles = [self.client.Atspi.Role.DIALOG, self.client.Atspi.Role.ALERT]
        box = wait_until(lambda: self.client.window(roles, MAIN_TITLE), "the box")
        self.client.press(wait_until(lambda: self.client.button(box, "OK"), "its OK"))
        wait_until(lambda: not self.announcement(), "the box gone")
        wait_until(lambda: len(free_cells(self.client, self.frame)) == 9, "an empty board")

    # The box names no owner there and is made where it is to stand, and weston maps it there;
    # but now and then (one ending in 50 with ten such tests at once) weston's shell maps the
    # box at the screen's corner, with the same requests from the game: a race inside weston
    # between the X window's first picture and its placing. So each of several endings opens
    # its box centred or at that corner, and most of them centred.
    def test_the_ending_box_opens_centred_on_the_board(self):
        offsets = []
        for _ in range(ENDINGS):
            box = self.play_until_announced()
            main = next(w for w in self.game.windows(MAIN_TITLE) if w.id == self.main.id)
            offsets.append((centre(box)[0] - centre(main)[0], centre(box)[1] - centre(main)[1]))
            print(
                f"  [weston] box client centre minus board client centre: {offsets[-1]}",
                file=sys.stderr,
            )
            if (box.x, box.y) != WESTON_CORNER:
                self.assertLessEqual(abs(offsets[-1][0]), 1, (box.geometry, main.geometry))
                self.assertLessEqual(abs(offsets[-1][1]), 1, (box.geometry, main.geometry))
            self.dismiss()
        centred = [o for o in offsets if max(abs(o[0]), abs(o[1])) <= 1]
        self.assertGreater(len(centred), ENDINGS // 2, offsets)


if __name__ == "__main__":
    game_session.main()
