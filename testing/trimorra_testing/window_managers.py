"""The window managers that sessions.py starts, each with the settings it reads in the
session's private home, so that nothing of the machine's decides how it behaves."""

from dataclasses import dataclass, field

from trimorra_testing import gnome_shell_windows


@dataclass(frozen=True)
class WindowManager:
    argv: tuple  # "{home}" stands for the session's home
    needs_bus: bool = False  # a session bus of its own, when the session has none
    env: dict = field(default_factory=dict)
    files: dict = field(default_factory=dict)  # written into the session's home before it starts
    compositor: bool = False  # a Wayland compositor that runs the X server itself (Xwayland)
    # A compositor's Xwayland display: from the line of its log that names it after these
    # words, or else (None) from the environment it gives the command it runs once it is
    # ready, appended after "--".
    display_in_log: str = None
    # A copy without the file capabilities its binary carries (kwin_wayland's cap_sys_resource,
    # which a sandbox may refuse to grant at exec: "Operation not permitted").
    without_capabilities: bool = False
    # The file, in the session's runtime folder, where the compositor writes the Xauthority that
    # its Xwayland asks of clients (a glob); None where Xwayland asks for none.
    xauthority: str = None
    system_bus: bool = False  # a private system bus too (gnome-shell asks it of logind, say)
    # The compositor's own environment, which the programs of the session do not share.
    own_env: dict = field(default_factory=dict)


# fluxbox runs its configuration updater and writes a default set of files into a home without
# them; a set of its own, at the version this fluxbox writes, keeps it from both.
FLUXBOX_INIT = """session.configVersion: 13
session.menuFile: {home}/.fluxbox/menu
session.keyFile: {home}/.fluxbox/keys
session.appsFile: {home}/.fluxbox/apps
session.screen0.workspaces: 1
session.screen0.focusModel: ClickFocus
session.screen0.clickRaises: true
session.screen0.toolbar.visible: true
session.screen0.toolbar.placement: BottomCenter
session.screen0.toolbar.autoHide: false
session.screen0.toolbar.tools: iconbar
session.screen0.iconbar.mode: {static groups} (workspace)
"""
# The title bar raises and moves a window, and its border moves it too, as fluxbox's own keys
# have it; no double click shades a window, and no key does anything.
FLUXBOX_KEYS = """OnTitlebar Mouse1 :MacroCmd {Raise} {Focus} {ActivateTab}
OnTitlebar Move1 :StartMoving
OnTitlebar Mouse3 :WindowMenu
OnWindowBorder Move1 :StartMoving
"""
FLUXBOX_FILES = {
    ".fluxbox/init": FLUXBOX_INIT,
    ".fluxbox/menu": "[begin] (fluxbox)\n[end]\n",
    ".fluxbox/keys": FLUXBOX_KEYS,
    ".fluxbox/apps": "",
    ".fluxbox/startup": "",
}
# icewm's taskbar stays, as the place where a window's own entry shows; its clock, monitors
# and the tips window at start go, since they change from run to run.
ICEWM_PREFERENCES = """ShowTaskBar=1
TaskBarAtTop=0
TaskBarAutoHide=0
TaskBarShowClock=0
TaskBarShowAPMStatus=0
TaskBarShowMailboxStatus=0
TaskBarShowCPUStatus=0
TaskBarShowMEMStatus=0
TaskBarShowNetStatus=0
TaskBarShowWorkspaces=0
TaskBarShowTray=0
ShowHelp=0
ShowThemesMenu=0
WorkspaceNames=" 1 "
"""
# kwin_x11 reads kwinrc from the session's config folder; compositing off, as on the other
# managers but xfwm4-compositor.
KWIN_RC = """[Compositing]
Enabled=false

[Windows]
FocusStealingPreventionLevel=0
"""

MUTTER_DISPLAY = "Using public X11 display "  # mutter's log line, the shell's too
MUTTER_XAUTHORITY = ".mutter-Xwaylandauth.*"
GNOME_ENV = {"XDG_CURRENT_DESKTOP": "GNOME", "GSETTINGS_BACKEND": "memory"}

