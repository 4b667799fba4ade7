"""A private X session for one end-to-end test run: Xvfb, openbox, and the game in it.

Every process started here dies with the test: each child gets SIGKILL from the kernel when
the test process goes (even when ctest kills it on a timeout), and stop() ends them in order
on the way out of a normal or failed run.
"""

import argparse
import ctypes
import os
import select
import signal
import subprocess
import sys
import tempfile
import time
import unittest
from dataclasses import dataclass

from PIL import Image

from board_reading import BoardPictures

PR_SET_PDEATHSIG = 1
DEADLINE = 10.0  # seconds for anything the session waits for; generous for a loaded CI box
POLL = 0.05
MAIN_TITLE = "Trimorra"
GAME_TITLES = (MAIN_TITLE, "Infos", "aides (ou comment devenir meilleur)")

# Variables that would move the game off this session's X server or change its scale.
FOREIGN_VARIABLES = (
    "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
    "QT_AUTO_SCREEN_SCALE_FACTOR", "QT_ENABLE_HIGHDPI_SCALING", "QT_FONT_DPI",
    "QT_QPA_PLATFORMTHEME", "XAUTHORITY",
)

_libc = ctypes.CDLL(None, use_errno=True)


def die_with_parent():
    """Runs in each child between fork and exec."""
    _libc.prctl(PR_SET_PDEATHSIG, signal.SIGKILL, 0, 0, 0)


def wait_until(probe, what, deadline=DEADLINE):
    """Calls probe() until it returns something true; fails the test after the deadline."""
    end = time.monotonic() + deadline
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > end:
            raise AssertionError(f"timed out waiting for {what}")
        time.sleep(POLL)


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


def main():
    """Reads --game, --assets and --probe, and hands the rest of the command line to unittest."""
    parser = argparse.ArgumentParser()
    parser.add_argument("--game", required=True)
    parser.add_argument("--assets", required=True)
    parser.add_argument("--probe", required=True)
    args, rest = parser.parse_known_args()
    Tools.game, Tools.assets, Tools.probe = args.game, args.assets, args.probe
    # ctest ends a test that runs too long with a signal; leave through the finally blocks.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)


class XSession:
    def __init__(self):
        self.tmp = tempfile.TemporaryDirectory(prefix="trimorra-e2e-")
        self.processes = []
        self.display = None
        try:
            self._start_server()
            self._start_window_manager()
        except BaseException:
            self.stop()
            raise

    def _spawn(self, argv, env=None, log_name=None, **kwargs):
        log_name = log_name or os.path.basename(argv[0])
        log = open(os.path.join(self.tmp.name, log_name + ".log"), "ab")
        process = subprocess.Popen(argv, env=env, stdin=subprocess.DEVNULL, stdout=log,
                                   stderr=log, preexec_fn=die_with_parent, **kwargs)
        log.close()
        self.processes.append(process)
        return process

    def _start_server(self):
        # -displayfd lets the server pick a free display itself, so parallel tests never race
        # for a number.
        read_end, write_end = os.pipe()
        try:
            self._spawn(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24",
                         "-dpi", "96", "-nolisten", "tcp", "-noreset"], pass_fds=(write_end,))
        finally:
            os.close(write_end)
        with os.fdopen(read_end, "rb") as pipe:
            ready, _, _ = select.select([pipe], [], [], DEADLINE)
            number = pipe.readline().strip() if ready else b""
        if not number:
            raise RuntimeError("Xvfb did not report a display: " + self.log("Xvfb"))
        self.display = ":" + number.decode()

    def _start_window_manager(self):
        env = self.environment()
        # The user's own openbox settings must not change what the tests see.
        env["XDG_CONFIG_HOME"] = env["XDG_CACHE_HOME"] = self.tmp.name
        self._spawn(["openbox", "--sm-disable"], env=env)
        wait_until(lambda: any(w.name == "Openbox" for w in self.windows()), "openbox to start")

    def log(self, program):
        path = os.path.join(self.tmp.name, program + ".log")
        if not os.path.exists(path):
            return ""
        with open(path, errors="replace") as f:
            return f.read()

    def environment(self):
        env = {k: v for k, v in os.environ.items() if k not in FOREIGN_VARIABLES}
        env["DISPLAY"] = self.display
        env["QT_QPA_PLATFORM"] = "xcb"
        return env

    def stop(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=3)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        self.processes.clear()
        self.tmp.cleanup()

    def run(self, *argv):
        result = subprocess.run(argv, env=self.environment(), capture_output=True, text=True,
                                timeout=DEADLINE)
        if result.returncode != 0:
            raise AssertionError(f"{' '.join(argv)} failed: {result.stderr.strip()}")
        return result.stdout

    def windows(self):
        """Every named window on the server, viewable or not."""
        found = []
        for line in self.run(Tools.probe, "windows").splitlines():
            wid, viewable, pid, x, y, width, height, name = line.split("\t", 7)
            found.append(Window(int(wid), viewable == "1", int(pid), int(x), int(y), int(width),
                                int(height), name))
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

    def stacking(self):
        """The ids of the windows that the window manager manages, from bottom to top."""
        return [int(wid) for wid in self.run(Tools.probe, "stacking").split()]

    def bring_to_front(self, window):
        """Activates the window through the window manager, which raises it, and waits until
        it lies above every other window."""
        def on_top():
            stacking = self.stacking()
            return stacking and stacking[-1] == window.id

        if not on_top():
            self.run("xdotool", "windowactivate", str(window.id))
            wait_until(on_top, f'"{window.name}" on top')

    def click(self, window, x, y):
        """Clicks at (x, y) of the client area as a player does: the window comes to the front
        first, since the other windows may lie over that point. The pointer then leaves every
        window, so that no hover or tooltip stays behind."""
        self.bring_to_front(window)
        self.run("xdotool", "mousemove", "--window", str(window.id), str(x), str(y), "click", "1")
        self.run("xdotool", "mousemove", "1010", "760")

    def close(self, window):
        self.run(Tools.probe, "close", str(window.id))

    def launch_game(self):
        # Each game writes a log of its own, so a failure shows only that game's output.
        log_name = f"game-{len(self.processes)}"
        process = self._spawn([Tools.game], env=self.environment(), log_name=log_name)
        return Game(self, process, log_name)


class Game:
    def __init__(self, session, process, log_name):
        self.session = session
        self.process = process
        self.log_name = log_name

    def windows(self, name=None, viewable=True):
        return [w for w in self.session.windows()
                if w.pid == self.process.pid and (name is None or w.name == name)
                and (not viewable or w.viewable)]

    def window(self, name, deadline=DEADLINE):
        """The one viewable window of that title, once it is there."""
        return wait_until(lambda: next(iter(self.windows(name)), None), f'window "{name}"',
                          deadline)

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
        cls.session = XSession()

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
        left = [w for w in self.session.windows()
                if w.pid == self.game.process.pid or w.name in GAME_TITLES]
        self.assertEqual(left, [], "windows left behind")
