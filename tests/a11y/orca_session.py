"""Orca, the screen reader, on the AT-SPI test's private desktop, with its speech written to a file
and its commands given by keys, as a player gives them.

speech-dispatcher runs with one output module that writes every message it is given to a file, one
line per message, instead of speaking. Orca starts on that session with its default settings (the
desktop keyboard layout: flat review on the keypad, Insert as the Orca key).

Orca's hands. Two conditions seen on players' desktops are reproduced inside Orca's process, on the
test's demand, for the next command; Orca's own code runs all the same:
  "race"  Orca reads the pointer before the window system has moved it. Its click command then
          takes the click for failed, clicks again at the element's centre, and runs the
          element's press action: one command reaches the cell three times.
  "stall" the race, with the accessibility registry stalled as it is when the key's release
          reaches it while Orca is at work: the retry and the press each come 0.8 s late (libatspi's
          wait for a key listener), the three spread over 1.6 s.
  "slow"  Orca holds the button as a hand holds it, long enough for the accessibility registry
          to report the press, and comes back from its click only once the game's box is up. It
          then reads that press after the box has come, takes the box up without a word and
          reads only the focused button.
"""

import os
import subprocess

from trimorra_testing.atspi import switch_accessibility_on
from trimorra_testing.processes import wait_until

# Orca as its launcher /usr/bin/orca starts it, less the launcher's one-per-user rule: the
# launcher refuses to start beside any other Orca of the same user, whatever its session, and its
# --replace kills them all, the developer's own screen reader included. This one runs on the
# private session only, with its settings (the defaults: speech on) in the private home, and
# the hands above (orca_hands.py, beside this file).
ORCA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "orca_hands.py")

# The one voice of the capture module. Each message goes to the file whole, on one line: the
# delimiter that would cut it into sentences is one that no text of the game holds.
MODULE = """\
GenericExecuteSynth "printf '%s\\\\n' \\'$DATA\\' >> {speech}"
GenericCmdDependency "printf"
GenericDelimiters "~"
GenericMaxChunkLength 100000
AddVoice "en" "MALE1" "capture"
DefaultVoice "capture"
GenericLanguage "en" "en" "utf-8"
"""
SERVER = """\
AddModule "capture" "sd_generic" "capture.conf"
DefaultModule capture
LanguageDefaultModule "en" "capture"
AudioOutputMethod "alsa"
AudioALSADevice "null"
"""


class Speech:
    """What Orca has said, as the list of its messages."""

    def __init__(self, path):
        self.path = path

    def text(self):
        try:
            with open(self.path, encoding="utf-8", errors="replace") as f:
                return f.read()
        except FileNotFoundError:
            return ""

    def messages(self):
        return [line.strip() for line in self.text().split("\n")[:-1]]

    def mark(self):
        return len(self.messages())

    def since(self, mark):
        return self.messages()[mark:]

    def wait(self, what, mark, probe, seconds=60.0):
        """Waits until `probe` accepts the messages said since `mark`; returns its answer."""
        return wait_until(lambda: probe(self.since(mark)), what, deadline=seconds)


class Orca:
    """Orca started on the private session, given commands by keys."""

    def __init__(self, processes, env, logs, orca_log=""):
        self.env = env
        home = env["HOME"]
        self.speech = Speech(os.path.join(home, "speech.txt"))
        self.hands_file = os.path.join(home, "orca-hands")
        self.done_file = os.path.join(home, "orca-clicks")
        config = self._configure_speech()
        with open(logs["speech-dispatcher"], "w") as log:
            processes.start(
                [
                    "speech-dispatcher",
                    "--run-single",
                    "--timeout",
                    "0",
                    "--config-dir",
                    config,
                    "--log-dir",
                    home,
                ],
                env=env,
                stdout=log,
                stderr=log,
            )
        switch_accessibility_on()
        # The test holds a command's key until Orca is through with it, which for a stalled or
        # slow command is longer than the server waits before it repeats a key; Orca would take
        # the repeat for a second command.
        subprocess.run(["xset", "r", "off"], env=env, check=True)
        with open(logs["orca"], "w") as log:
            processes.start(
                [
                    "/usr/bin/python3",
                    ORCA,
                    os.path.join(home, "orca"),
                    self.hands_file,
                    self.done_file,
                    orca_log,
                ],
                env=env,
                stdout=log,
                stderr=log,
            )
        self.speech.wait("Orca to speak", 0, lambda said: said, seconds=90)

    def _configure_speech(self):
        folder = os.path.join(self.env["XDG_CONFIG_HOME"], "speech-dispatcher")
        os.makedirs(os.path.join(folder, "modules"))
        with open(os.path.join(folder, "speechd.conf"), "w") as conf:
            conf.write(SERVER)
        with open(os.path.join(folder, "modules", "capture.conf"), "w") as conf:
            conf.write(MODULE.format(speech=self.speech.path))
        return folder

    def key(self, name):
        """Presses one key and waits until Orca has said something for it; returns that."""
        mark = self.speech.mark()
        subprocess.run(["xdotool", "key", name], env=self.env, check=True)
        return self.speech.wait(f"Orca to answer {name}", mark, lambda said: said)[-1]

    def review(self, cell):
        """Flat review to `cell`: the window's first line (row a), down the rows, along the
        words, two to a cell ("b2," and its mark), and the word read out to be sure."""
        self.key("Insert+KP_Home")
        for _ in range("abc".index(cell[0])):
            self.key("KP_Page_Up")
        for _ in range(2 * "123".index(cell[1])):
            self.key("KP_Right")
        mark = self.speech.mark()
        subprocess.run(["xdotool", "key", "KP_Begin"], env=self.env, check=True)
        self.speech.wait(f"flat review to reach {cell}", mark, lambda said: f"{cell}," in said)

    def clicks_done(self):
        """What each click command so far has done, one list a command."""
        try:
            with open(self.done_file) as f:
                return [line.split() for line in f]
        except FileNotFoundError:
            return []

    def click(self, cell, hands=""):
        """Orca's click command on `cell`, with its hands as the test says. Returns the mark of
        the speech before the click, and what Orca did: its clicks and press actions.

        The key is held until Orca is through with the command. Released earlier, it reaches
        the accessibility registry while Orca is at work, and the registry holds up Orca's
        clicks for seconds while it waits on Orca to take the release."""
        self.review(cell)
        with open(self.hands_file, "w") as f:
            f.write(hands)
        mark = self.speech.mark()
        done = len(self.clicks_done())
        subprocess.run(["xdotool", "keydown", "KP_Divide"], env=self.env, check=True)
        try:
            wait_until(lambda: len(self.clicks_done()) > done, "Orca's click command")
        finally:
            subprocess.run(["xdotool", "keyup", "KP_Divide"], env=self.env, check=True)
        return mark, self.clicks_done()[done]
