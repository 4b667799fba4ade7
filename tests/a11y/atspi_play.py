#!/usr/bin/python3
"""Plays a game of Trimorra as a screen reader user would, through AT-SPI only.

Starts its own X session (tools/x_session.py: Xvfb, openbox and a D-Bus session bus, on which
at-spi2-core starts the accessibility bus), switches accessibility on as a screen reader does,
and runs the real game. It then finds the game's window, cells and buttons by their accessible
names, opens the information and help windows, plays by the cells' press action until an
announcement is up, reads it, dismisses it and quits through the quit button. Every process it
starts is ended, whatever happens.

Usage: atspi_play.py PATH_TO_TRIMORRA
"""

import contextlib
import ctypes
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import warnings

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
from x_session import XSession, give_home  # noqa: E402  (the path above first)

PR_SET_CHILD_SUBREAPER = 36
STEP_SECONDS = 0.05
WAIT_SECONDS = 60.0  # only a failing run waits it out; generous for a machine with every core busy

CELLS = [row + column for row in "abc" for column in "123"]
CELL_NAME = re.compile(r"^([abc][123]), (X|O|vide)$")
ANNOUNCEMENTS = (
    "Vous avez gagné!",
    "L'ordi est plus fort que vous!",
    "La Partie est nulle.",
)


class Failure(Exception):
    pass


def wait_for(what, probe, seconds=WAIT_SECONDS, pump=None):
    """Polls `probe` until it returns something true; fails naming `what` at the deadline."""
    deadline = time.monotonic() + seconds
    while True:
        if pump:
            pump()
        result = probe()
        if result:
            return result
        if time.monotonic() > deadline:
            raise Failure(f"timed out waiting for {what}")
        time.sleep(STEP_SECONDS)


def adopted_children():
    """Processes whose parent is this script but that it did not start itself."""
    children = []
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                with open(f"/proc/{entry}/stat") as stat:
                    parent = int(stat.read().rsplit(")", 1)[1].split()[1])
            except (OSError, IndexError, ValueError):
                continue
            if parent == os.getpid():
                children.append(int(entry))
    return children


