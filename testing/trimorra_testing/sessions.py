"""One virtual X session: Xvfb on a display it picks itself, a window manager, and an
environment for the programs run in it, cleared of everything that would move them elsewhere.

The end-to-end tests, the accessibility tests, the screenshots and the start-up benchmark import
it; shell scripts use its command, tools/x-session (session_command.py).

Every session is a desktop defined here, not by the machine: a session bus of its own, a
private runtime folder that holds the bus's socket, a home and XDG folders of its own, the
C.UTF-8 locale, scale 1, and a font configuration of its own (fonts.py; DejaVu Sans unless
`fonts` names another set).

Window managers: openbox (the default), xfwm4, xfwm4-compositor (xfwm4 compositing), kwin_x11,
mutter, metacity, fluxbox, icewm; each with settings of its own in the session's home where it
reads any, so that nothing of the machine's decides how it behaves. And the Wayland compositors,
no X window managers on Xvfb but headless compositors whose Xwayland server is the session's X
server and which frame its X windows themselves: weston, gnome-shell (GNOME as its users run
it, with a private system bus), mutter-wayland (mutter alone) and kwin_wayland (KDE Plasma's);
a native Wayland client takes wayland_environment(). Each process started here
leads a process group of its own and gets SIGKILL when the process that started it goes, so
nothing outlives a test that a runner kills; stop() ends the groups in the reverse order
(processes.py).
"""

import glob
import os
import shutil
import subprocess
import tempfile

from trimorra_testing import fonts as font_sets
from trimorra_testing import tell_display
from trimorra_testing.processes import DEADLINE, die_with_parent, end_group, read_line, wait_until
from trimorra_testing.window_managers import WINDOW_MANAGERS

# Variables that would move a program off this session's X server, onto another bus or
# desktop's settings, or change its scale, locale or fonts. The session's own values are set
# after clearing.
FOREIGN_VARIABLES = (
    "WAYLAND_DISPLAY",
    "XAUTHORITY",
    "DBUS_SESSION_BUS_ADDRESS",
    "SESSION_MANAGER",
    "XDG_CURRENT_DESKTOP",
    "XDG_SESSION_DESKTOP",
    "XDG_SESSION_TYPE",
    "DESKTOP_SESSION",
    "GDK_BACKEND",
    "GDK_SCALE",
    "QT_QPA_PLATFORM",
    "QT_QPA_PLATFORMTHEME",
    "QT_STYLE_OVERRIDE",
    "QT_SCALE_FACTOR",
    "QT_SCREEN_SCALE_FACTORS",
    "QT_AUTO_SCREEN_SCALE_FACTOR",
    "QT_ENABLE_HIGHDPI_SCALING",
    "QT_FONT_DPI",
    # An input method of the desktop (GNOME's im-config sets ibus) would load its plugin into
    # the game, and a plugin path would load plugins other than the system's.
    "QT_IM_MODULE",
    "XMODIFIERS",
    "QT_PLUGIN_PATH",
    "LC_ALL",
    "LC_CTYPE",
    "LC_MESSAGES",
    "LC_NUMERIC",
    "LANGUAGE",
    "FONTCONFIG_FILE",
    "FONTCONFIG_PATH",
)
LOCALE = "C.UTF-8"  # on every Debian machine, whatever locales it has generated
READY_TITLE = "x-session-ready"  # the window that shows the window manager at work
READY_ANSWER = 5.0  # seconds after which the window is mapped again
WAYLAND_SOCKET = "wayland-x-session"  # in the session's runtime folder


def give_home(env, home):
    """Makes `home` the home of the programs that `env` starts, with folders of its own for
    their settings, caches, data and runtime files, private as a login's are."""
    env["HOME"] = home
    for name, folder in (
        ("XDG_CONFIG_HOME", "config"),
        ("XDG_CACHE_HOME", "cache"),
        ("XDG_DATA_HOME", "data"),
        ("XDG_RUNTIME_DIR", "runtime"),
    ):
        env[name] = os.path.join(home, folder)
        os.makedirs(env[name], mode=0o700, exist_ok=True)


