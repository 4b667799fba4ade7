"""What the project's configuration decides about a build, read from the compile lines it writes
and from its refusals: FORTIFY's level is the build's own when its flags (dpkg-buildflags', a
distribution's -D_FORTIFY_SOURCE=3) already choose one, and ours only in an optimised build
that chooses none; the program's folder stays a folder under the install prefix, as given; the
time stamp the build gives generated files is SOURCE_DATE_EPOCH, or without it the release
day's, never the time of the build, so that two builds of one tree at two times give the same
bytes (make run and the home install set no SOURCE_DATE_EPOCH).

Each case configures the source tree in a scratch folder of its own, with CXXFLAGS, CPPFLAGS
and SOURCE_DATE_EPOCH as the case gives them and nothing else of the caller's.

    test_build_settings.py SOURCE_DIR SCRATCH_DIR RELEASE_DATE
"""

import datetime
import glob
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


# The time stamp that Qt's resource compiler stores for each picture and folder in the program,
# by the SOURCE_DATE_EPOCH of the build's environment; None: the release day's midnight, UTC.
TIME_STAMP_CASES = (
    ("without_source_date_epoch_the_release_day", None, None),
    ("source_date_epoch_wins", "1700000000", 1700000000),
)
# In the resource compiler's output, each entry of the tree (qt_resource_struct) is 14 bytes
# and then its modification time in milliseconds, 8 bytes big-endian.
RESOURCE_STRUCT = re.compile(r"qt_resource_struct\[\] = \{(.*?)\};", re.S)
ENTRY_BYTES = 22


def configure(name, *args, cxxflags="", source_date_epoch=None):
    build = os.path.join(SCRATCH_DIR, name)
    shutil.rmtree(build, ignore_errors=True)
    left_out = ("CXXFLAGS", "CPPFLAGS", "CXX", "SOURCE_DATE_EPOCH")
    env = {k: v for k, v in os.environ.items() if k not in left_out}
    env["CXXFLAGS"] = cxxflags
    if source_date_epoch is not None:
        env["SOURCE_DATE_EPOCH"] = source_date_epoch
    return (
        build,
        subprocess.run(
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
        ),
        env,
    )


def resource_time_stamps(build, env):
    """The time stamps, in seconds, of every entry of the program's pictures as the build
    compiled them: the resources' object is built, in the caller's environment."""
    done = subprocess.run(
        ["cmake", "--build", build, "--target", "trimorra_ui_resources_1"],
        env=env,
        capture_output=True,
        text=True,
        timeout=300,
    )
    if done.returncode != 0:
        raise AssertionError(f"building the resources failed:\n{done.stdout}{done.stderr}")
    (source,) = glob.glob(
        os.path.join(build, "**", "qrc_pictures.cpp"), recursive=True, include_hidden=True
    )
    with open(source) as f:
        table = RESOURCE_STRUCT.search(f.read()).group(1)
    data = bytes(int(n, 16) for n in re.findall(r"0x[0-9a-f]+", table))
    entries = [data[i : i + ENTRY_BYTES] for i in range(0, len(data), ENTRY_BYTES)]
    return {int.from_bytes(entry[14:], "big") / 1000 for entry in entries}


class BuildSettingsTest(unittest.TestCase):
    def test_fortify_level(self):
        for case in FORTIFY_CASES:
            with self.subTest(case.name):
                build, done, _ = configure(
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
                build, done, _ = configure(name, *([setting] if setting else []))
                if kept is None:
                    self.assertNotEqual(done.returncode, 0, done.stdout)
                    self.assertIn("must be a folder under the install prefix", done.stderr)
                    continue
                self.assertEqual(done.returncode, 0, done.stderr)
                with open(os.path.join(build, "CMakeCache.txt")) as f:
                    cache = f.read()
                self.assertRegex(cache, rf"\nTRIMORRA_INSTALL_GAMESDIR:\w+={kept}\n")

    def test_time_stamp_of_generated_files(self):
        release_day = datetime.datetime.fromisoformat(RELEASE_DATE)
        release = int(release_day.replace(tzinfo=datetime.timezone.utc).timestamp())
        for name, source_date_epoch, expected in TIME_STAMP_CASES:
            with self.subTest(name):
                build, done, env = configure(name, source_date_epoch=source_date_epoch)
                self.assertEqual(done.returncode, 0, done.stderr)
                stamps = resource_time_stamps(build, env)
                self.assertEqual(stamps, {release if expected is None else expected})


if __name__ == "__main__":
    SOURCE_DIR, SCRATCH_DIR, RELEASE_DATE = (sys.argv.pop(1) for _ in range(3))
    os.makedirs(SCRATCH_DIR, exist_ok=True)
    unittest.main(verbosity=2)