class Processes:
    """The processes started here, each leading a process group of its own, so that what they
    start in turn (the accessibility bus and its registry) ends with them. This script adopts
    the orphans among them, so none is left behind running or unreaped."""

    def __init__(self):
        self.started = []
        self.sessions = []
        try:
            ctypes.CDLL(None, use_errno=True).prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)
        except (OSError, AttributeError):
            pass  # without it, init reaps them

    def start(self, args, **kwargs):
        process = subprocess.Popen(args, start_new_session=True, **kwargs)
        self.started.append(process)
        return process

    def end_all(self):
        for process in reversed(self.started):
            self.end(process)
        # The X session last, after every program that used it.
        for session in self.sessions:
            session.stop()
        self.sessions.clear()
        for pid in adopted_children():
            try:
                os.kill(pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        deadline = time.monotonic() + 5.0
        while time.monotonic() < deadline:
            try:
                if os.waitpid(-1, os.WNOHANG) == (0, 0):
                    time.sleep(STEP_SECONDS)
            except ChildProcessError:
                return

    @staticmethod
    def end(process):
        for sig, grace in ((signal.SIGTERM, 3.0), (signal.SIGKILL, 3.0)):
            try:
                os.killpg(process.pid, sig)
            except ProcessLookupError:
                pass
            try:
                process.wait(grace)
                # The leader has gone; give the rest of its group the same signal.
                try:
                    os.killpg(process.pid, sig)
                except ProcessLookupError:
                    pass
                return
            except subprocess.TimeoutExpired:
                continue


def start_desktop(processes, home):
    """Xvfb, a session bus that knows the display, and openbox (tools/x_session.py), ended
    with `processes`. Returns the environment, with `home` as the home of every program."""
    session = XSession(wm="openbox", bus=True)
    processes.sessions.append(session)
    env = dict(session.environment(), LANG="C.UTF-8")
    give_home(env, home)
    return env


def switch_accessibility_on():
    """What a screen reader does on start: the accessibility bus's IsEnabled property."""
    from gi.repository import Gio, GLib

    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    session.call_sync(
        "org.a11y.Bus",
        "/org/a11y/bus",
        "org.freedesktop.DBus.Properties",
        "Set",
        GLib.Variant("(ssv)", ("org.a11y.Status", "IsEnabled", GLib.Variant("b", True))),
        None,
        Gio.DBusCallFlags.NONE,
        10000,
        None,
    )


def bus_status(env, name, on=None):
    """One of the accessibility bus's org.a11y.Status properties (IsEnabled,
    ScreenReaderEnabled) asked for, or set when `on` is given, as a desktop's settings do, by a
    process of its own on the session bus of `env`; the bus's launcher starts for it."""
    call = ["Get", f"string:{name}"] if on is None else ["Set", f"string:{name}"]
    if on is not None:
        call.append(f"variant:boolean:{'true' if on else 'false'}")
    subprocess.run(
        [
            "dbus-send",
            "--session",
            "--print-reply",
            "--dest=org.a11y.Bus",
            "/org/a11y/bus",
            f"org.freedesktop.DBus.Properties.{call[0]}",
            "string:org.a11y.Status",
            *call[1:],
        ],
        env=env,
        check=True,
        capture_output=True,
    )


class Client:
    """The assistive technology's side: finds things by name and role, presses them."""

    def __init__(self):
        import gi

        gi.require_version("Atspi", "2.0")
        from gi.repository import Atspi, GLib

        self.Atspi = Atspi
        self.context = GLib.MainContext.default()
        Atspi.init()
        self.told_names = []
        self.notifications = []
        # Kept as attributes: the listeners must outlive this constructor.
        self.listener = Atspi.EventListener.new(self._on_name_changed)
        self.listener.register("object:property-change:accessible-name")
        self.shown_listener = Atspi.EventListener.new(self._on_shown)
        self.shown_listener.register("object:state-changed:showing")
        self.app = None

    def _on_name_changed(self, event):
        name = event.any_data if isinstance(event.any_data, str) else event.source.get_name()
        self.told_names.append(name)

    def _on_shown(self, event):
        """A notification appearing: what a screen reader speaks without the focus moving."""
        source = event.source
        if event.detail1 and source and source.get_role() == self.Atspi.Role.NOTIFICATION:
            source.clear_cache()
            self.notifications.append(source.get_name())

    def heard_since(self, count, what, probe=lambda heard: heard):
        """The notifications after the first `count`, once `probe` accepts them."""
        return wait_for(what, lambda: probe(self.notifications[count:]), pump=self.pump)

    def pump(self):
        while self.context.pending():
            self.context.iteration(False)

    def find_application(self, pid):
        desktop = self.Atspi.get_desktop(0)

        def probe():
            for i in range(desktop.get_child_count()):
                app = desktop.get_child_at_index(i)
                try:
                    if app and app.get_process_id() == pid:
                        return app
                except Exception:  # an application that left while being looked at
                    continue
            return None

        self.app = wait_for("the game on the AT-SPI desktop", probe, pump=self.pump)
        return self.app

    def descendants(self, root, depth=6):
        """Every accessible below `root`, depth first, read afresh."""
        found = []
        if depth == 0:
            return found
        for i in range(root.get_child_count()):
            child = root.get_child_at_index(i)
            if child is not None:
                found.append(child)
                found.extend(self.descendants(child, depth - 1))
        return found

    def windows(self):
        self.app.clear_cache()
        return [self.app.get_child_at_index(i) for i in range(self.app.get_child_count())]

    def window(self, roles, name):
        for window in self.windows():
            if window is not None and window.get_role() in roles and window.get_name() == name:
                return window
        return None

    def cells(self, frame):
        """Cell name to the mark it tells ("X", "O" or "vide"), with the accessible of each."""
        frame.clear_cache()
        cells = {}
        for node in self.descendants(frame):
            match = CELL_NAME.match(node.get_name() or "")
            if match and node.get_role() == self.Atspi.Role.PUSH_BUTTON:
                cells[match.group(1)] = (match.group(2), node)
        return cells

    def button(self, root, name):
        for node in self.descendants(root):
            if node.get_role() == self.Atspi.Role.PUSH_BUTTON and node.get_name() == name:
                return node
        return None

    def press(self, node):
        with warnings.catch_warnings():
            # get_action_name's successor, get_name, is not in Debian 12's bindings yet.
            warnings.simplefilter("ignore", DeprecationWarning)
            names = [
                self.Atspi.Action.get_action_name(node, i).lower()
                for i in range(self.Atspi.Action.get_n_actions(node))
            ]
        for wanted in ("press", "click"):
            if wanted in names:
                if not self.Atspi.Action.do_action(node, names.index(wanted)):
                    raise Failure(f"{node.get_name()!r} refused its {wanted} action")
                return
        raise Failure(f"{node.get_name()!r} has no press action, only {names}")


class Burst:
    """Presses sent to the application as one burst of asynchronous calls on the accessibility
    bus, so that it takes them in one go, as it takes a screen reader's commands that come
    close together; the bindings' press waits for each reply before the next."""

    def __init__(self, pid):
        from gi.repository import Gio, GLib

        self.Gio, self.GLib = Gio, GLib
        session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        address = self._call(
            session, "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None
        )[0]
        self.bus = Gio.DBusConnection.new_for_address_sync(
            address,
            Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
            | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
            None,
            None,
        )
        roots = self._call(
            self.bus,
            "org.a11y.atspi.Registry",
            "/org/a11y/atspi/accessible/root",
            "org.a11y.atspi.Accessible",
            "GetChildren",
            None,
        )[0]
        self.name = next(
            name
            for name, _ in roots
            if self._call(
                self.bus,
                "org.freedesktop.DBus",
                "/org/freedesktop/DBus",
                "org.freedesktop.DBus",
                "GetConnectionUnixProcessID",
                GLib.Variant("(s)", (name,)),
            )[0]
            == pid
        )

    def _call(self, bus, name, path, interface, method, args):
        return bus.call_sync(
            name, path, interface, method, args, None, self.Gio.DBusCallFlags.NONE, 10000, None
        ).unpack()

    def press(self, nodes, action=0):
        """The action numbered `action` of every node at once; returns once all have replied."""
        replies = []
        for node in nodes:
            self.bus.call(
                self.name,
                node.path,
                "org.a11y.atspi.Action",
                "DoAction",
                self.GLib.Variant("(i)", (action,)),
                None,
                self.Gio.DBusCallFlags.NONE,
                10000,
                None,
                lambda bus, result: replies.append(bus.call_finish(result)),
            )
        context = self.GLib.MainContext.default()
        wait_for(
            "the presses to be taken",
            lambda: len(replies) == len(nodes),
            pump=lambda: context.iteration(False),
        )


def marks(client, frame):
    return {cell: mark for cell, (mark, _) in client.cells(frame).items()}


def check(condition, message):
    if not condition:
        raise Failure(message)


def check_box_is_told_by_its_ok(client, box, outcome):
    """The focused OK carries the ending, which a screen reader reads however it takes the box;
    the box's text labels the OK, so that it is not read again as the box's own message."""
    ok = wait_for("the box's OK", lambda: client.button(box, "OK"))
    told = ok.get_description()
    check(
        told.startswith(("Vous jouez ", "Vous passez, ")) and told.endswith(" " + outcome),
        f"the OK is described as {told!r}",
    )
    labels = [
        node
        for node in client.descendants(box)
        if node.get_role() == client.Atspi.Role.LABEL and node.get_name() == outcome
    ]
    check(labels, "no label reads the outcome")
    for label in labels:
        targets = [
            relation.get_target(i)
            for relation in label.get_relation_set()
            if relation.get_relation_type() == client.Atspi.RelationType.LABEL_FOR
            for i in range(relation.get_n_targets())
        ]
        check(ok in targets, f"the outcome's label is no label for the OK: {targets}")
    print(f"the OK tells: {told}")


def play(client, game):
    app = client.find_application(game.pid)
    check(app.get_name() in ("trimorra", "Trimorra"), f"application named {app.get_name()!r}")
    frame = wait_for(
        'the frame "Trimorra"', lambda: client.window([client.Atspi.Role.FRAME], "Trimorra")
    )

    board = wait_for(
        "nine empty cells", lambda: (lambda m: m if len(m) == 9 else None)(marks(client, frame))
    )
    check(board == {cell: "vide" for cell in CELLS}, f"a fresh board reads {board}")
    for name in ("Infos", "Aide", "Quitter"):
        check(client.button(frame, name), f"no push button {name!r}")

    # The information and help windows come up as frames with their captions and stay up
    # beside the board while it is played.
    for button, caption in (("Infos", "Infos"), ("Aide", "aides (ou comment devenir meilleur)")):
        client.press(client.button(frame, button))
        wait_for(
            f"the frame {caption!r}", lambda: client.window([client.Atspi.Role.FRAME], caption)
        )

    # The first move: the player's X on b2, the computer's O somewhere else, both told, and
    # the turn announced in the order it was played.
    heard = len(client.notifications)
    client.press(client.cells(frame)["b2"][1])
    board = wait_for(
        "X on b2 and one O",
        lambda: (lambda m: m if m.get("b2") == "X" and list(m.values()).count("O") == 1 else None)(
            marks(client, frame)
        ),
    )
    answer = next(cell for cell, mark in board.items() if mark == "O")
    print(f"b2 pressed; the computer answered on {answer}")
    wait_for(
        "the name changes to be told",
        lambda: {"b2, X", f"{answer}, O"} <= set(client.told_names),
        pump=client.pump,
    )
    turn = client.heard_since(heard, "the turn to be announced")
    check(turn == [f"Vous jouez b2. L'ordi joue {answer}."], f"announced {turn}")

    # A refused press, on the computer's O, changes nothing and says so; then the move after it.
    heard = len(client.notifications)
    client.press(client.cells(frame)[answer][1])
    free = next(cell for cell, mark in marks(client, frame).items() if mark == "vide")
    client.press(client.cells(frame)[free][1])
    turn = client.heard_since(
        heard,
        f"the refusal and the move on {free} to be announced",
        lambda heard: len(heard) >= 2 and heard,
    )
    check(
        len(turn) == 2
        and turn[0] == f"{answer} est à l'ordi."
        and turn[1].startswith(f"Vous jouez {free}. L'ordi joue "),
        f"after a refused press on {answer} and a move on {free}, announced {turn}",
    )

    # On through the first free cell each time, until an announcement is up.
    dialog_roles = [client.Atspi.Role.DIALOG, client.Atspi.Role.ALERT]
    announcement = None
    for _ in range(9):
        free = [cell for cell, mark in marks(client, frame).items() if mark == "vide"]
        check(free, "the board filled without an announcement")
        before = marks(client, frame)
        heard = len(client.notifications)
        client.press(client.cells(frame)[free[0]][1])

        def settled():
            box = client.window(dialog_roles, "Trimorra")
            if box:
                return box
            now = marks(client, frame)
            return (
                now != before
                and list(now.values()).count("X") == list(now.values()).count("O")
                and now
            )

        result = wait_for(f"the move on {free[0]}", settled)
        if not isinstance(result, dict):
            announcement = result
            break
    check(announcement, "no announcement in nine moves")

    texts = [node.get_name() for node in client.descendants(announcement)]
    said = [text for text in texts if text in ANNOUNCEMENTS]
    check(said, f"the announcement box reads {texts}")
    print(f"announced: {said[0]}")
    check_box_is_told_by_its_ok(client, announcement, said[0])
    check("X" in marks(client, frame).values(), "the deciding position is not on the board")
    # The move that ended the game is the box's to speak; nothing else talks over it.
    client.pump()
    check(
        client.notifications[heard:] == [],
        f"announced with the box up: {client.notifications[heard:]}",
    )

    client.press(wait_for("the box's OK", lambda: client.button(announcement, "OK")))
    wait_for("the box to go", lambda: client.window(dialog_roles, "Trimorra") is None)
    wait_for("an empty board", lambda: set(marks(client, frame).values()) == {"vide"})
    told = client.heard_since(heard, "the new game to be announced")
    check(told == ["Nouvelle partie : le plateau est vide."], f"after OK, announced {told}")

    # Quitting ends the program with the other two windows still up.
    client.press(client.button(frame, "Quitter"))
    try:
        status = game.wait(WAIT_SECONDS)
    except subprocess.TimeoutExpired:
        raise Failure('the game did not end on "Quitter"') from None
    check(status == 0, f"the game ended with status {status}")


@contextlib.contextmanager
def private_desktop(prefix):
    """A private desktop (start_desktop) that this process lives in while the block runs: its
    environment replaces this process's, and everything started in it ends with the block."""
    processes = Processes()
    home = tempfile.mkdtemp(prefix=prefix)

    # A test runner that gives up on this script stops it with a signal, which may come while
    # a binding runs a Python callback that would swallow an exception: clean up right here.
    def stopped(number, _frame):
        processes.end_all()
        shutil.rmtree(home, ignore_errors=True)
        os._exit(128 + number)

    for sig in (signal.SIGTERM, signal.SIGHUP, signal.SIGINT):
        signal.signal(sig, stopped)
    try:
        env = start_desktop(processes, home)
        os.environ.clear()
        os.environ.update(env)
        yield processes, home, env
    finally:
        processes.end_all()
        shutil.rmtree(home, ignore_errors=True)


def start_game(processes, env, program):
    """The game on the private desktop, with its accessibility on from the start."""
    game_env = dict(env, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    return processes.start([program], env=game_env)


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    try:
        with private_desktop("trimorra-atspi-") as (processes, _home, env):
            switch_accessibility_on()
            client = Client()
            play(client, start_game(processes, env, sys.argv[1]))
        print("played, read and quit through AT-SPI")
        return 0
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        return 1


if __name__ == "__main__":
    sys.exit(main())
