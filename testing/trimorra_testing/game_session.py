"""The game in a private X session, as the end-to-end tests drive and watch it: the session
that sessions.py starts (Xvfb and a window manager, openbox unless --wm names another),
the input and the questions to the X server, the game's process and windows, and the test
case that holds them.

Every process started here dies with the test: each child gets SIGKILL from the kernel when
the test process goes (even when ctest kills it on a timeout), and stop() ends them in order
on the way out of a normal or failed run.
"""

import argparse
import os
import signal
import subprocess
import sys
import time
import unittest
from dataclasses import dataclass

from PIL import Image

from trimorra_testing import sessions
from trimorra_testing.board_reading import BoardPictures
from trimorra_testing.processes import end_group, read_line, wait_until

# Seconds for what the tests ask of the X server and the game's own end: generous for a machine
# with every core busy, since only a failing test waits it out. (A wait_until without a
# deadline of its own takes the longer processes.DEADLINE.)
DEADLINE = 30.0
POINTER_REST = 0.1  # seconds between moving the pointer and pressing its button
NEW_WINDOW_REST = 0.5  # seconds between a window's showing and a drag of its title bar
DRAG_ANSWER = 3.0  # seconds after which a drag that has not moved the window is tried again
# Where the pointer waits, from the screen's bottom right corner: off every window, inside the
# screen whatever its size.
PARKING_INSET = (14, 8)
# The managers whose stacking is read from the order of the frames on the screen.
TREE_STACKING = {"fluxbox", "icewm"}
MAIN_TITLE = "Trimorra"
GAME_TITLES = (MAIN_TITLE, "Infos", "aides (ou comment devenir meilleur)")


def centre(window):
    """The middle of a window (or of anything with a place and a size) on the screen."""
    return (window.x + window.width / 2, window.y + window.height / 2)


def measured(what, value, how=None):
    """A figure a test read, on the test's output whether it passes or not, with the manager
    it was read under (and `how` the game ran there, when it says more)."""
    under = f"{Tools.wm} {how}" if how else Tools.wm
    print(f"  [{under}] {what}: {value}", file=sys.stderr)


@dataclass(frozen=True)
class Window:
    id: int
    viewable: bool
    pid: int
    x: int
    y: int
    width: int
    height: int
    name: str

    @property
    def geometry(self):
        return (self.x, self.y, self.width, self.height)


class Tools:
    """The programs the tests run, from the command line of the test script."""

    game = None
    assets = None
    probe = None
    wm = "openbox"


def main():
    """Reads --game, --assets, --probe and --wm, and hands the rest of the command line to
    unittest."""
    parser = argparse.ArgumentParser()
    parser.add_argument("--game", required=True)
    parser.add_argument("--assets", required=True)
    parser.add_argument("--probe", required=True)
    parser.add_argument("--wm", default=Tools.wm)
    args, rest = parser.parse_known_args()
    Tools.game, Tools.assets, Tools.probe, Tools.wm = args.game, args.assets, args.probe, args.wm
    # ctest ends a test that runs too long with a signal; leave through the finally blocks.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)


