"""The assistive technology's side of the game, through AT-SPI: a client of the accessibility
bus that finds the game's windows, cells and buttons by their accessible names and roles and
presses them as a screen reader does, hears what the game tells, and the private desktop
(sessions.py: Xvfb, openbox and a session bus, on which at-spi2-core starts the accessibility
bus) that such a client and the game meet on. The accessibility tests and the end-to-end tests
that drive the game without a pointer share it."""

import contextlib
import os
import re
import shutil
import signal
import subprocess
import tempfile
import warnings

from trimorra_testing.processes import Processes, wait_until
from trimorra_testing.sessions import XSession, give_home

CELL_NAME = re.compile(r"^([abc][123]), (X|O|vide)$")


class Failure(AssertionError):
    """What a client found wrong with the game."""


def start_desktop(processes, home):
    """Xvfb, a session bus that knows the display, and openbox (sessions.py), ended
    with `processes`. Returns the environment, with `home` as the home of every program."""
    session = XSession(wm="openbox")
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
        return wait_until(lambda: probe(self.notifications[count:]), what, pump=self.pump)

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

        self.app = wait_until(probe, "the game on the AT-SPI desktop", pump=self.pump)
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
        wait_until(
            lambda: len(replies) == len(nodes),
            "the presses to be taken",
            pump=lambda: context.iteration(False),
        )


def marks(client, frame):
    return {cell: mark for cell, (mark, _) in client.cells(frame).items()}


def check(condition, message):
    if not condition:
        raise Failure(message)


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
