"""The game without a display to open on: one line on stderr, a failure status, and no crash
(a signal would be the sign of Qt's abort and its core dump)."""

import os
import resource
import subprocess
import unittest

import game_session
from game_session import Tools
from x_session import FOREIGN_VARIABLES, die_with_parent


def unused_display():
    """A display number that no X server on this machine holds."""
    for number in range(987, 1100):
        if not os.path.exists(f"/tmp/.X{number}-lock") and \
                not os.path.exists(f"/tmp/.X11-unix/X{number}"):
            return f":{number}"
    raise AssertionError("no free display number")


def no_core_and_die_with_parent():
    # Should the game abort after all, its core file must not litter the build tree.
    resource.setrlimit(resource.RLIMIT_CORE, (0, 0))
    die_with_parent()


class NoDisplayTest(unittest.TestCase):
    def run_game(self, **display):
        env = {k: v for k, v in os.environ.items()
               if k not in FOREIGN_VARIABLES and k != "DISPLAY"}
        env.update(display)
        return subprocess.run([Tools.game], env=env, stdin=subprocess.DEVNULL,
                              capture_output=True, text=True, timeout=30,
                              preexec_fn=no_core_and_die_with_parent)

    def test_fails_with_one_line_on_stderr(self):
        cases = (
            ("no display at all", {}),
            ("a display that does not exist", {"DISPLAY": unused_display()}),
        )
        for name, display in cases:
            with self.subTest(name):
                result = self.run_game(**display)
                self.assertGreater(result.returncode, 0, "killed by a signal or exited with 0")
                lines = result.stderr.splitlines()
                self.assertEqual(len(lines), 1, result.stderr)
                self.assertTrue(lines[0].strip(), "an empty line")
                self.assertEqual(result.stdout, "")


if __name__ == "__main__":
    game_session.main()
