"""How the game's windows stand beside each other under the window manager that --wm names:
a click on the board brings it in front of the information window, the information window
alone stays off the taskbar, each secondary window comes back where it was hidden, an
ending's box opens centred on the board, and at a scale factor of 2 every window stays on
the screen.

Written once, run under each window manager the test list names."""

import time

from trimorra_testing import game_session
from endings import announcement, play_until_announced
from trimorra_testing.game_session import (
    DRAG_ANSWER,
    MAIN_TITLE,
    GameTestCase,
    Tools,
    centre,
    measured,
)
from trimorra_testing.processes import wait_until
from trimorra_testing.game_windows import INFORMATION, MAIN_GEOMETRY, SECONDARIES

SKIP_TASKBAR = "_NET_WM_STATE_SKIP_TASKBAR"
HIDDEN = "_NET_WM_STATE_HIDDEN"
MINIMISE = "_NET_WM_ACTION_MINIMIZE"
SCREEN = (0, 0, 1024, 768)
# A spot of the board's background outside every cell and outside the information window.
BOARD_BACKGROUND = (4, 4)
# How far the tests drag a window by its title bar.
DRAG = (-60, 40)
# Managers that, on a busy machine, at times place the ending box (or the board) by a rule of
# their own rather than where the program asks: kwin_x11 opened the box 10 px left and 40 px
# up of the board's centre once, and the board at the screen's corner another time, in runs
# where it centred the box exactly when the machine was quieter.
BOX_PLACED_BY_THE_MANAGER = {"kwin_x11"}
ENDINGS = 5  # each with its box
SETTLE = 0.2  # seconds a moved window must stand still to count as put down


