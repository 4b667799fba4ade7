"""The README's screenshots are the game as it is: tools/screenshots, run again from this build,
gives the committed pictures byte for byte, and the README shows every one of them.

    test_screenshots.py BUILD_DIR SCRATCH_DIR
"""

import filecmp
import os
import re
import shutil
import subprocess
import sys
import unittest

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
COMMITTED = os.path.join(ROOT, "docs", "screenshots")
NAMES = ("board", "game", "ending", "infos", "help")
PICTURES = sorted(f"{name}{suffix}.png" for name in NAMES for suffix in ("", "@2x"))


class ScreenshotsTest(unittest.TestCase):
    def test_the_tool_gives_the_committed_pictures(self):
        shutil.rmtree(SCRATCH_DIR, ignore_errors=True)
        done = subprocess.run(
            [os.path.join(ROOT, "tools", "screenshots"), BUILD_DIR, "--out", SCRATCH_DIR],
            capture_output=True,
            text=True,
            timeout=600,
        )
        self.assertEqual(done.returncode, 0, done.stdout + done.stderr)
        self.assertEqual(sorted(os.listdir(SCRATCH_DIR)), PICTURES)
        self.assertEqual(sorted(os.listdir(COMMITTED)), PICTURES)
        _, differ, _ = filecmp.cmpfiles(SCRATCH_DIR, COMMITTED, PICTURES, shallow=False)
        self.assertEqual(
            differ,
            [],
            f"docs/screenshots differ from what the game shows now "
            f"({SCRATCH_DIR}); `make screenshots` makes them anew",
        )

    def test_the_readme_shows_every_picture(self):
        with open(os.path.join(ROOT, "README.md"), encoding="utf-8") as f:
            shown = set(re.findall(r"docs/screenshots/([\w@]+\.png)", f.read()))
        self.assertEqual(sorted(shown), PICTURES)


if __name__ == "__main__":
    BUILD_DIR, SCRATCH_DIR = sys.argv.pop(1), sys.argv.pop(1)
    unittest.main(verbosity=2)
