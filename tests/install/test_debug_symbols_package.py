"""The package's rules make the debug symbols package trimorra-dbgsym, holding the program's
debug information under its build id. Only a package build makes it, which make check does
not run; so debian/rules runs here through debhelper's own dh, in a copy of debian/ around the
built program put where the install step leaves it, with every debhelper command a no-op
except the two that make the package: dh_strip, which moves the debug information out, and
dh_gencontrol, which writes the package's control file. Whatever in debian/rules stops them
(dh_strip --no-automatic-dbgsym, an empty override, DEB_BUILD_OPTIONS=noautodbgsym set in the
rules) fails here. The caller's DEB_* settings are left out.

    test_debug_symbols_package.py SOURCE_DIR PROGRAM SCRATCH_DIR
"""

import glob
import os
import re
import shutil
import subprocess
import sys
import unittest

# The commands that make the package run as debhelper has them; every other one does nothing.
REAL_COMMANDS = ("dh_strip", "dh_gencontrol")
GAMES_DIR = "usr/games"


def no_op_commands(folder):
    """A folder of no-op stand-ins for the debhelper commands other than REAL_COMMANDS."""
    os.makedirs(folder)
    for path in glob.glob("/usr/bin/dh_*"):
        name = os.path.basename(path)
        if name not in REAL_COMMANDS:
            os.symlink("/bin/true", os.path.join(folder, name))


def build_id(program):
    notes = subprocess.run(
        ["readelf", "--notes", program], capture_output=True, text=True, check=True
    ).stdout
    return re.search(r"Build ID: ([0-9a-f]+)", notes).group(1)


class DebugSymbolsPackageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        shutil.rmtree(SCRATCH_DIR, ignore_errors=True)
        source = os.path.join(SCRATCH_DIR, "trimorra")
        shutil.copytree(os.path.join(SOURCE_DIR, "debian"), os.path.join(source, "debian"))
        installed = os.path.join(source, "debian", "trimorra", GAMES_DIR)
        os.makedirs(installed)
        shutil.copy(PROGRAM, installed)
        commands = os.path.join(SCRATCH_DIR, "commands")
        no_op_commands(commands)
        env = {k: v for k, v in os.environ.items() if not k.startswith(("DEB_", "DH_"))}
        env.update(PATH=f"{commands}:/usr/bin:/bin", LC_ALL="C.UTF-8")
        cls.done = subprocess.run(
            ["debian/rules", "binary"],
            cwd=source,
            env=env,
            capture_output=True,
            text=True,
            timeout=300,
        )
        cls.package = os.path.join(source, "debian", ".debhelper", "trimorra", "dbgsym-root")

    def test_rules_run(self):
        self.assertEqual(self.done.returncode, 0, self.done.stdout + self.done.stderr)

    def test_debug_symbols_package_is_made(self):
        control = os.path.join(self.package, "DEBIAN", "control")
        self.assertTrue(os.path.exists(control), f"no trimorra-dbgsym:\n{self.done.stdout}")
        with open(control) as f:
            fields = dict(re.findall(r"^([\w-]+): (.*)$", f.read(), re.M))
        self.assertEqual(fields["Package"], "trimorra-dbgsym")
        self.assertEqual(fields["Build-Ids"], build_id(PROGRAM))

    def test_it_holds_the_programs_debug_information(self):
        ident = build_id(PROGRAM)
        debug_file = os.path.join(
            self.package, "usr/lib/debug/.build-id", ident[:2], ident[2:] + ".debug"
        )
        self.assertTrue(os.path.isfile(debug_file), debug_file)


if __name__ == "__main__":
    SOURCE_DIR, PROGRAM, SCRATCH_DIR = (sys.argv.pop(1) for _ in range(3))
    unittest.main(verbosity=2)
