"""The windows as kwin_wayland itself has them, native Wayland ones included, which no X client
can see: a KWin script, loaded through KWin's D-Bus scripting interface on the session's bus,
prints each window's caption, frame and what KWin offers the player for it into KWin's log."""

import json
import os
from dataclasses import dataclass

from trimorra_testing.processes import wait_until

SCRIPT = """const windows = workspace.clientList();
for (let i = 0; i < windows.length; ++i) {
    const w = windows[i];
    const f = w.frameGeometry;
    print(["MARKER", w.pid, f.x, f.y, f.width, f.height, w.maximizable, w.minimizable,
           w.resizeable, w.caption].join("\\t"));
}
"""

# Moves the windows of one process and caption, as a player drags them.
MOVE = """const windows = workspace.clientList();
for (let i = 0; i < windows.length; ++i) {
    const w = windows[i];
    if (w.pid == PID && w.caption == CAPTION) {
        const f = w.frameGeometry;
        w.frameGeometry = {x: @X@, y: @Y@, width: f.width, height: f.height};
    }
}
print("MARKER");
"""


@dataclass(frozen=True)
class KWinWindow:
    pid: int
    x: int
    y: int
    width: int
    height: int
    maximizable: bool
    minimizable: bool
    resizeable: bool
    caption: str
    minimized: bool = False  # told by the shell only


class KWinWindows:
    """Asks the session's kwin_wayland for its windows, one script each time."""

    def __init__(self, session):
        self.session = session
        self.asked = 0

    def __call__(self, pid):
        """The windows of the process `pid`, as KWin lists them."""
        found = []
        for line in self._run(SCRIPT):
            fields = line.split("\t")[1:]
            if int(fields[0]) == pid:
                numbers = (int(n) for n in fields[:5])
                flags = (v == "true" for v in fields[5:8])
                found.append(KWinWindow(*numbers, *flags, fields[8]))
        return found

    def move(self, pid, caption, x, y):
        """Puts the frame of the process's window of that caption at (x, y)."""
        script = MOVE.replace("PID", str(pid)).replace("CAPTION", json.dumps(caption))
        self._run(script.replace("@X@", str(x)).replace("@Y@", str(y)))

    def _run(self, script):
        """Runs the script in KWin; returns the lines of KWin's log that it printed."""
        self.asked += 1
        marker = f"trimorra-windows-{self.asked}"
        path = os.path.join(self.session.tmp.name, f"{marker}.js")
        with open(path, "w") as f:
            f.write(script.replace("MARKER", marker))
        self._call("loadScript", f"string:{path}", f"string:{marker}")
        self._call("start")
        lines = wait_until(
            lambda: [
                line for line in self.session.log("kwin_wayland").splitlines() if marker in line
            ]
            or None,
            "KWin to run its script",
        )
        self._call("unloadScript", f"string:{marker}")
        return lines

    def _call(self, method, *args):
        self.session.run(
            "dbus-send",
            "--session",
            "--print-reply",
            "--dest=org.kde.KWin",
            "/Scripting",
            f"org.kde.kwin.Scripting.{method}",
            *args,
        )