class WindowBehaviourTest(GameTestCase):
    def open(self, secondary, scale=1):
        self.session.click(self.main, *(scale * c for c in secondary.button))
        return self.game.window(secondary.title)

    def hide(self, secondary, window, how):
        if how == "ok":
            self.session.click(window, *secondary.ok)
        else:
            self.session.close(window)
        wait_until(lambda: not self.game.windows(secondary.title), "the window hidden")

    def above(self, upper, lower):
        stacking = self.session.stacking()
        return (
            upper.id in stacking
            and lower.id in stacking
            and stacking.index(upper.id) > stacking.index(lower.id)
        )

    def skips_taskbar(self, window):
        return SKIP_TASKBAR in self.session.props(window)["net_wm_state"]

    def assert_skips_taskbar(self, window, expected, when):
        # The window manager rewrites the state as it takes the window on: give it a moment.
        try:
            wait_until(lambda: self.skips_taskbar(window) == expected, "the taskbar state")
        except AssertionError:
            self.fail(
                f'"{window.name}" {when}: {SKIP_TASKBAR} should be '
                f'{"set" if expected else "unset"}: {self.session.props(window)}'
            )

    def test_a_click_on_the_board_brings_it_in_front_of_the_information_window(self):
        information = self.open(INFORMATION)
        wait_until(lambda: self.above(information, self.main), "the information window in front")
        try:
            self.click_board_until_in_front_of(information)
            measured("board in front of Infos after a click", "yes")
        except AssertionError:
            measured("board in front of Infos after a click", "no")
            self.fail(
                f"the information window stays over the board: {self.session.props(information)}"
            )
        self.assertEqual(self.session.props(information)["transient_for"], ["0"])

    def click_board_until_in_front_of(self, window):
        """Clicks the board's background as the player does, without asking the window manager
        to raise it first, until the board lies over `window`. mutter on a busy machine may let
        such a click pass, as it may a drag; the click is given again, until the deadline."""
        wait_until(
            lambda: self.above(self.main, window),
            "the board in front",
            game_session.DEADLINE,
            act=lambda: self.session.click(self.main, *BOARD_BACKGROUND, front=False),
            answer=game_session.DRAG_ANSWER,
        )

    def test_infos_pressed_while_shown_leaves_the_window_where_it_is_in_front(self):
        # The player moves the window, goes back to the board and presses Infos again: the one
        # window comes to the front where the player left it, and stays off the taskbar.
        information = self.open(INFORMATION)
        self.session.drag_by_title(information, *DRAG)
        moved = wait_until(
            lambda: self.settled_away(INFORMATION, INFORMATION.geometry), "the window moved"
        )
        self.click_board_until_in_front_of(moved)
        self.session.click(self.main, *INFORMATION.button, front=False)
        wait_until(lambda: self.above(moved, self.main), "the information window in front")
        after = wait_until(lambda: self.settled_away(INFORMATION, None), "the window settled")
        measured("Infos moved to, after a second press", (moved.geometry, after.geometry))
        self.assertEqual(after.geometry, moved.geometry)
        self.assertEqual(len(self.game.windows(INFORMATION.title)), 1)
        # The manager has taken the request for the state before the one that raised the
        # window; the state has to hold from then on.
        for _ in range(5):
            self.assertTrue(self.skips_taskbar(after), self.session.props(after))
            time.sleep(SETTLE)

    def test_a_window_hidden_behind_a_panel_comes_back_above_it(self):
        self.addCleanup(self.session.stop_panel, *self.session.start_panel(100))
        self.start_game()  # so that the game reads the new work area from its start
        area = self.session.work_area()
        information = self.open(INFORMATION)
        self.session.drag_by_title(information, 0, 250)
        behind = wait_until(
            lambda: self.settled_away(INFORMATION, INFORMATION.geometry), "the window moved"
        )
        self.hide(INFORMATION, behind, "close box")  # its "ok" lies under the panel
        back = self.open(INFORMATION)
        frame = wait_until(lambda: self.session.frame(back), "the frame extents")
        measured("work area; Infos left at; its frame shown again", (area, behind.geometry, frame))
        self.assertLessEqual(frame[1] + frame[3], area[1] + area[3], (area, frame))

    def test_only_the_information_window_stays_off_the_taskbar(self):
        # Checked on the first showing and again after "ok", since a window manager may drop
        # the state of a window that was withdrawn.
        self.assertFalse(self.skips_taskbar(self.main))
        for secondary in SECONDARIES:
            with self.subTest(window=secondary.name):
                window = self.open(secondary)
                time.sleep(SETTLE)  # for the figure below only; the check waits by itself
                measured(
                    f"{secondary.name} _NET_WM_STATE",
                    " ".join(self.session.props(window)["net_wm_state"]) or "-",
                )
                self.assert_skips_taskbar(window, secondary.skips_taskbar, "first shown")
                self.hide(secondary, window, "ok")
                window = self.open(secondary)
                self.assert_skips_taskbar(window, secondary.skips_taskbar, "shown again")

    def test_each_window_comes_back_at_its_place_every_time(self):
        for secondary in SECONDARIES:
            with self.subTest(window=secondary.name):
                self.start_game()
                places = [self.open(secondary).geometry]
                for _ in range(2):
                    self.hide(secondary, self.game.window(secondary.title), "ok")
                    places.append(self.open(secondary).geometry)
                measured(f"{secondary.name} client area, shown three times", places)
                self.assertEqual(places, [secondary.geometry] * 3)

    def test_a_window_the_player_moved_comes_back_where_it_was_left(self):
        # Dragged, hidden and shown again twice: hidden by "ok", then by the close box.
        for secondary in SECONDARIES:
            with self.subTest(window=secondary.name):
                self.start_game()
                window = self.open(secondary)
                for how in ("ok", "close box"):
                    self.session.drag_by_title(window, *DRAG)
                    moved = wait_until(
                        lambda: self.settled_away(secondary, window.geometry), "the window moved"
                    )
                    self.hide(secondary, moved, how)
                    window = self.open(secondary)
                    measured(
                        f"{secondary.name} moved to, back at after {how}",
                        (moved.geometry, window.geometry),
                    )
                    self.assertEqual(window.geometry, moved.geometry, f"hidden by {how}")

    def settled_away(self, secondary, before):
        """The window once it stands still away from where it was before, else None."""
        first = self.game.window(secondary.title)
        time.sleep(SETTLE)
        second = self.game.window(secondary.title)
        return second if second == first and first.geometry != before else None

    def test_the_ending_box_opens_centred_on_the_board(self):
        for ending in range(ENDINGS):
            box = play_until_announced(self)
            box_centre, board_centre = centre(box), centre(self.main)
            offset = (box_centre[0] - board_centre[0], box_centre[1] - board_centre[1])
            measured("box client centre minus board client centre", offset)
            if Tools.wm in BOX_PLACED_BY_THE_MANAGER and max(abs(offset[0]), abs(offset[1])) > 1:
                self.skipTest(f"{Tools.wm} may place a transient box by its own rule: {offset}")
            # Centres of odd and even sizes differ by half a pixel at best.
            self.assertLessEqual(abs(offset[0]), 1, (ending, box.geometry, self.main.geometry))
            self.assertLessEqual(abs(offset[1]), 1, (ending, box.geometry, self.main.geometry))
            self.session.close(box)
            wait_until(lambda: not announcement(self), "the box closed")

    def assert_on_screen(self, name, window):
        # The game may move the window in only once the manager has finished its frame.
        def inside():
            now = next((w for w in self.game.windows(window.name) if w.id == window.id), None)
            frame = now and self.session.frame(now)
            seen[:] = [frame] if frame else seen
            return (
                frame
                and frame[0] >= 0
                and frame[1] >= 0
                and frame[0] + frame[2] <= SCREEN[2]
                and frame[1] + frame[3] <= SCREEN[3]
            )

        seen = []
        try:
            wait_until(inside, f"{name}'s frame inside the screen", game_session.DEADLINE / 3)
        except AssertionError:
            pass  # the frame as last seen is checked below
        frame = seen[0] if seen else wait_until(lambda: self.session.frame(window), "the frame")
        measured(f"{name} frame at scale 2", frame)
        left, top, width, height = frame
        self.assertGreaterEqual(left, SCREEN[0], frame)
        self.assertGreaterEqual(top, SCREEN[1], frame)
        self.assertLessEqual(left + width, SCREEN[2], frame)
        self.assertLessEqual(top + height, SCREEN[3], frame)

    def start_at_scale_2(self):
        self.end_game()
        self.game = self.session.launch_game(QT_SCALE_FACTOR="2")
        self.main = self.game.window(MAIN_TITLE, deadline=3 * game_session.DEADLINE)

    def test_at_scale_2_the_board_stays_on_the_screen(self):
        # 654 px wide at x 370 of 1024: a frame of one pixel a side, half a pixel at that
        # scale, ends past the edge unless it is counted whole.
        self.start_at_scale_2()
        self.assert_on_screen("Form1", self.main)

    def test_at_scale_2_every_secondary_window_stays_on_the_screen(self):
        self.start_at_scale_2()
        for secondary in SECONDARIES:
            with self.subTest(window=secondary.name):
                self.assert_on_screen(secondary.name, self.open(secondary, 2))

    def minimised(self, window):
        """Whether the manager has minimised the window (WM_STATE Iconic), once it says so
        within DRAG_ANSWER; a manager that offers no minimise may refuse the request."""
        self.session.run("xdotool", "windowminimize", str(window.id))
        try:
            wait_until(lambda: self.is_minimised(window), "the window minimised", DRAG_ANSWER)
            return True
        except AssertionError:
            return False

    def is_minimised(self, window):
        props = self.session.props(window)
        return props["wm_state"] == ["Iconic"] or HIDDEN in props["net_wm_state"]

    def back_in_front(self, window):
        """Whether the window is shown, not minimised, and above every other window."""
        shown = next((w for w in self.game.windows(window.name) if w.id == window.id), None)
        stacking = self.session.stacking()
        return (
            shown is not None
            and not self.is_minimised(window)
            and stacking
            and stacking[-1] == window.id
        )

    def test_a_minimised_window_comes_back_in_front_by_its_button(self):
        # openbox and kwin_x11 minimise a window on a program's request whatever it asked for,
        # and a player finds the same in their window menus; the window has no taskbar entry
        # (Infos) or one the player may not look for: its button brings it back.
        for secondary in SECONDARIES:
            with self.subTest(window=secondary.name):
                window = self.open(secondary)
                if not self.minimised(window):
                    measured(f"{secondary.name} minimised, back by its button", "not minimised")
                    continue
                self.session.click(self.main, *secondary.button)
                try:
                    wait_until(lambda: self.back_in_front(window), "the window back in front")
                    measured(f"{secondary.name} minimised, back by its button", "yes")
                except AssertionError:
                    measured(f"{secondary.name} minimised, back by its button", "no")
                    self.fail(f"still minimised or behind: {self.session.props(window)}")

    def test_a_minimised_ending_box_takes_the_board_with_it_and_comes_back_with_it(self):
        # The box is modal to the whole program: hidden alone, it would leave a board that
        # takes no click and no box to answer. metacity and fluxbox minimise it alone on a
        # program's request, but offer the player no minimise for it.
        box = play_until_announced(self)
        offered = MINIMISE in self.session.props(box).get("allowed_actions", [])
        if not self.minimised(box):
            measured("ending box minimised", "not minimised")
            return
        try:
            wait_until(
                lambda: self.is_minimised(self.main),
                "the board minimised too",
                game_session.DEADLINE,
            )
        except AssertionError:
            measured("ending box minimised", "alone" + ("" if offered else ", not offered"))
            if offered:
                self.fail(f"the box went alone: {self.session.props(self.main)}")
            return
        self.session.run("xdotool", "windowactivate", str(self.main.id))
        wait_until(lambda: not self.is_minimised(self.main), "the board back")
        wait_until(lambda: not self.is_minimised(box), "the box back with it")
        measured("ending box minimised", "with the board, back with it")

    def test_at_scale_1_every_window_opens_at_its_stated_place(self):
        self.assertEqual(self.main.geometry, MAIN_GEOMETRY)
        for secondary in SECONDARIES:
            with self.subTest(window=secondary.name):
                self.assertEqual(self.open(secondary).geometry, secondary.geometry)


if __name__ == "__main__":
    game_session.main()