WINDOW_MANAGERS = {
    "openbox": WindowManager(("openbox", "--sm-disable")),
    # xfwm4 asks xfconfd on the session bus for its settings; without one it takes defaults.
    "xfwm4": WindowManager(("xfwm4", "--compositor=off", "--sm-client-disable"), needs_bus=True),
    # The same with its compositor, which draws every frame itself, as Xfce does by default.
    "xfwm4-compositor": WindowManager(
        ("xfwm4", "--compositor=on", "--sm-client-disable"), needs_bus=True
    ),
    "kwin_x11": WindowManager(
        ("kwin_x11", "--replace"),
        needs_bus=True,
        env={"KWIN_COMPOSE": "N"},
        files={"config/kwinrc": KWIN_RC},
    ),
    "fluxbox": WindowManager(("fluxbox", "-rc", "{home}/.fluxbox/init"), files=FLUXBOX_FILES),
    "icewm": WindowManager(
        ("icewm",),
        env={"ICEWM_PRIVCFG": "{home}/.icewm"},
        files={".icewm/preferences": ICEWM_PREFERENCES},
    ),
    # mutter reads its settings through GSettings; in memory, none of the user's apply.
    "mutter": WindowManager(
        ("mutter", "--x11", "--replace", "--sm-disable"),
        needs_bus=True,
        env={"GSETTINGS_BACKEND": "memory"},
    ),
    "metacity": WindowManager(
        ("metacity", "--replace", "--sm-disable"),
        needs_bus=True,
        env={"GSETTINGS_BACKEND": "memory"},
    ),
    # Headless: no output device, no seat, so no pointer (Xwayland ends on a pointer move
    # through XTEST there). The X display is the one Xwayland listens on.
    "weston": WindowManager(
        (
            "weston",
            "--backend=headless-backend.so",
            "--xwayland",
            "--idle-time=0",
            "--no-config",
            "--socket={socket}",
            "--width={width}",
            "--height={height}",
        ),
        compositor=True,
        display_in_log="xserver listening on display ",
    ),
    # GNOME as its users run it: the shell on a virtual monitor, with GNOME's own defaults
    # (its settings' overrides are read for the desktop XDG_CURRENT_DESKTOP names), settings in
    # memory; its virtual input device moves Xwayland's pointer. Its session is the user's,
    # with the tests' extension, which tells where the native Wayland windows stand.
    "gnome-shell": WindowManager(
        (
            "gnome-shell",
            "--headless",
            "--wayland",
            "--wayland-display={socket}",
            "--virtual-monitor={width}x{height}",
            "--sm-disable",
            f"--mode={gnome_shell_windows.MODE}",
        ),
        env=GNOME_ENV,
        files=gnome_shell_windows.FILES,
        own_env={"XDG_DATA_DIRS": gnome_shell_windows.DATA_DIRS},
        compositor=True,
        display_in_log=MUTTER_DISPLAY,
        xauthority=MUTTER_XAUTHORITY,
        system_bus=True,
    ),
    # mutter itself as a Wayland compositor, without the shell.
    "mutter-wayland": WindowManager(
        (
            "mutter",
            "--headless",
            "--wayland",
            "--wayland-display={socket}",
            "--virtual-monitor={width}x{height}",
            "--sm-disable",
        ),
        env={"GSETTINGS_BACKEND": "memory"},
        compositor=True,
        display_in_log=MUTTER_DISPLAY,
        xauthority=MUTTER_XAUTHORITY,
    ),
    # KDE Plasma's compositor on a virtual output; its fake-input protocol moves Xwayland's
    # pointer.
    "kwin_wayland": WindowManager(
        (
            "kwin_wayland",
            "--virtual",
            "--width={width}",
            "--height={height}",
            "--xwayland",
            "--socket={socket}",
            "--no-lockscreen",
            "--no-global-shortcuts",
        ),
        env={"XDG_CURRENT_DESKTOP": "KDE"},
        compositor=True,
        without_capabilities=True,
    ),
}
