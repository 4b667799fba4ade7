#!/usr/bin/python3
"""The program a Wayland compositor of a session runs once it is ready, with its displays in
the environment (sessions.py): writes the X display where the session reads it, then stays,
since some compositors (mutter) end with the command they ran. It stands alone, so that a
compositor can run it as it is: kwin takes one program, without arguments."""

import os
import signal

TOLD_DISPLAY = "x-session: X display "  # what the session looks for in the compositor's log


def main():
    print(TOLD_DISPLAY + os.environ.get("DISPLAY", ""), flush=True)
    while True:
        signal.pause()


if __name__ == "__main__":
    main()