class GameSession(sessions.XSession):
    """The X session of sessions.py with the window manager named on the command line,
    and the questions the tests ask of it through x_probe and xdotool."""

    panels = frozenset()  # the panels' windows, which stay above every other
    _parking_spot = None  # the pointer's, once the screen's size is known

    def __init__(self, **session):
        super().__init__(wm=Tools.wm, **session)

    def run(self, *argv):
        result = subprocess.run(
            argv, env=self.environment(), capture_output=True, text=True, timeout=DEADLINE
        )
        if result.returncode != 0:
            raise AssertionError(f"{' '.join(argv)} failed: {result.stderr.strip()}")
        return result.stdout

    def windows(self):
        """Every named window on the server, viewable or not."""
        found = []
        for line in self.run(Tools.probe, "windows").splitlines():
            wid, viewable, pid, x, y, width, height, name = line.split("\t", 7)
            found.append(
                Window(
                    int(wid),
                    viewable == "1",
                    int(pid),
                    int(x),
                    int(y),
                    int(width),
                    int(height),
                    name,
                )
            )
        return found

    def props(self, window):
        """The window manager's view of a window: sizes, states and names."""
        props = {}
        for line in self.run(Tools.probe, "props", str(window.id)).splitlines():
            key, *values = line.split("\t")
            props[key] = values
        return props

    def grab(self, window):
        path = os.path.join(self.tmp.name, "shot.ppm")
        self.run(Tools.probe, "grab", str(window.id), path)
        with Image.open(path) as image:
            return image.convert("RGB")

    def grab_screen(self):
        """The whole screen as the player sees it."""
        root = self.run("xwininfo", "-root").split("Window id:")[1].split()[0]
        return self.grab(Window(int(root, 16), True, 0, 0, 0, 0, 0, ""))

    def screen_readable(self):
        """Whether the screen can be read from the root, as on Xvfb: a rootless Xwayland's
        root holds nothing, the compositor showing each window itself."""
        try:
            self.grab_screen()
            return True
        except AssertionError:
            return False

    def wait_for_window(self, name, fits=lambda window: True):
        """The viewable window of that name that `fits`, once the manager has framed it."""
        return wait_until(
            lambda: next(
                (
                    w
                    for w in self.windows()
                    if w.name == name and w.viewable and fits(w) and self.frame_extents(w)
                ),
                None,
            ),
            f'window "{name}"',
        )

    def focus(self, window):
        """Gives the window the focus through the window manager, as a click on it does."""
        self.run("xdotool", "windowactivate", str(window.id))
        wait_until(lambda: int(self.run(Tools.probe, "active")) == window.id, "the focus")

    def end(self, process):
        """Ends a program that spawn() started."""
        end_group(process)
        self.processes.remove(process)

    def stacking(self):
        """The ids of the windows that the window manager manages, from bottom to top."""
        # fluxbox and icewm leave _NET_CLIENT_LIST_STACKING as it was when a window is raised.
        question = "tree-stacking" if self.wm in TREE_STACKING else "stacking"
        return [
            int(wid)
            for wid in self.run(Tools.probe, question).split()
            if int(wid) not in self.panels
        ]

    def bring_to_front(self, window):
        """Brings the window above every other window and waits until it lies there: through
        the window manager, which raises an activated window, then by a raise request, then by
        a click on its title bar, as a player does. icewm and fluxbox give an activated window
        the focus and leave it where it lies; fluxbox leaves a raise request too."""

        def on_top():
            stacking = self.stacking()
            return stacking and stacking[-1] == window.id

        if on_top():
            return
        ways = [
            lambda: self.run("xdotool", "windowactivate", str(window.id)),
            lambda: self.run("xdotool", "windowraise", str(window.id)),
        ]

        def next_way():
            (ways.pop(0) if ways else lambda: self.click_title(window))()

        wait_until(on_top, f'"{window.name}" on top', DEADLINE, act=next_way, answer=DRAG_ANSWER)

    def click_title(self, window):
        """A click on the middle of the window's title bar."""
        top = wait_until(lambda: self.frame_extents(window), "the frame extents")
        self.run(
            "xdotool",
            "mousemove",
            str(window.x + window.width // 2),
            str(window.y - int(top[2]) // 2),
        )
        time.sleep(POINTER_REST)
        self.run("xdotool", "click", "1")
        self.park_pointer()

    def click(self, window, x, y, front=True):
        """Clicks at (x, y) of the client area as a player does: the window comes to the front
        first, since the other windows may lie over that point, unless `front` is false. The
        pointer then leaves every window, so that no hover or tooltip stays behind."""
        if front:
            self.bring_to_front(window)
        self.run("xdotool", "mousemove", "--window", str(window.id), str(x), str(y))
        # A player's pointer rests a moment before the press. mutter takes a click on a window
        # that has just lost the focus as its own only once it has grabbed that window's button
        # again, which it does a little after the focus moved.
        time.sleep(POINTER_REST)
        self.run("xdotool", "click", "1")
        self.park_pointer()

    def frame(self, window):
        """The window's frame on the screen, (x, y, width, height), once the window manager
        has said how wide it is; None before."""
        extents = [int(e) for e in self.frame_extents(window) or []]
        if len(extents) != 4:
            return None
        left, right, top, bottom = extents
        return (
            window.x - left,
            window.y - top,
            window.width + left + right,
            window.height + top + bottom,
        )

    def drag_by_title(self, window, dx, dy):
        """Moves the window by its title bar, as a player drags it, by about (dx, dy). A
        window manager that has let the drag pass, as mutter may with a frame it has only just
        drawn on a busy machine, gets the drag again, until the deadline."""

        def moved():
            now = next((w for w in self.windows() if w.id == window.id), None)
            return now is not None and (now.x, now.y) != (window.x, window.y)

        wait_until(
            moved,
            f'"{window.name}" to move',
            DEADLINE,
            act=lambda: self._drag_once(window, dx, dy),
            answer=DRAG_ANSWER,
        )

    def _drag_once(self, window, dx, dy):
        """One press on the title bar, a move and a release. The window takes the focus first:
        mutter starts no drag on a window without it."""
        if int(self.run(Tools.probe, "active")) != window.id:
            self.run("xdotool", "windowactivate", str(window.id))
            wait_until(
                lambda: int(self.run(Tools.probe, "active")) == window.id,
                f'"{window.name}" to take the focus',
            )
        top = wait_until(lambda: self.frame_extents(window), "the frame extents")
        x, y = window.x + window.width // 2, window.y - int(top[2]) // 2
        self.run("xdotool", "mousemove", str(x), str(y))
        # A player takes a moment to reach a new window's title bar; mutter lets a press
        # through its frame for a short while after mapping it.
        time.sleep(NEW_WINDOW_REST)
        self.run("xdotool", "mousedown", "1")
        for step in range(1, 11):
            self.run("xdotool", "mousemove", str(x + dx * step // 10), str(y + dy * step // 10))
        time.sleep(POINTER_REST)
        self.run("xdotool", "mouseup", "1")
        self.park_pointer()

    def close(self, window):
        self.run(Tools.probe, "close", str(window.id))

    def work_area(self):
        """The screen's area that the window manager leaves to windows, (x, y, width, height),
        from _NET_WORKAREA; None while it says none."""
        words = self.run("xprop", "-root", "-notype", "_NET_WORKAREA").split("=")[-1]
        numbers = [int(n) for n in words.replace(",", " ").split() if n.isdigit()]
        return tuple(numbers[:4]) if len(numbers) >= 4 else None

    def screen_size(self):
        dimensions = self.run("xdpyinfo").split("dimensions:")[1].split()[0]
        return tuple(int(n) for n in dimensions.split("x"))

    def park_pointer(self):
        """Puts the pointer where it waits between a player's actions: near the screen's bottom
        right corner, off every window the game opens, so that no hover or tooltip stays."""
        if self._parking_spot is None:
            width, height = self.screen_size()
            self._parking_spot = (str(width - PARKING_INSET[0]), str(height - PARKING_INSET[1]))
        self.run("xdotool", "mousemove", *self._parking_spot)

    def start_panel(self, height):
        """A panel with a strut along the bottom of the screen, as a desktop's taskbar, until
        stop_panel(); returns it once the window manager has taken its band out of the work
        area."""
        before = self.work_area()
        panel = self.spawn(
            [os.path.join(os.path.dirname(Tools.probe), "x_panel"), str(height)],
            stdout=subprocess.PIPE,
            log_name="x_panel",
        )
        window = int(read_line(panel.stdout, "the panel's window"))
        self.panels = self.panels | {window}
        screen_bottom = self.screen_size()[1]
        wait_until(
            lambda: (area := self.work_area()) and area[1] + area[3] <= screen_bottom - height,
            "the work area above the panel",
        )
        return panel, before

    def stop_panel(self, panel, before):
        """Ends the panel and waits until the work area is what it was before it."""
        end_group(panel)
        self.processes.remove(panel)
        self.panels = frozenset()
        # kwin_x11 publishes a work area only once a panel asks for a band, and keeps it after.
        whole = (0, 0) + self.screen_size()
        wait_until(lambda: self.work_area() in (before, whole), "the work area without the panel")

    def keep_window_manager(self):
        """Starts the window manager again if it has ended, and the test's output says so."""
        ended = self.ensure_window_manager()
        if ended is not None:
            print(
                f"  {self.wm} had ended with status {ended}; started again: "
                f"{self.log(self.wm)[-1000:]}",
                file=sys.stderr,
            )

    def frame_extents(self, window):
        """The window's _NET_FRAME_EXTENTS, None before the manager has set them. A manager
        that ended meanwhile (metacity on an X error) is started again first, as a desktop's
        session manager does, so that a wait for the frame can end."""
        self.keep_window_manager()
        return self.props(window).get("frame_extents")

    def launch_game(self, **env):
        """Starts the game, with `env` added to the session's environment, under a window
        manager that runs: one that has ended since the last game is started again, and the
        test's output says so."""
        self.keep_window_manager()
        # Each game writes a log of its own, so a failure shows only that game's output.
        log_name = f"game-{len(self.processes)}"
        process = self.spawn([Tools.game], env=dict(self.environment(), **env), log_name=log_name)
        return Game(self, process, log_name)


class Game:
    def __init__(self, session, process, log_name):
        self.session = session
        self.process = process
        self.log_name = log_name

    def windows(self, name=None, viewable=True):
        return [
            w
            for w in self.session.windows()
            if w.pid == self.process.pid
            and (name is None or w.name == name)
            and (not viewable or w.viewable)
        ]

    def window(self, name, deadline=DEADLINE):
        """The one viewable window of that title, once it is there."""
        try:
            return wait_until(
                lambda: next(iter(self.windows(name)), None), f'window "{name}"', deadline
            )
        except AssertionError as error:
            raise AssertionError(f"{error}; {self.state()}") from None

    def state(self):
        """What the game and the window manager are doing, for a failure message."""
        game = (
            "runs"
            if self.process.poll() is None
            else f"ended with status {self.process.returncode}"
        )
        manager = self.session.manager
        manager = "runs" if manager and manager.poll() is None else "has ended"
        windows = [(w, self.session.props(w)) for w in self.windows(viewable=False)]
        return (
            f"the game {game}, the window manager {manager}; the game's windows and what "
            f"the manager says of them: {windows}; the game's output: "
            f"{self.output()[-2000:] or '(none)'}"
        )

    def wait_exit(self):
        try:
            return self.process.wait(timeout=DEADLINE)
        except subprocess.TimeoutExpired:
            raise AssertionError("the game is still running") from None

    def output(self):
        return self.session.log(self.log_name)


class GameTestCase(unittest.TestCase):
    """One X session for the test class; a fresh game for each test (start_game() for more)."""

    @classmethod
    def setUpClass(cls):
        cls.session = GameSession()

    @classmethod
    def tearDownClass(cls):
        cls.session.stop()

    def setUp(self):
        self.game = None
        self.addCleanup(self.end_game)
        self.start_game()

    def start_game(self):
        self.end_game()
        self.game = self.session.launch_game()
        # A first start on a fresh machine may have caches to fill (fonts, say).
        self.main = self.game.window(MAIN_TITLE, deadline=3 * DEADLINE)

    def end_game(self):
        if self.game and self.game.process.poll() is None:
            self.game.process.kill()
            self.game.process.wait()

    def board_when(self, settled, what):
        """Reads the board until `settled(text)` holds, and returns that text."""
        if not hasattr(type(self), "pictures"):
            type(self).pictures = BoardPictures(Tools.assets)
        seen = []

        def read():
            seen[:] = self.pictures.read(self.session.grab(self.main))
            return settled(seen[0])

        try:
            wait_until(read, what)
        except AssertionError:
            if not seen:
                raise
            self.fail(f"timed out waiting for {what}; the board reads {seen[0]} {seen[1]}")
        return seen[0]

    def assert_ends_with_status_0(self):
        self.assertEqual(self.game.wait_exit(), 0, self.game.output())
        left = [
            w
            for w in self.session.windows()
            if w.pid == self.game.process.pid or w.name in GAME_TITLES
        ]
        self.assertEqual(left, [], "windows left behind")
