"""What the monkey looks at between its actions: the game's windows, each at most once, its
answer to a ping within a bound, its exit and its log, and the board read off the screen."""

import subprocess
import time
from dataclasses import dataclass, field

from trimorra_testing.board_reading import BoardPictures
from trimorra_testing.game_windows import MAIN_SIZE, SECONDARIES
from trimorra_testing.game_session import DEADLINE, MAIN_TITLE, Tools
from trimorra_testing.processes import wait_until

EMPTY_BOARD = ".../.../..."
# The sanitizer build takes its time over a first showing of a window, the more so with every
# core of the machine busy; an answer later than this is a hang, not a slow machine.
ANSWER_BOUND_MS = 15000
STABLE_GAP = 0.03  # s between two looks that must agree before the screen counts as settled
# Every n-th telling pixel of each look is enough to tell the three apart, and keeps a reading
# of the board short beside the game's answer.
TELLING_STEP = 7
SANITIZER_MARKS = (
    "AddressSanitizer",
    "LeakSanitizer",
    "UndefinedBehaviorSanitizer",
    "runtime error:",
    "SUMMARY: ",
)


class Finding(AssertionError):
    """A fault the monkey found; its message says what, and the test adds the seed."""


@dataclass
class Look:
    """The game's viewable windows at one moment."""

    main: object = None
    box: object = None
    secondaries: dict = field(default_factory=dict)  # title -> window

    def windows(self):
        return [w for w in (self.main, self.box, *self.secondaries.values()) if w]

    def key(self):
        return tuple((w.id, w.geometry) for w in self.windows())


def is_modal(session, window):
    try:
        return "_NET_WM_STATE_MODAL" in session.props(window).get("net_wm_state", [])
    except AssertionError:  # gone meanwhile
        return False


def classify(session, windows):
    """Sorts the game's windows into a Look; a second window of one kind is a finding.
    Qt gives its menus and tooltips the application's name too: the announcement is the
    modal one."""
    look = Look()
    for window in windows:
        if window.name == MAIN_TITLE:
            if window.geometry[2:] == MAIN_SIZE:
                slot = "main"
            elif is_modal(session, window):
                slot = "box"
            else:
                continue
            if getattr(look, slot):
                raise Finding(f"two {slot} windows shown: {getattr(look, slot)} and {window}")
            setattr(look, slot, window)
        elif window.name in {s.title for s in SECONDARIES}:
            if window.name in look.secondaries:
                raise Finding(f'"{window.name}" shown twice')
            look.secondaries[window.name] = window
    return look


def settled_look(game):
    """The game's windows once two looks a moment apart agree (the window manager maps and
    unmaps a little after the game asks)."""
    last = classify(game.session, game.windows())
    end = time.monotonic() + DEADLINE
    while time.monotonic() < end:
        time.sleep(STABLE_GAP)
        now = classify(game.session, game.windows())
        if now.key() == last.key():
            return now
        last = now
    raise Finding(f"the game's windows never settled: {last}")


def ping(session, window):
    """'answered', 'gone' or 'silent': whether the game answered a ping within the bound."""
    done = subprocess.run(
        [Tools.ping, str(window.id), str(ANSWER_BOUND_MS)],
        env=session.environment(),
        capture_output=True,
        text=True,
        timeout=ANSWER_BOUND_MS / 1000 + DEADLINE,
    )
    return {0: "answered", 2: "gone"}.get(done.returncode, "silent")


def sanitizer_lines(log):
    return [line for line in log.splitlines() if any(mark in line for mark in SANITIZER_MARKS)]


def check_exit(session, game):
    """The game has ended or is ending: with status 0, a clean log and no window left."""
    status = game.wait_exit()
    log = game.output()
    found = sanitizer_lines(log)
    if found:
        start = log.index(found[0])
        raise Finding("sanitizer report:\n" + log[start : start + 6000])
    if status != 0:
        raise Finding(f"the game ended with status {status}:\n{log[-3000:]}")
    wait_until(lambda: not game.windows(viewable=False), "the ended game's windows to go")


class BoardReader:
    def __init__(self, session, assets):
        self.session = session
        self.pictures = BoardPictures(assets)
        for looks in self.pictures.telling.values():
            for look, pixels in looks.items():
                looks[look] = pixels[::TELLING_STEP]

    def read_until(self, main, settled, deadline):
        """Reads the board with the main window in front until settled(text) holds; returns
        (text, notes) of the last reading and whether it settled."""
        self.session.park_pointer()
        self.session.bring_to_front(main)
        seen = []

        def read():
            seen[:] = self.pictures.read(self.session.grab(main))
            return settled(seen[0])

        try:
            wait_until(read, "the board", deadline)
            return seen, True
        except AssertionError:
            return seen, False
