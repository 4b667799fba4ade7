"""The home install as the README gives it: the home preset configured, built and installed
with no prefix of the caller's, into ~/.local, where the program lands in bin (on PATH), and man
finds both pages from there. HOME is a scratch folder of the test's own; the build folder is
the test's too, since the preset's would lie in the source tree.

    test_home_install.py SOURCE_DIR SCRATCH_DIR
"""

import os
import shutil
import subprocess
import sys
import unittest

APP_ID = "org.trimorra.Trimorra"
ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
EXPECTED = sorted(
    [
        "bin/trimorra",
        f"share/applications/{APP_ID}.desktop",
        f"share/metainfo/{APP_ID}.metainfo.xml",
        "share/doc/trimorra/copyright",
        "share/man/man6/trimorra.6",
        "share/man/fr/man6/trimorra.6",
        *(f"share/icons/hicolor/{n}x{n}/apps/{APP_ID}.png" for n in ICON_SIZES),
    ]
)
# What a login shell has without a desktop: the user's bin first, as Debian's ~/.profile puts it.
LEFT_OUT = (
    "CXXFLAGS",
    "CPPFLAGS",
    "LDFLAGS",
    "MANPATH",
    "DISPLAY",
    "WAYLAND_DISPLAY",
    "QT_QPA_PLATFORM",
    "LANGUAGE",
    "LC_ALL",
    "LC_MESSAGES",
    "LANG",
)


def run(*argv, env, cwd=None):
    done = subprocess.run(argv, env=env, cwd=cwd, capture_output=True, text=True, timeout=900)
    if done.returncode != 0:
        raise AssertionError(
            f"{' '.join(argv)} failed ({done.returncode}):\n"
            f"{done.stdout[-3000:]}{done.stderr[-3000:]}"
        )
    return done.stdout


class HomeInstallTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        shutil.rmtree(SCRATCH_DIR, ignore_errors=True)
        cls.home = os.path.join(SCRATCH_DIR, "home")
        cls.local = os.path.join(cls.home, ".local")
        build = os.path.join(SCRATCH_DIR, "build")
        os.makedirs(cls.home)
        cls.env = {k: v for k, v in os.environ.items() if k not in LEFT_OUT}
        cls.env.update(HOME=cls.home, LC_ALL="C.UTF-8")
        run("cmake", "--preset", "home", "-B", build, env=cls.env, cwd=SOURCE_DIR)
        run("cmake", "--build", build, "-j", str(min(4, os.cpu_count() or 1)), env=cls.env)
        cls.log = run("cmake", "--install", build, env=cls.env)
        cls.user_env = dict(cls.env, PATH=os.path.join(cls.local, "bin") + ":/usr/bin:/bin")

    def test_lands_in_dot_local_and_nowhere_else(self):
        landed = sorted(
            os.path.relpath(os.path.join(folder, name), self.local)
            for folder, _, names in os.walk(self.local)
            for name in names
        )
        print("installed into ~/.local:", *landed, sep="\n  ")
        self.assertEqual(landed, EXPECTED)
        self.assertEqual(os.listdir(self.home), [".local"])
        installing = [
            line
            for line in self.log.splitlines()
            if line.startswith(("-- Installing: ", "-- Up-to-date: "))
        ]
        self.assertEqual(len(installing), len(EXPECTED))
        for line in installing:
            self.assertTrue(line.split(": ", 1)[1].startswith(self.local + "/"), line)

    def test_program_is_found_on_path_and_runs(self):
        found = shutil.which("trimorra", path=self.user_env["PATH"])
        self.assertEqual(found, os.path.join(self.local, "bin", "trimorra"))
        # Without a display it says so and ends: the loader found its libraries.
        done = subprocess.run(
            ["trimorra"], env=self.user_env, capture_output=True, text=True, timeout=60
        )
        self.assertEqual(done.returncode, 1, done.stderr)
        self.assertIn("no display", done.stderr)

    def test_man_finds_the_page_of_each_language(self):
        pages = {(): "share/man/man6/trimorra.6", ("-L", "fr"): "share/man/fr/man6/trimorra.6"}
        for options, page in pages.items():
            with self.subTest(options=options):
                found = run("man", *options, "-w", "trimorra", env=self.user_env).strip()
                self.assertEqual(found, os.path.join(self.local, page))


if __name__ == "__main__":
    SOURCE_DIR, SCRATCH_DIR = sys.argv.pop(1), sys.argv.pop(1)
    unittest.main(verbosity=2)
