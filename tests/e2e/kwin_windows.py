"""The windows as kwin_wayland itself has them, native Wayland ones included, which no X client
can see: a KWin script, loaded through KWin's D-Bus scripting interface on the session's bus,
prints each window's caption, frame and what KWin offers the player for it into KWin's log."""

import os
from dataclasses import dataclass

from game_session import wait_until

SCRIPT = """const windows = workspace.clientList();
for (let i = 0; i < windows.length; ++i) {
    const w = windows[i];
    const f = w.frameGeometry;
    print(["MARKER", w.pid, f.x, f.y, f.width, f.height, w.maximizable, w.minimizable,
           w.resizeable, w.caption].join("\\t"));
}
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

    @property
    def centre(self):
        return (self.x + self.width / 2, self.y + self.height / 2)


class KWinWindows:
    """Asks the session's kwin_wayland for its windows, one script each time."""

    def __init__(self, session):
        self.session = session
        self.asked = 0

    def __call__(self, pid):
        """The windows of the process `pid`, as KWin lists them."""
        self.asked += 1
        marker = f"trimorra-windows-{self.asked}"
        path = os.path.join(self.session.tmp.name, f"{marker}.js")
        with open(path, "w") as f:
            f.write(SCRIPT.replace("MARKER", marker))
        self._call("loadScript", f"string:{path}", f"string:{marker}")
        self._call("start")
        lines = wait_until(
            lambda: [
                line for line in self.session.log("kwin_wayland").splitlines() if marker in line
            ]
            or None,
            "KWin's list of windows",
        )
        self._call("unloadScript", f"string:{marker}")
        found = []
        for line in lines:
            (
                _,
                pid_,
                x,
                y,
                width,
                height,
                maximizable,
                minimizable,
                resizeable,
                caption,
            ) = line.split(marker, 1)[1].split("\t")
            if int(pid_) == pid:
                flags = (v == "true" for v in (maximizable, minimizable, resizeable))
                found.append(
                    KWinWindow(int(pid_), int(x), int(y), int(width), int(height), *flags, caption)
                )
        return found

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
