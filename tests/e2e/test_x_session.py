"""tools/x_session.py as shell scripts use it: `run` hands on the command's status inside a
managed display, clears the variables that would lead a program elsewhere, `start` leaves a
session behind that `stop` ends completely and hands the shell only what reaches it, and
`--help` tells all of it."""

import os
import subprocess
import sys
import unittest

TOOLS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools")
sys.path.insert(0, TOOLS)
from x_session import FOREIGN_VARIABLES, wait_until  # noqa: E402  (the path above first)

COMMAND = os.path.join(TOOLS, "x_session.py")
# What a user's desktop may leave in the environment, each to be cleared.
LEFT_BY_A_DESKTOP = {
    "WAYLAND_DISPLAY": "wayland-9", "QT_SCALE_FACTOR": "3", "QT_QPA_PLATFORM": "wayland",
    "DBUS_SESSION_BUS_ADDRESS": "unix:path=/nowhere", "XDG_CURRENT_DESKTOP": "GNOME",
    "QT_QPA_PLATFORMTHEME": "gtk3", "XAUTHORITY": "/nowhere",
}


def x_session(*args, env=None):
    return subprocess.run([sys.executable, COMMAND, *args], capture_output=True, text=True,
                          timeout=60, env=env)


class XSessionCommandTest(unittest.TestCase):
    def test_run_hands_on_the_status_inside_a_managed_display(self):
        done = x_session("run", "--", "sh", "-c",
                         "xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' && exit 7")
        self.assertEqual(done.returncode, 7, done.stderr)

    def test_run_clears_what_would_lead_a_program_elsewhere(self):
        self.assertLessEqual(set(LEFT_BY_A_DESKTOP), set(FOREIGN_VARIABLES))
        done = x_session("run", "--", "env", env=dict(os.environ, **LEFT_BY_A_DESKTOP))
        self.assertEqual(done.returncode, 0, done.stderr)
        seen = dict(line.split("=", 1) for line in done.stdout.splitlines() if "=" in line)
        for name, value in LEFT_BY_A_DESKTOP.items():
            with self.subTest(name):
                self.assertNotEqual(seen.get(name), value)
        self.assertEqual(seen.get("QT_QPA_PLATFORM"), "xcb")
        self.assertTrue(seen.get("DISPLAY", "").startswith(":"), seen.get("DISPLAY"))

    def test_start_leaves_a_session_that_stop_ends(self):
        started = x_session("start")
        self.assertEqual(started.returncode, 0, started.stderr)
        exports = dict(line.removeprefix("export ").split("=", 1)
                       for line in started.stdout.splitlines() if line.startswith("export "))
        pid, display = int(exports["X_SESSION_PID"]), exports["DISPLAY"]
        socket = f"/tmp/.X11-unix/X{display[1:]}"
        try:
            probe = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"],
                                   env=dict(os.environ, DISPLAY=display), capture_output=True,
                                   text=True, timeout=10)
            self.assertIn("window id", probe.stdout, probe.stderr)
        finally:
            stopped = x_session("stop", str(pid))
        self.assertEqual(stopped.returncode, 0, stopped.stderr)
        self.assertFalse(os.path.exists(f"/proc/{pid}"))
        wait_until(lambda: not os.path.exists(socket), "the X server to go", 5)

    def test_start_hands_the_shell_only_what_reaches_the_session(self):
        # A shell of a Wayland desktop: its HOME must survive the session, its WAYLAND_DISPLAY
        # must not take programs away from it.
        script = """
            home=$HOME
            eval "$("$0" "$1" start)" || exit 2
            # A failed check leaves no session behind.
            trap '"$0" "$1" stop "$X_SESSION_PID" >/dev/null 2>&1' EXIT
            [ -z "${WAYLAND_DISPLAY+set}" ] || exit 3
            env | grep -E '^XDG_' && exit 3
            xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || exit 4
            trap - EXIT
            "$0" "$1" stop "$X_SESSION_PID" || exit 5
            [ "$HOME" = "$home" ] && [ -d "$HOME" ] || exit 6
        """
        env = dict(os.environ, WAYLAND_DISPLAY="wayland-9")
        env = {k: v for k, v in env.items() if not k.startswith("XDG_")}
        done = subprocess.run(["bash", "-c", script, sys.executable, COMMAND], env=env,
                              capture_output=True, text=True, timeout=60)
        self.assertEqual(done.returncode, 0, done.stdout + done.stderr)

    def test_start_prints_the_display_the_platform_and_the_bus(self):
        started = x_session("start", "--bus", env=dict(os.environ, WAYLAND_DISPLAY="wayland-9"))
        self.assertEqual(started.returncode, 0, started.stderr)
        lines = started.stdout.splitlines()
        exported = dict(line.removeprefix("export ").split("=", 1)
                        for line in lines if line.startswith("export "))
        try:
            self.assertEqual(sorted(exported), ["DBUS_SESSION_BUS_ADDRESS", "DISPLAY",
                                                "QT_QPA_PLATFORM", "X_SESSION_PID"])
            self.assertEqual(exported["QT_QPA_PLATFORM"], "xcb")
            self.assertIn("unset WAYLAND_DISPLAY", lines)
            self.assertEqual(len(lines), len(exported) + 1, lines)
        finally:
            x_session("stop", exported.get("X_SESSION_PID", "0"))


class XSessionHelpTest(unittest.TestCase):
    def test_help_describes_the_tool_and_every_command(self):
        done = x_session("--help")
        self.assertEqual(done.returncode, 0, done.stderr)
        paragraphs = done.stdout.split("\n\n")
        # The description is the docstring's whole first paragraph, a sentence to its end.
        self.assertTrue(paragraphs[1].startswith("One virtual X session"), paragraphs[1])
        self.assertTrue(paragraphs[1].rstrip().endswith("."), paragraphs[1])
        for name in ("run", "start", "stop"):
            with self.subTest(name):
                self.assertRegex(done.stdout, rf"\n {{4}}{name} +\w")
                own = x_session(name, "--help")
                self.assertEqual(own.returncode, 0, own.stderr)
                self.assertRegex(own.stdout.split("\n\n")[1], r"^\w[^\n]*(\n[^\n]+)*\.$")


if __name__ == "__main__":
    unittest.main(verbosity=2)
