"""One virtual X session from a shell: Xvfb on a display it picks itself, a window manager,
and an environment for the programs run in it, cleared of everything that would move them
elsewhere (sessions.py).

    tools/x-session run [--wm NAME] [--screen WxH] -- COMMAND [ARG...]
        runs COMMAND in a fresh session and exits with its status
    eval "$(tools/x-session start [--wm NAME] [--screen WxH] [--wayland])"
        starts a session that outlives the command and prints, for the shell to take on,
        what a program needs to reach it and nothing more: DISPLAY, QT_QPA_PLATFORM=xcb,
        DBUS_SESSION_BUS_ADDRESS (the session's own bus), `unset WAYLAND_DISPLAY`, and
        X_SESSION_PID; the shell keeps its own HOME, folders, fonts and settings (`run` gives
        its command the session's whole cleared environment instead); with --wayland, under
        a compositor, WAYLAND_DISPLAY (the socket's whole path) and XDG_RUNTIME_DIR are kept
        for a program to find the compositor, instead of unset
    tools/x-session stop PID
        ends the session that `start` printed as X_SESSION_PID
"""

import argparse
import os
import shlex
import shutil
import signal
import subprocess
import sys

from trimorra_testing import sessions
from trimorra_testing.processes import wait_until
from trimorra_testing.sessions import XSession
from trimorra_testing.window_managers import WINDOW_MANAGERS

# What `start` hands a shell: the session's display, the platform that takes Qt there and the
# bus when there is one; and WAYLAND_DISPLAY goes, since other toolkits would follow it to the
# desktop the shell runs on. The session's HOME and folders stay out: they are deleted with it.
# With --wayland, under a compositor, WAYLAND_DISPLAY leads to the session's compositor instead,
# by the socket's whole path, with the runtime folder it lies in.
REACHING_VARIABLES = ("DISPLAY", "QT_QPA_PLATFORM", "DBUS_SESSION_BUS_ADDRESS")
LEADING_AWAY_VARIABLES = ("WAYLAND_DISPLAY",)


def _exports(session, wayland=False):
    env = session.environment()
    if wayland and session.wayland_display:
        runtime = env["XDG_RUNTIME_DIR"]
        env["WAYLAND_DISPLAY"] = os.path.join(runtime, session.wayland_display)
        reaching = REACHING_VARIABLES + ("WAYLAND_DISPLAY", "XDG_RUNTIME_DIR")
        leading_away = ()
    else:
        reaching, leading_away = REACHING_VARIABLES, LEADING_AWAY_VARIABLES
    lines = [f"export {k}={shlex.quote(env[k])}" for k in reaching if k in env]
    lines += [f"unset {k}" for k in leading_away if k in os.environ]
    return "\n".join(lines + [f"export X_SESSION_PID={os.getpid()}"]) + "\n"


def _start_detached(args):
    """Forks a keeper that holds the session until SIGTERM; prints its environment once the
    window manager runs."""
    read_end, write_end = os.pipe()
    if os.fork() > 0:
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            text = pipe.read()
        if not text:
            sys.exit("x-session: the session did not start")
        sys.stdout.write(text)
        return 0
    os.close(read_end)
    os.setsid()
    devnull = os.open(os.devnull, os.O_RDWR)
    for fd in (0, 1, 2):
        os.dup2(devnull, fd)
    stopping = []
    signal.signal(signal.SIGTERM, lambda *_: stopping.append(True))
    try:
        session = XSession(args.wm, args.screen)
    except BaseException:
        os._exit(1)
    with os.fdopen(write_end, "w") as pipe:
        pipe.write(_exports(session, args.wayland))
    while not stopping:
        signal.pause()
    session.stop()
    os._exit(0)


def _stop_detached(pid):
    os.kill(pid, signal.SIGTERM)
    wait_until(lambda: not os.path.exists(f"/proc/{pid}"), f"session {pid} to end")
    return 0


def _run(args):
    if not args.command:
        sys.exit("x-session run: no command after --")
    with XSession(args.wm, args.screen) as session:
        return subprocess.run(args.command, env=session.environment()).returncode


COMMAND_HELP = {
    "run": "run COMMAND in a fresh session, with the session's environment, and exit with its "
    "status",
    "start": "start a session that outlives this command and print the shell lines that reach "
    "it (DISPLAY, QT_QPA_PLATFORM, the bus, X_SESSION_PID)",
    "stop": "end the session that start printed as X_SESSION_PID",
}


def _parser():
    """The command line; its description is the first paragraph above, its epilog the rest,
    then what sessions.py says of every session and its window managers."""
    summary, usage = __doc__.split("\n\n", 1)
    desktop = sessions.__doc__.split("\n\n", 2)[2]
    parser = argparse.ArgumentParser(
        prog="x-session",
        description=summary,
        epilog=usage.rstrip() + "\n\n" + desktop,
        formatter_class=argparse.RawDescriptionHelpFormatter,
    )
    commands = parser.add_subparsers(dest="what", required=True, metavar="COMMAND")
    for name in ("run", "start"):
        command = commands.add_parser(
            name, help=COMMAND_HELP[name], description=COMMAND_HELP[name] + "."
        )
        command.add_argument(
            "--wm",
            default="openbox",
            choices=sorted(WINDOW_MANAGERS),
            help="the window manager (openbox)",
        )
        command.add_argument("--screen", default="1024x768", help="WIDTHxHEIGHT (1024x768)")
        if name == "start":
            command.add_argument(
                "--wayland",
                action="store_true",
                help="under a compositor, hand on its socket and runtime folder too",
            )
        if name == "run":
            command.add_argument(
                "command", nargs=argparse.REMAINDER, help="-- then the command and its arguments"
            )
    stop = commands.add_parser(
        "stop", help=COMMAND_HELP["stop"], description=COMMAND_HELP["stop"] + "."
    )
    stop.add_argument("pid", type=int, help="the X_SESSION_PID that start printed")
    return parser


def main():
    args = _parser().parse_args()
    if args.what == "stop":
        return _stop_detached(args.pid)
    for tool in ("Xvfb", "xprop", WINDOW_MANAGERS[args.wm].argv[0]):
        if tool == "Xvfb" and WINDOW_MANAGERS[args.wm].compositor:
            tool = "Xwayland"
        if shutil.which(tool) is None:
            sys.exit(f"x-session: {tool} is not installed (tools/install-deps)")
    if args.what == "start":
        return _start_detached(args)
    if args.command and args.command[0] == "--":
        args.command = args.command[1:]
    return _run(args)


if __name__ == "__main__":
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    sys.exit(main())
