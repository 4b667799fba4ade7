"""The game without a display to open on: one line on stderr, a failure status, and no crash
(a signal would be the sign of Qt's abort and its core dump). A start that fails for another
reason, a platform plugin that does not exist, shows Qt's own message in place of that line.
A display lost while the game runs ends it with status 1 too, as the manual pages say."""

import os
import resource
import signal
import subprocess
import unittest

from trimorra_testing import game_session
from trimorra_testing.game_session import MAIN_TITLE, GameSession, Tools
from trimorra_testing.sessions import FOREIGN_VARIABLES
from trimorra_testing.processes import die_with_parent


def unused_display():
    """A display number that no X server on this machine holds."""
    for number in range(987, 1100):
        if not os.path.exists(f"/tmp/.X{number}-lock") and not os.path.exists(
            f"/tmp/.X11-unix/X{number}"
        ):
            return f":{number}"
    raise AssertionError("no free display number")


def no_core_and_die_with_parent():
    # Should the game abort after all, its core file must not litter the build tree.
    resource.setrlimit(resource.RLIMIT_CORE, (0, 0))
    die_with_parent()


class NoDisplayTest(unittest.TestCase):
    def run_game(self, **display):
        env = {k: v for k, v in os.environ.items() if k not in FOREIGN_VARIABLES and k != "DISPLAY"}
        env.update(display)
        return subprocess.run(
            [Tools.game],
            env=env,
            stdin=subprocess.DEVNULL,
            capture_output=True,
            text=True,
            timeout=30,
            preexec_fn=no_core_and_die_with_parent,
        )

    def test_fails_with_one_line_on_stderr(self):
        cases = (
            ("no display at all", {}),
            ("a display that does not exist", {"DISPLAY": unused_display()}),
            (
                "xcb chosen, its display does not exist",
                {"QT_QPA_PLATFORM": "xcb", "DISPLAY": unused_display()},
            ),
        )
        for name, display in cases:
            with self.subTest(name):
                result = self.run_game(**display)
                self.assertGreater(result.returncode, 0, "killed by a signal or exited with 0")
                lines = result.stderr.splitlines()
                self.assertEqual(len(lines), 1, result.stderr)
                self.assertTrue(lines[0].strip(), "an empty line")
                self.assertEqual(result.stdout, "")

    def test_unknown_platform_shows_qts_message(self):
        cases = (
            ("no display besides", {"QT_QPA_PLATFORM": "nosuch"}),
            (
                "beside a display that does not exist",
                {"QT_QPA_PLATFORM": "nosuch", "DISPLAY": unused_display()},
            ),
        )
        for name, display in cases:
            with self.subTest(name):
                result = self.run_game(**display)
                self.assertGreater(result.returncode, 0, "killed by a signal or exited with 0")
                # Qt names the plugin it could not find and lists the ones it has.
                self.assertIn('"nosuch"', result.stderr)
                self.assertIn("xcb", result.stderr)
                self.assertNotIn("cannot connect to the display", result.stderr)
                self.assertEqual(result.stdout, "")

    def test_display_lost_while_playing_ends_with_status_1(self):
        session = GameSession()
        try:
            game = session.launch_game()
            game.window(MAIN_TITLE)
            # The session's first process is its X server.
            os.killpg(session.processes[0].pid, signal.SIGKILL)
            self.assertEqual(game.wait_exit(), 1, game.output())
        finally:
            session.stop()


if __name__ == "__main__":
    game_session.main()
