"""tools/x-session (trimorra_testing.sessions) as shell scripts use it: `run` hands on the
command's status inside a managed display, clears the variables that would lead a program
elsewhere, gives it a desktop of the session's own (bus, runtime folder, locale, fonts),
`start` leaves a session behind that `stop` ends completely and hands the shell only what
reaches it (and, asked, a compositor's socket), and `--help` tells all of it."""

import os
import stat
import subprocess
import unittest

from trimorra_testing.processes import wait_until
from trimorra_testing.sessions import FOREIGN_VARIABLES

COMMAND = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "x-session")
# What a user's desktop may leave in the environment, each to be cleared.
LEFT_BY_A_DESKTOP = {
    "WAYLAND_DISPLAY": "wayland-9",
    "QT_SCALE_FACTOR": "3",
    "QT_QPA_PLATFORM": "wayland",
    "DBUS_SESSION_BUS_ADDRESS": "unix:path=/nowhere",
    "XDG_CURRENT_DESKTOP": "GNOME",
    "QT_QPA_PLATFORMTHEME": "gtk3",
    "XAUTHORITY": "/nowhere",
    "LC_ALL": "fr_CA.UTF-8",
    "FONTCONFIG_FILE": "/nowhere/fonts.conf",
    # GNOME's input method through im-config, and a folder of foreign Qt plugins.
    "QT_IM_MODULE": "ibus",
    "XMODIFIERS": "@im=ibus",
    "QT_PLUGIN_PATH": "/nowhere/plugins",
}
# What the command inside reports of its desktop, one NAME=VALUE a line.
DESKTOP_REPORT = """
echo "runtime=$XDG_RUNTIME_DIR"
echo "runtime_mode=$(stat -c '%a %u' "$XDG_RUNTIME_DIR")"
echo "bus=$DBUS_SESSION_BUS_ADDRESS"
echo "bus_answers=$(dbus-send --session --print-reply --dest=org.freedesktop.DBus / \
    org.freedesktop.DBus.GetId >/dev/null && echo yes)"
echo "sans=$(fc-match -f '%{family}' sans-serif)"
echo "locale=$LANG"
"""


def x_session(*args, env=None):
    # Python's development mode reports every file or pipe the tool leaves open.
    return subprocess.run(
        [COMMAND, *args],
        capture_output=True,
        text=True,
        timeout=120,
        env=dict(os.environ if env is None else env, PYTHONDEVMODE="1"),
    )


