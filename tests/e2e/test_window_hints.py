"""What the game's windows ask of the window manager, as the manager under --wm reads them:
moving and closing only (no resizing, maximising, full screen, and no minimising wherever the
manager lets a program say so), a size that a program's request cannot change, and an ending
box that belongs to the board and so has no taskbar entry of its own.

Written once, run under each window manager the test list names."""

import time

from trimorra_testing import game_session
import title_bars
from endings import announcement, play_until_announced
from trimorra_testing.game_windows import SECONDARIES
from trimorra_testing.game_session import DRAG_ANSWER, GameTestCase, Tools, measured
from trimorra_testing.processes import wait_until

# The Motif hints' words: which words count, the functions, the decorations.
HINTS_FUNCTIONS, HINTS_DECORATIONS = 0x1, 0x2
FUNCTION_MOVE, FUNCTION_CLOSE = 0x04, 0x20
DECORATION_RESIZE_HANDLE, DECORATION_MINIMISE, DECORATION_MAXIMISE = 0x04, 0x20, 0x40
# What no window of the game may be offered: its size is fixed, and it has no minimise or
# maximise box.
NEVER_OFFERED = (
    "_NET_WM_ACTION_RESIZE",
    "_NET_WM_ACTION_FULLSCREEN",
    "_NET_WM_ACTION_MAXIMIZE_HORZ",
    "_NET_WM_ACTION_MAXIMIZE_VERT",
    "_NET_WM_ACTION_MINIMIZE",
)
MINIMISE = "_NET_WM_ACTION_MINIMIZE"
FULL_SCREEN = "_NET_WM_ACTION_FULLSCREEN"
# What a manager lists for every normal window that takes the focus, whatever the program
# asks: with the Motif functions of moving and closing only, and a fixed size, they still list
# it, and take it away only from windows of another kind (utility, menu, toolbar, splash) or
# from windows that refuse the focus, which would cost the board its taskbar entry or its
# focus.
LISTED_REGARDLESS = {
    "openbox": {MINIMISE, FULL_SCREEN},
    "kwin_x11": {MINIMISE},
    "kwin_wayland": {MINIMISE},
    "xfwm4": {FULL_SCREEN},
    "xfwm4-compositor": {FULL_SCREEN},
    "icewm": {FULL_SCREEN},
}
SKIP_TASKBAR = "_NET_WM_STATE_SKIP_TASKBAR"
ENDINGS = 4  # at most, for boxes of two widths
SETTLE = 0.3  # seconds a window must stand still to count as placed


