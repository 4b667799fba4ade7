"""What the project's configuration decides about a build, read from the compile lines it writes
and from its refusals: FORTIFY's level is the build's own when its flags (dpkg-buildflags', a
distribution's -D_FORTIFY_SOURCE=3) already choose one, and ours only in an optimised build
that chooses none; the program's folder stays a folder under the install prefix, as given.

Each case configures the source tree, game only, in a scratch folder of its own, with
CXXFLAGS and CPPFLAGS as the case gives them and nothing else of the caller's.

    test_build_settings.py SOURCE_DIR SCRATCH_DIR
"""

import json
import os
import re
import shutil
import subprocess
import sys
import unittest
from dataclasses import dataclass

FORTIFY = re.compile(r"(?:^|\s)(-[DU]_FORTIFY_SOURCE(?:=\S*)?)")


@dataclass(frozen=True)
class Case:
    name: str
    build_type: str
    cxxflags: str
    fortify: tuple  # the FORTIFY options of every compile line, in their order


FORTIFY_CASES = (
    Case("optimised_build_gets_level_2", "Release", "", ("-D_FORTIFY_SOURCE=2",)),
    Case(
        "level_3_of_the_flags_stays_3",
        "Release",
        "-O2 -D_FORTIFY_SOURCE=3",
        ("-D_FORTIFY_SOURCE=3",),
    ),
    # A package build: debhelper's build type, the flags of dpkg-buildflags with CPPFLAGS in.
    Case(
        "package_build_keeps_the_flags_level",
        "None",
        "-g -O2 -fstack-protector-strong -Wdate-time -D_FORTIFY_SOURCE=2",
        ("-D_FORTIFY_SOURCE=2",),
    ),
    Case("debug_build_has_none", "Debug", "", ()),
)

# The program's folder as given on the command line, and the folder the build keeps, or None
# when the configuration must refuse it. CMake would make an untyped relative value absolute,
# against the folder it runs in, if the setting were declared a PATH.
GAMES_DIR_CASES = (
    ("relative_folder_stays_relative", "-DTRIMORRA_INSTALL_GAMESDIR=bin", "bin"),
    ("default_is_debians_games", None, "games"),
    ("absolute_folder_is_refused", "-DTRIMORRA_INSTALL_GAMESDIR=/opt/games", None),
)


def configure(name, *args, cxxflags=""):
    build = os.path.join(SCRATCH_DIR, name)
    shutil.rmtree(build, ignore_errors=True)
    env = {k: v for k, v in os.environ.items() if k not in ("CXXFLAGS", "CPPFLAGS", "CXX")}
    env["CXXFLAGS"] = cxxflags
    return build, subprocess.run(
        [
            "cmake",
            "-S",
            SOURCE_DIR,
            "-B",
            build,
            "-DBUILD_TESTING=OFF",
            "-DTRIMORRA_BUILD_BENCH=OFF",
            "-DCMAKE_EXPORT_COMPILE_COMMANDS=ON",
            *args,
        ],
        env=env,
        cwd=SCRATCH_DIR,
        capture_output=True,
        text=True,
        timeout=300,
    )


class BuildSettingsTest(unittest.TestCase):
    def test_fortify_level(self):
        for case in FORTIFY_CASES:
            with self.subTest(case.name):
                build, done = configure(
                    case.name,
                    "-DTRIMORRA_BUILD_UI=OFF",
                    f"-DCMAKE_BUILD_TYPE={case.build_type}",
                    cxxflags=case.cxxflags,
                )
                self.assertEqual(done.returncode, 0, done.stderr)
                with open(os.path.join(build, "compile_commands.json")) as f:
                    lines = [entry["command"] for entry in json.load(f)]
                self.assertTrue(lines)
                for line in lines:
                    self.assertEqual(tuple(FORTIFY.findall(line)), case.fortify, line)

    def test_program_folder_under_the_prefix(self):
        for name, setting, kept in GAMES_DIR_CASES:
            with self.subTest(name):
                build, done = configure(name, *([setting] if setting else []))
                if kept is None:
                    self.assertNotEqual(done.returncode, 0, done.stdout)
                    self.assertIn("must be a folder under the install prefix", done.stderr)
                    continue
                self.assertEqual(done.returncode, 0, done.stderr)
                with open(os.path.join(build, "CMakeCache.txt")) as f:
                    cache = f.read()
                self.assertRegex(cache, rf"\nTRIMORRA_INSTALL_GAMESDIR:\w+={kept}\n")


if __name__ == "__main__":
    SOURCE_DIR, SCRATCH_DIR = sys.argv.pop(1), sys.argv.pop(1)
    os.makedirs(SCRATCH_DIR, exist_ok=True)
    unittest.main(verbosity=2)