class XSessionCommandTest(unittest.TestCase):
    def test_run_hands_on_the_status_inside_a_managed_display(self):
        done = x_session(
            "run",
            "--",
            "sh",
            "-c",
            "xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' && exit 7",
        )
        self.assertEqual(done.returncode, 7, done.stderr)
        self.assertNotIn("ResourceWarning", done.stderr)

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

    def test_run_gives_a_desktop_of_the_sessions_own(self):
        done = x_session(
            "run", "--", "sh", "-c", DESKTOP_REPORT, env=dict(os.environ, **LEFT_BY_A_DESKTOP)
        )
        self.assertEqual(done.returncode, 0, done.stderr)
        seen = dict(line.split("=", 1) for line in done.stdout.splitlines() if "=" in line)
        # A private runtime folder, and the bus listening in it, answering.
        self.assertEqual(seen["runtime_mode"], f"700 {os.getuid()}")
        self.assertNotEqual(seen["runtime"], os.environ.get("XDG_RUNTIME_DIR"))
        self.assertTrue(seen["bus"].startswith(f"unix:path={seen['runtime']}/bus,"), seen)
        self.assertEqual(seen["bus_answers"], "yes", done.stderr)
        # Whatever the machine's default face: DejaVu Sans, the session's font set.
        self.assertEqual(seen["sans"], "DejaVu Sans")
        self.assertEqual(seen["locale"], "C.UTF-8")

    def test_start_leaves_a_session_that_stop_ends(self):
        started = x_session("start")
        self.assertEqual(started.returncode, 0, started.stderr)
        exports = dict(
            line.removeprefix("export ").split("=", 1)
            for line in started.stdout.splitlines()
            if line.startswith("export ")
        )
        pid, display = int(exports["X_SESSION_PID"]), exports["DISPLAY"]
        try:
            server, socket = server_of(pid), socket_of(display)
            probe = subprocess.run(
                ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"],
                env=dict(os.environ, DISPLAY=display),
                capture_output=True,
                text=True,
                timeout=60,
            )
            self.assertIn("window id", probe.stdout, probe.stderr)
        finally:
            stopped = x_session("stop", str(pid))
        self.assertEqual(stopped.returncode, 0, stopped.stderr)
        self.assertFalse(os.path.exists(f"/proc/{pid}"))
        # On a shared machine another server may take the display number at once: the check
        # is that this server's process and its own socket are gone, not the number.
        wait_until(lambda: not is_running(server), "the X server to end", 30)
        self.assertNotEqual(socket_of(display), socket, "the server's socket is left")

    def test_start_hands_the_shell_only_what_reaches_the_session(self):
        # A shell of a Wayland desktop: its HOME must survive the session, its WAYLAND_DISPLAY
        # must not take programs away from it.
        script = """
            home=$HOME
            eval "$("$0" start)" || exit 2
            # A failed check leaves no session behind.
            trap '"$0" stop "$X_SESSION_PID" >/dev/null 2>&1' EXIT
            [ -z "${WAYLAND_DISPLAY+set}" ] || exit 3
            env | grep -E '^XDG_' && exit 3
            xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || exit 4
            trap - EXIT
            "$0" stop "$X_SESSION_PID" || exit 5
            [ "$HOME" = "$home" ] && [ -d "$HOME" ] || exit 6
        """
        env = dict(os.environ, WAYLAND_DISPLAY="wayland-9")
        env = {k: v for k, v in env.items() if not k.startswith("XDG_")}
        done = subprocess.run(
            ["bash", "-c", script, COMMAND],
            env=env,
            capture_output=True,
            text=True,
            timeout=60,
        )
        self.assertEqual(done.returncode, 0, done.stdout + done.stderr)

    def test_start_prints_the_display_the_platform_and_the_bus(self):
        started = x_session("start", env=dict(os.environ, WAYLAND_DISPLAY="wayland-9"))
        self.assertEqual(started.returncode, 0, started.stderr)
        lines = started.stdout.splitlines()
        exported = dict(
            line.removeprefix("export ").split("=", 1)
            for line in lines
            if line.startswith("export ")
        )
        try:
            self.assertEqual(
                sorted(exported),
                ["DBUS_SESSION_BUS_ADDRESS", "DISPLAY", "QT_QPA_PLATFORM", "X_SESSION_PID"],
            )
            self.assertEqual(exported["QT_QPA_PLATFORM"], "xcb")
            self.assertIn("unset WAYLAND_DISPLAY", lines)
            self.assertEqual(len(lines), len(exported) + 1, lines)
        finally:
            x_session("stop", exported.get("X_SESSION_PID", "0"))

    def test_start_with_wayland_hands_the_shell_the_compositor_too(self):
        # A script that runs a program as on a Wayland desktop with Xwayland, where the
        # program finds both servers: the compositor's socket by its whole path.
        started = x_session("start", "--wm", "weston", "--wayland")
        self.assertEqual(started.returncode, 0, started.stderr)
        exported = dict(
            line.removeprefix("export ").split("=", 1)
            for line in started.stdout.splitlines()
            if line.startswith("export ")
        )
        try:
            socket, runtime = exported["WAYLAND_DISPLAY"], exported["XDG_RUNTIME_DIR"]
            self.assertEqual(os.path.dirname(socket), runtime)
            self.assertTrue(stat.S_ISSOCK(os.stat(socket).st_mode), socket)
            self.assertNotIn("unset WAYLAND_DISPLAY", started.stdout)
        finally:
            x_session("stop", exported.get("X_SESSION_PID", "0"))


def stat_fields(pid):
    """(command name, state, parent) of a process, or None when there is none."""
    try:
        with open(f"/proc/{pid}/stat") as stat:
            text = stat.read()
    except (FileNotFoundError, ProcessLookupError):
        return None
    name = text[text.index("(") + 1 : text.rindex(")")]
    state, parent = text[text.rindex(")") + 2 :].split()[:2]
    return name, state, int(parent)


def server_of(keeper):
    """The process id of the Xvfb that the session's keeper started."""
    for entry in os.listdir("/proc"):
        if entry.isdigit() and stat_fields(entry) and stat_fields(entry)[::2] == ("Xvfb", keeper):
            return int(entry)
    raise AssertionError(f"no Xvfb under the session {keeper}")


def socket_of(display):
    """The socket file of the display and what tells it from a later one of the same name."""
    try:
        info = os.stat(f"/tmp/.X11-unix/X{display[1:]}")
        return info.st_ino, info.st_ctime_ns
    except FileNotFoundError:
        return None


def is_running(pid):
    """Whether the process runs: a zombie has ended, only its parent has not reaped it."""
    fields = stat_fields(pid)
    return fields is not None and fields[1] != "Z"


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
