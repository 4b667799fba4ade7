#!/usr/bin/python3
"""One accessible application per process: under GNOME Qt takes its GTK 3 platform theme
(qt6-gtk-platformtheme), which starts GTK, and GTK would put an application of its own, empty,
on the accessibility bus beside the game's. A screen reader, or a client that takes the first
application of the game's process, would find nothing there.

The game runs as under GNOME (XDG_CURRENT_DESKTOP=GNOME, which makes Qt load that theme), and
once as a Qt program told to take the theme (QT_QPA_PLATFORMTHEME=gtk3); each time the AT-SPI
desktop must list exactly one application of its process, the game's, with its board.

Usage: one_application.py PATH_TO_TRIMORRA
"""

import os
import sys
import time

from trimorra_testing.atspi import Client, check, private_desktop, switch_accessibility_on
from trimorra_testing.processes import wait_until

DESKTOPS = (("GNOME", {"XDG_CURRENT_DESKTOP": "GNOME"}), ("gtk3", {"QT_QPA_PLATFORMTHEME": "gtk3"}))
THEME = "/usr/lib/x86_64-linux-gnu/qt6/plugins/platformthemes/libqgtk3.so"  # qt6-gtk-platformtheme
SETTLE_SECONDS = 3.0  # for a second application, registered later, to show


def applications_of(client, pid):
    desktop = client.Atspi.get_desktop(0)
    found = []
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        try:
            if app and app.get_process_id() == pid:
                found.append((app.get_name(), app.get_child_count()))
        except Exception:  # an application that left while being looked at
            continue
    return found


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    try:
        check(os.path.exists(THEME), f"no GTK 3 platform theme at {THEME} (tools/install-deps)")
        with private_desktop("trimorra-one-app-") as (processes, _home, env):
            switch_accessibility_on()
            client = Client()
            for name, variables in DESKTOPS:
                game = processes.start(
                    [sys.argv[1]], env=dict(env, QT_QPA_PLATFORM="xcb", **variables)
                )
                wait_until(
                    lambda: any(windows for _, windows in applications_of(client, game.pid)),
                    "the game's board on the AT-SPI desktop",
                )
                time.sleep(SETTLE_SECONDS)
                found = applications_of(client, game.pid)
                check(len(found) == 1, f"{name}: the game's process has applications {found}")
                print(f"{name}: one application, {found[0][0]!r} with {found[0][1]} window(s)")
                processes.end(game)
    except AssertionError as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