class WindowHintsTest(GameTestCase):
    def game_windows(self):
        """Every window of the game, by name: the board, the secondary windows and the box."""
        windows = {"Form1": self.main}
        for secondary in SECONDARIES:
            self.session.click(self.main, *secondary.button)
            windows[secondary.name] = self.game.window(secondary.title)
        return windows

    def allowed_actions(self, window):
        """The actions the manager lists for the window, once it has listed any."""
        return wait_until(
            lambda: self.session.props(window).get("allowed_actions"),
            f'the actions allowed on "{window.name}"',
        )

    def assert_move_and_close_only(self, name, window):
        words = [int(w, 16) for w in self.session.props(window)["motif_hints"]]
        measured(f"{name} _MOTIF_WM_HINTS", [hex(w) for w in words])
        self.assertEqual(len(words), 5, words)
        self.assertEqual(words[0] & HINTS_FUNCTIONS, HINTS_FUNCTIONS, words)
        self.assertEqual(words[1], FUNCTION_MOVE | FUNCTION_CLOSE, words)
        self.assertEqual(words[0] & HINTS_DECORATIONS, HINTS_DECORATIONS, words)
        self.assertEqual(
            words[2] & (DECORATION_RESIZE_HANDLE | DECORATION_MINIMISE | DECORATION_MAXIMISE),
            0,
            words,
        )

    def assert_offers_nothing_more(self, name, window):
        actions = self.allowed_actions(window)
        measured(f"{name} _NET_WM_ALLOWED_ACTIONS", " ".join(a[15:] for a in actions))
        regardless = LISTED_REGARDLESS.get(Tools.wm, set())
        offered = [a for a in NEVER_OFFERED if a in actions and a not in regardless]
        self.assertEqual(offered, [], actions)

    def check_every_window(self, check):
        windows = self.game_windows()
        for name, window in windows.items():
            with self.subTest(window=name):
                check(name, window)
        for secondary in SECONDARIES:
            self.session.close(windows[secondary.name])
        wait_until(lambda: len(self.game.windows()) == 1, "the secondary windows hidden")
        with self.subTest(window="ending box"):
            check("ending box", play_until_announced(self))

    def test_each_window_asks_for_moving_and_closing_only(self):
        self.check_every_window(self.assert_move_and_close_only)

    def test_no_window_is_offered_resizing_maximising_or_full_screen(self):
        self.check_every_window(self.assert_offers_nothing_more)

    def test_a_request_to_resize_leaves_each_window_its_size(self):
        # A program's request as wmctrl makes it: a move with a new size, then full screen.
        # The move in the first shows that the manager has handled it, and puts the window
        # where the manager reads the place; full screen asks for no place, so the window ends
        # where it stood (fluxbox took a size asked back with a place for the full screen's
        # corner).
        requests = {
            "500 x 500": (lambda w: ("-e", f"0,{w.x - 20},{w.y + 10},500,500"), False),
            "full screen": (lambda w: ("-b", "add,fullscreen"), True),
        }

        def check(name, window):
            for what, (request, keeps_place) in requests.items():
                self.session.run("wmctrl", "-i", "-r", str(window.id), *request(window))
                try:
                    wait_until(lambda: self.changed(window), "the request handled", DRAG_ANSWER)
                except AssertionError:
                    pass  # refused, or handled without a move
                try:
                    now = wait_until(lambda: self.settled(window), "the size back", DRAG_ANSWER)
                except AssertionError:
                    now = self.now(window)
                measured(
                    f"{name} before and after a request for {what}", (window.geometry, now.geometry)
                )
                self.assertEqual((now.width, now.height), (window.width, window.height), what)
                if keeps_place:
                    self.assertEqual((now.x, now.y), (window.x, window.y), what)
                window = now

        self.check_every_window(check)

    def now(self, window):
        return next((w for w in self.session.windows() if w.id == window.id), None)

    def changed(self, window):
        """The window as it stands now, once it has moved or changed size; None before."""
        now = self.now(window)
        return now if now is not None and now.geometry != window.geometry else None

    def settled(self, window):
        """The window as it stands now, once it has the size it had before and has stood
        still for SETTLE; None else. A manager may give the size back before the place."""
        first = self.now(window)
        if first is None or (first.width, first.height) != (window.width, window.height):
            return None
        time.sleep(SETTLE)
        return first if self.now(window) == first else None

    def test_the_ending_box_has_no_taskbar_entry_of_its_own(self):
        box = play_until_announced(self)
        try:
            wait_until(
                lambda: SKIP_TASKBAR in self.session.props(box)["net_wm_state"], "the taskbar state"
            )
            measured("ending box without its own taskbar entry", "yes")
        except AssertionError:
            measured("ending box without its own taskbar entry", "no")
            self.fail(f"the box has a taskbar entry: {self.session.props(box)}")
        self.assertEqual(self.session.props(box)["transient_for"], [str(self.main.id)])

    def test_the_ending_box_shows_its_caption_whole(self):
        # The box is as wide as its text, and the texts differ ("Vous avez gagné!" is the
        # shortest), while its title bar holds the manager's icon and buttons beside the
        # caption: endings are played until two widths of box have been seen.
        if not self.session.screen_readable():
            self.skipTest("the compositor draws the title bars where X cannot read them")
        drawn, widths = {}, []
        for _ in range(ENDINGS):
            box = play_until_announced(self)
            caption = title_bars.visible_name(self.session, box)
            self.session.focus(box)
            time.sleep(title_bars.SETTLE)
            shown = title_bars.title_bar(self.session, box)
            if caption not in drawn:
                drawn[caption] = title_bars.drawn_caption(self.session, caption)
            self.assertIsNotNone(drawn[caption], f"no caption drawn for {caption!r}")
            whole = title_bars.shows(shown, drawn[caption])
            measured(
                "ending box caption shown whole", f"{'yes' if whole else 'no'}, {box.width} px"
            )
            self.assertTrue(whole, f"{caption!r} is not whole in a title bar of {box.width} px")
            widths.append(box.width)
            if len(set(widths)) > 1:
                break
            self.session.close(box)
            wait_until(lambda: not announcement(self), "the box closed")


if __name__ == "__main__":
    game_session.main()
