"""The windows as gnome-shell itself has them, native Wayland ones included, which no X client
can see: the session's shell runs the tests' extension (trimorra_testing.gnome_shell_windows),
which answers on the session's bus with each window's caption, frame and what mutter offers
the player for it."""

import json

from gi.repository import GLib

from kwin_windows import KWinWindow
from trimorra_testing import gnome_shell_windows
from trimorra_testing.processes import wait_until


class GnomeWindows:
    """Asks the session's gnome-shell for its windows, through the tests' extension."""

    def __init__(self, session):
        self.session = session
        # The shell enables its extensions after it has started managing the screen.
        wait_until(lambda: self._call("List") is not None, "the shell's windows extension")

    def __call__(self, pid):
        """The windows of the process `pid`, as the shell lists them, the one in front last."""
        fields = ("x", "y", "width", "height", "maximizable", "minimizable", "resizeable")
        return [
            KWinWindow(pid, *(w[f] for f in fields), w["caption"] or "", w["minimized"])
            for w in json.loads(self._call("List"))
            if w["pid"] == pid
        ]

    def minimize(self, pid, caption):
        """Minimises the process's window of that caption, as Super+H does."""
        self._call("Minimize", str(pid), json.dumps(caption))

    def move(self, pid, caption, x, y):
        """Puts the frame of the process's window of that caption at (x, y)."""
        self._call("Move", str(pid), json.dumps(caption), str(x), str(y))

    def _call(self, method, *args):
        try:
            reply = self.session.run(
                "gdbus",
                "call",
                "--session",
                "--dest=org.gnome.Shell",
                f"--object-path={gnome_shell_windows.OBJECT_PATH}",
                f"--method={gnome_shell_windows.INTERFACE}.{method}",
                *args,
            )
        except AssertionError:
            return None  # not exported yet
        values = GLib.Variant.parse(None, reply.strip(), None, None).unpack()
        return values[0] if values else ""
