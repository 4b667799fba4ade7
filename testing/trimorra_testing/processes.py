"""The waiting and the ending of processes that every session, test and tool here shares: the
one poll until something holds, and the one reaper of a process and the group it leads."""

import ctypes
import os
import select
import signal
import subprocess
import time

# Seconds for anything waited for: generous for a machine with every core busy, and only ever
# waited out by a run that fails (or by a caller that names a shorter deadline of its own).
DEADLINE = 60.0
POLL = 0.05
GRACE = 3.0  # seconds a process has to end on SIGTERM before it gets SIGKILL
PR_SET_PDEATHSIG = 1
PR_SET_CHILD_SUBREAPER = 36

_libc = ctypes.CDLL(None, use_errno=True)


def wait_until(probe, what, deadline=DEADLINE, pump=None, act=None, answer=None):
    """Calls probe() until it returns something true, and returns that; raises AssertionError
    naming `what` at the deadline. `pump`, when given, runs before each call (an event loop's
    pending work, say). `act`, when given, runs first and again each time `answer` seconds have
    passed without the probe holding: what is done again when it has been let pass (a drag
    that a busy window manager missed, a window it never took on)."""
    end = time.monotonic() + deadline
    act_at = time.monotonic()
    while True:
        if act and time.monotonic() >= act_at:
            act()
            act_at = time.monotonic() + answer
        if pump:
            pump()
        value = probe()
        if value:
            return value
        if time.monotonic() > end:
            raise AssertionError(f"timed out waiting for {what}")
        time.sleep(POLL)


def die_with_parent():
    """Runs in a child between fork and exec: the kernel sends it SIGKILL when its parent goes,
    so nothing outlives a test that a runner kills."""
    _libc.prctl(PR_SET_PDEATHSIG, signal.SIGKILL, 0, 0, 0)


def end_group(process):
    """Ends the process and whatever it started in its group (started with
    start_new_session): TERM, then KILL after GRACE; the group's leftovers get KILL once the
    leader has gone."""
    for sig in (signal.SIGTERM, signal.SIGKILL):
        try:
            os.killpg(process.pid, sig)
        except ProcessLookupError:
            pass
        try:
            process.wait(timeout=GRACE)
            try:
                os.killpg(process.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            return
        except subprocess.TimeoutExpired:
            continue


def read_line(stream, what):
    """The first line a program writes on `stream`, once it comes within DEADLINE."""
    ready, _, _ = select.select([stream], [], [], DEADLINE)
    line = stream.readline().strip() if ready else ""
    if not line:
        raise RuntimeError(f"{what}: nothing came within {DEADLINE:.0f} s")
    return line.decode() if isinstance(line, bytes) else line


def adopted_children():
    """Processes whose parent is this one but that it did not start itself."""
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
    """The processes a script starts outside a session, each leading a process group of its
    own, so that what they start in turn (the accessibility bus and its registry) ends with
    them; and the sessions they ran in, stopped after them. This process adopts the orphans
    among them, so none is left behind running or unreaped."""

    def __init__(self):
        self.started = []
        self.sessions = []
        try:
            _libc.prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)
        except (OSError, AttributeError):
            pass  # without it, init reaps them

    def start(self, args, **kwargs):
        process = subprocess.Popen(args, start_new_session=True, **kwargs)
        self.started.append(process)
        return process

    def end(self, process):
        """Ends one of them, before the rest."""
        end_group(process)
        if process in self.started:
            self.started.remove(process)

    def end_all(self):
        for process in reversed(self.started):
            end_group(process)
        self.started.clear()
        # The sessions last, after every program that used them.
        for session in self.sessions:
            session.stop()
        self.sessions.clear()
        for pid in adopted_children():
            try:
                os.kill(pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        end = time.monotonic() + 5.0
        while time.monotonic() < end:
            try:
                if os.waitpid(-1, os.WNOHANG) == (0, 0):
                    time.sleep(POLL)
            except ChildProcessError:
                return