class XSession:
    """Xvfb, a session bus and a window manager, until stop()."""

    def __init__(self, wm="openbox", screen="1024x768", fonts=font_sets.DEFAULT_SET, files=None):
        """`files` (a path in the session's home to its text) are written there beside the
        window manager's own settings before it starts, as a desktop's settings would be."""
        if wm not in WINDOW_MANAGERS:
            raise ValueError(f"unknown window manager {wm!r}; known: {', '.join(WINDOW_MANAGERS)}")
        self.wm = wm
        self.files = dict(WINDOW_MANAGERS[wm].files, **(files or {}))
        self.tmp = tempfile.TemporaryDirectory(prefix="trimorra-x-")
        self.processes = []
        self.display = None
        self.bus_address = None
        self.manager = None
        self.fonts_conf = font_sets.write(os.path.join(self.tmp.name, "fonts"), fonts)
        self.wayland_display = None
        self.xauthority = None
        try:
            if WINDOW_MANAGERS[wm].compositor:
                self._start_compositor(screen)
            else:
                self._start_server(screen)
                # The services the bus starts (AT-SPI's registry, which makes input through
                # XTEST) take the display from its environment.
                self._start_bus()
            self._start_window_manager()
        except BaseException:
            self.stop()
            raise

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.stop()

    def spawn(self, argv, env=None, log_name=None, **kwargs):
        """Starts a program that dies with this process; its output goes to log(log_name)."""
        log_name = log_name or os.path.basename(argv[0])
        kwargs.setdefault("stdout", None)
        with open(self.log_path(log_name), "ab") as log:
            if kwargs["stdout"] is None:
                kwargs["stdout"] = log
            process = subprocess.Popen(
                argv,
                env=self.environment() if env is None else env,
                stdin=subprocess.DEVNULL,
                stderr=log,
                preexec_fn=die_with_parent,
                start_new_session=True,
                **kwargs,
            )
        self.processes.append(process)
        return process

    def _start_server(self, screen):
        # -displayfd lets the server pick a free display itself, so parallel sessions never
        # race for a number.
        read_end, write_end = os.pipe()
        try:
            self.spawn(
                [
                    "Xvfb",
                    "-displayfd",
                    str(write_end),
                    "-screen",
                    "0",
                    f"{screen}x24",
                    "-dpi",
                    "96",
                    "-nolisten",
                    "tcp",
                    "-noreset",
                ],
                env=self._cleared(),
                pass_fds=(write_end,),
            )
        finally:
            os.close(write_end)
        with os.fdopen(read_end, "rb") as pipe:
            try:
                self.display = ":" + read_line(pipe, "Xvfb's display number")
            except RuntimeError as error:
                raise RuntimeError(f"{error}: {self.log('Xvfb')}") from None

    def _start_bus(self, name="bus"):
        """A bus in the session's runtime folder, where a desktop's listens, rather than in
        /tmp; the session's own bus unless `name` names another, whose address it returns."""
        socket = os.path.join(self._cleared()["XDG_RUNTIME_DIR"], name)
        bus = self.spawn(
            [
                "dbus-daemon",
                "--session",
                f"--address=unix:path={socket}",
                "--nofork",
                "--nopidfile",
                "--print-address",
            ],
            stdout=subprocess.PIPE,
            text=True,
            log_name=f"dbus-daemon-{name}",
        )
        address = read_line(bus.stdout, f"the address of {name}")
        # The daemon prints nothing after its address.
        bus.stdout.close()
        if name == "bus":
            self.bus_address = address
        return address

    def _start_compositor(self, screen):
        """A Wayland compositor on a socket of the session's own, in its runtime folder, with
        the X server it starts for X clients; that server's display becomes the session's."""
        width, height = screen.split("x")
        # Xwayland listens in the folder that Xvfb would make; the compositor only binds there.
        os.makedirs("/tmp/.X11-unix", mode=0o1777, exist_ok=True)
        manager = WINDOW_MANAGERS[self.wm]
        argv = [a.format(socket=WAYLAND_SOCKET, width=width, height=height) for a in manager.argv]
        if manager.without_capabilities:
            argv[0] = self._copy_without_capabilities(argv[0])
        # Its own services are on the session bus, as on a desktop, so the bus comes first;
        # what the bus starts learns the displays once they are known.
        self._start_bus()
        home = self._write_files(manager)
        own = {k: v.replace("{home}", home) for k, v in manager.own_env.items()}
        env = dict(self._cleared(), **manager.env, **own)
        if not manager.display_in_log:
            argv += ["--", os.path.abspath(tell_display.__file__)]
        if self.bus_address:
            env["DBUS_SESSION_BUS_ADDRESS"] = self.bus_address
        if manager.system_bus:
            env["DBUS_SYSTEM_BUS_ADDRESS"] = self._start_bus("system_bus")
        self.manager = self.spawn(argv, env=env, log_name=self.wm)
        marker = manager.display_in_log or tell_display.TOLD_DISPLAY

        def display():
            for line in self.log(self.wm).splitlines():
                if marker in line:
                    return line.split(marker, 1)[1].split()[0].strip(",")
            if self.manager.poll() is not None:
                raise RuntimeError(f"{self.wm} ended: {self.log(self.wm)[-2000:]}")
            return None

        try:
            self.display = wait_until(display, f"{self.wm}'s X display")
        except AssertionError as error:
            raise AssertionError(f"{error}: {self.log(self.wm)[-2000:]}") from None
        self.wayland_display = WAYLAND_SOCKET
        if manager.xauthority:
            pattern = os.path.join(env["XDG_RUNTIME_DIR"], manager.xauthority)
            self.xauthority = wait_until(
                lambda: next(iter(glob.glob(pattern)), None), f"{self.wm}'s Xauthority"
            )
        names = ["DISPLAY", "WAYLAND_DISPLAY"] + (["XAUTHORITY"] if self.xauthority else [])
        subprocess.run(
            ["dbus-update-activation-environment", *names],
            env=dict(self.environment(), WAYLAND_DISPLAY=self.wayland_display),
            check=True,
            timeout=DEADLINE,
        )

    def _copy_without_capabilities(self, program):
        """A copy of the program in the session's folder: a copy carries no file capability."""
        copy = os.path.join(self.tmp.name, os.path.basename(program))
        shutil.copy(shutil.which(program), copy)
        return copy

    def _start_window_manager(self):
        manager = WINDOW_MANAGERS[self.wm]
        if manager.compositor:  # it manages the X windows itself, once an X client connects
            try:
                wait_until(self.manager_name, f"{self.wm} to manage the screen")
            except AssertionError as error:
                raise AssertionError(f"{error}: {self.log(self.wm)[-2000:]}") from None
            return
        home = self._write_files(manager)
        argv = [a.replace("{home}", home) for a in manager.argv]
        if manager.needs_bus and not self.bus_address:
            argv = ["dbus-run-session", "--"] + argv
        env = {k: v.replace("{home}", home) for k, v in manager.env.items()}
        self.manager = self.spawn(argv, env=dict(self.environment(), **env), log_name=self.wm)
        wait_until(self.manager_name, f"{self.wm} to manage the screen")
        self._wait_until_managing()

    def _write_files(self, manager):
        """Writes the manager's files and the session's own into the session's home; returns
        the home."""
        home = self._cleared()["HOME"]
        for name, text in self.files.items():
            path = os.path.join(home, name)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w") as f:
                f.write(text.replace("{home}", home))
        return home

    def _wait_until_managing(self):
        """Returns once the window manager has taken on a window of its own. A manager names
        itself on the screen before it has read its settings and taken on the windows already
        there; on a busy machine a window mapped in between may never be taken on. A window
        not taken on within READY_ANSWER is mapped again, until the deadline."""
        shown = []

        def hide():
            for window in shown:
                end_group(window)
                self.processes.remove(window)
            shown.clear()

        def show_again():
            hide()
            shown.append(
                self.spawn(
                    ["xmessage", "-title", READY_TITLE, "-geometry", "+0+0", "ready"],
                    log_name="xmessage",
                )
            )

        try:
            wait_until(
                lambda: "Normal" in self._xprop("-name", READY_TITLE, "WM_STATE"),
                f"{self.wm} to take on a window",
                act=show_again,
                answer=READY_ANSWER,
            )
        finally:
            hide()

    def ensure_window_manager(self):
        """Starts the window manager again if it has ended, as a desktop's session manager
        does, and returns the status it ended with; None while it runs. metacity, for one,
        ends on an X error about a window that went away under it, which a busy machine makes
        likelier."""
        if self.manager is None or self.manager.poll() is None:
            return None
        if WINDOW_MANAGERS[self.wm].compositor:
            raise RuntimeError(
                f"{self.wm}, and its X server with it, ended: " f"{self.log(self.wm)[-2000:]}"
            )
        status = self.manager.returncode
        self.processes.remove(self.manager)
        self._start_window_manager()
        return status

    def _cleared(self):
        env = {k: v for k, v in os.environ.items() if k not in FOREIGN_VARIABLES}
        # A home of the session's own: no user's settings, fonts or caches apply.
        give_home(env, self.tmp.name)
        env["LANG"] = LOCALE
        env["FONTCONFIG_FILE"] = self.fonts_conf
        return env

    def environment(self):
        """What a program run in this session needs, and nothing that would lead it away."""
        env = self._cleared()
        if self.display:
            env["DISPLAY"] = self.display
        if self.xauthority:
            env["XAUTHORITY"] = self.xauthority
        env["QT_QPA_PLATFORM"] = "xcb"
        if self.bus_address:
            env["DBUS_SESSION_BUS_ADDRESS"] = self.bus_address
        if WINDOW_MANAGERS[self.wm].compositor:
            env.update(WINDOW_MANAGERS[self.wm].env)  # the desktop it is, as its users see it
        return env

    def wayland_environment(self):
        """The same for a program that runs natively on the compositor, as on a Wayland
        desktop whose user asks Qt for Wayland; None in a session without a compositor."""
        if self.wayland_display is None:
            return None
        env = self.environment()
        env["WAYLAND_DISPLAY"] = self.wayland_display
        env["QT_QPA_PLATFORM"] = "wayland"
        return env

    def manager_name(self):
        """The name that the running window manager gives itself, or None before it runs."""
        check = self._xprop("-root", "_NET_SUPPORTING_WM_CHECK").split("#")
        if len(check) < 2:
            return None
        name = self._xprop("-id", check[1].strip().split(",")[0], "_NET_WM_NAME").split("=")
        return name[1].strip().strip('"') if len(name) > 1 else None

    def _xprop(self, *args):
        """xprop's answer; none when it has not answered within READY_ANSWER: an Xwayland that
        its compositor starts on the first client's connection may leave that first client
        hanging now and then (gnome-shell on a busy machine), and the caller asks again."""
        try:
            return subprocess.run(
                ["xprop", "-notype", *args],
                env=self.environment(),
                capture_output=True,
                text=True,
                timeout=READY_ANSWER,
            ).stdout
        except subprocess.TimeoutExpired:
            return ""

    def log_path(self, program):
        return os.path.join(self.tmp.name, program + ".log")

    def log(self, program):
        path = self.log_path(program)
        if not os.path.exists(path):
            return ""
        with open(path, errors="replace") as f:
            return f.read()

    def stop(self):
        for process in reversed(self.processes):
            end_group(process)
        self.processes.clear()
        self._unmount_left()
        self.tmp.cleanup()

    def _unmount_left(self):
        """A desktop session's document portal mounts its file system (FUSE, the user's own, as
        fusermount3 unmounts it) in the session's runtime folder; once the portal is gone, the
        mount is there still, and refuses to be removed."""
        with open("/proc/self/mounts") as mounts:
            points = [line.split()[1] for line in mounts]
        for point in points:
            if point.startswith(self.tmp.name + os.sep):
                subprocess.run(["fusermount3", "-u", "-z", point], check=False, capture_output=True)
