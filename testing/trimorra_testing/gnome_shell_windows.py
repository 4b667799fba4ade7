"""The test sessions' own GNOME Shell extension: the shell exports, on the session bus, each
window's caption, frame and what mutter offers the player for it, native Wayland windows
included, which no X client sees; it moves or minimises a window as a player would.

GNOME Shell 43 has no unsafe mode to evaluate a script in, and its introspection interface
tells no window's place. An extension that a session mode of the session's own enables needs
no setting: the sessions keep GNOME's settings in memory, out of any other program's reach."""

import json

UUID = "trimorra-windows@tests.trimorra"
MODE = "trimorra-tests"
OBJECT_PATH = "/org/trimorra/TestWindows"
INTERFACE = "org.trimorra.TestWindows"

EXTENSION = """const { Gio, Meta } = imports.gi;

const IFACE = `<node><interface name="INTERFACE">
  <method name="List"><arg type="s" direction="out" name="windows"/></method>
  <method name="Close">
    <arg type="i" direction="in" name="pid"/><arg type="s" direction="in" name="caption"/>
  </method>
  <method name="Minimize">
    <arg type="i" direction="in" name="pid"/><arg type="s" direction="in" name="caption"/>
  </method>
  <method name="Move">
    <arg type="i" direction="in" name="pid"/><arg type="s" direction="in" name="caption"/>
    <arg type="i" direction="in" name="x"/><arg type="i" direction="in" name="y"/>
  </method>
</interface></node>`;

function windows() {
    return global.get_window_actors().map(actor => actor.meta_window);
}

function describe(window) {
    const frame = window.get_frame_rect();
    return {
        pid: window.get_pid(), x: frame.x, y: frame.y, width: frame.width,
        height: frame.height, maximizable: window.can_maximize(),
        minimizable: window.can_minimize(), resizeable: window.allows_resize(),
        minimized: window.minimized, caption: window.get_title(),
    };
}

function named(pid, caption) {
    return windows().filter(w => w.get_pid() === pid && w.get_title() === caption);
}

// What a player does with the shell's own means: drags a window, presses Super+H on it, closes
// it as its title bar's button does.
const Windows = {
    List: () => JSON.stringify(windows().map(describe)),
    Close: (pid, caption) => named(pid, caption).forEach(w => w.delete(global.get_current_time())),
    Minimize: (pid, caption) => named(pid, caption).forEach(w => w.minimize()),
    Move: (pid, caption, x, y) => named(pid, caption).forEach(w => w.move_frame(true, x, y)),
};

let exported = null;

function init() {}

function enable() {
    exported = Gio.DBusExportedObject.wrapJSObject(IFACE, Windows);
    exported.export(Gio.DBus.session, 'OBJECT_PATH');
}

function disable() {
    exported.unexport();
    exported = null;
}
""".replace(
    "INTERFACE", INTERFACE
).replace(
    "OBJECT_PATH", OBJECT_PATH
)

METADATA = json.dumps(
    {
        "uuid": UUID,
        "name": "Trimorra test windows",
        "description": "The windows' frames for the end-to-end tests",
        "shell-version": ["43"],
    }
)
# GNOME's own session as its users run it, with the extension.
SESSION_MODE = json.dumps({"parentMode": "user", "enabledExtensions": [UUID]})

# Written into the session's home: the extension where the shell looks for a user's, the mode
# in a data folder of the session's own that the shell is given first.
FILES = {
    f"data/gnome-shell/extensions/{UUID}/extension.js": EXTENSION,
    f"data/gnome-shell/extensions/{UUID}/metadata.json": METADATA,
    f"share/gnome-shell/modes/{MODE}.json": SESSION_MODE,
}
DATA_DIRS = "{home}/share:/usr/local/share:/usr/share"
