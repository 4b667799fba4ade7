"""Font configurations of our own, so that what a test measures never depends on the fonts
of the machine it runs on: a named font set is a few font folders of Debian packages that
tools/install-deps installs, and one face of them that stands for every generic family.

A set is written as a fonts.conf with a cache folder of its own; a program takes it on through
FONTCONFIG_FILE. sessions.py gives every session one; CMake writes one per set for the
widget tests:

    python3 -m trimorra_testing.fonts write SET FOLDER
        writes FOLDER/fonts.conf (its cache in FOLDER/cache) and prints its path
    python3 -m trimorra_testing.fonts family SET
        prints the face that stands for sans-serif in SET
"""

import argparse
import os
import sys
from dataclasses import dataclass
from xml.sax.saxutils import escape


@dataclass(frozen=True)
class FontSet:
    family: str  # the face asked for as sans-serif, serif, monospace or any unknown family
    folders: tuple  # each from the package named beside it below


# The default faces of the main desktops: Debian's, KDE's and Ubuntu's, the metric twin of
# the Windows faces, GNOME's.
FONT_SETS = {
    "dejavu": FontSet("DejaVu Sans", ("/usr/share/fonts/truetype/dejavu",)),  # fonts-dejavu-core
    "noto": FontSet("Noto Sans", ("/usr/share/fonts/truetype/noto",)),  # fonts-noto-core
    "liberation": FontSet(
        "Liberation Sans", ("/usr/share/fonts/truetype/liberation2",)
    ),  # fonts-liberation2
    "cantarell": FontSet("Cantarell", ("/usr/share/fonts/opentype/cantarell",)),  # fonts-cantarell
    # What a KDE or GNOME desktop pulls in: thousands of files in some two thousand families,
    # which every search for a family that none of them has goes through.
    "desktop": FontSet(
        "Noto Sans",
        (
            "/usr/share/fonts/truetype/dejavu",  # fonts-dejavu-core
            "/usr/share/fonts/truetype/noto",  # fonts-noto-core, fonts-noto-extra
            "/usr/share/fonts/opentype/noto",  # fonts-noto-cjk
            "/usr/share/fonts/truetype/liberation2",  # fonts-liberation2
            "/usr/share/fonts/opentype/cantarell",  # fonts-cantarell
            "/usr/share/fonts/opentype/urw-base35",  # fonts-urw-base35
        ),
    ),
}
DEFAULT_SET = "dejavu"

# Debian's own rendering defaults (its conf.d: grey antialiasing, slight hinting, the default
# LCD filter), stated here rather than read from the machine.
_RENDERING = """\
  <match target="font">
    <edit name="antialias" mode="assign"><bool>true</bool></edit>
    <edit name="hinting" mode="assign"><bool>true</bool></edit>
    <edit name="hintstyle" mode="assign"><const>hintslight</const></edit>
    <edit name="autohint" mode="assign"><bool>false</bool></edit>
    <edit name="rgba" mode="assign"><const>none</const></edit>
    <edit name="lcdfilter" mode="assign"><const>lcddefault</const></edit>
  </match>
"""

GENERIC_FAMILIES = ("sans-serif", "serif", "monospace", "Sans Serif", "Sans", "Serif", "Monospace")


def fonts_conf(font_set, cache):
    """The text of a fonts.conf that knows only the set's folders and answers every family
    it lacks, generic or named, with the set's face."""
    family = escape(font_set.family)
    lines = [
        '<?xml version="1.0"?>',
        '<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">',
        "<fontconfig>",
    ]
    lines += [f"  <dir>{escape(folder)}</dir>" for folder in font_set.folders]
    lines.append(f"  <cachedir>{escape(cache)}</cachedir>")
    for generic in GENERIC_FAMILIES:
        lines.append(
            f'  <alias binding="same"><family>{escape(generic)}</family>'
            f"<prefer><family>{family}</family></prefer></alias>"
        )
    lines.append(
        '  <match target="pattern"><edit name="family" mode="append_last">'
        f"<string>{family}</string></edit></match>"
    )
    return "\n".join(lines) + "\n" + _RENDERING + "</fontconfig>\n"


def write(folder, name=DEFAULT_SET):
    """Writes the set's fonts.conf into `folder`, its cache beside it; returns the file's path.
    The file is only rewritten when its text changes, so its cache stays valid."""
    if name not in FONT_SETS:
        raise ValueError(f"unknown font set {name!r}; known: {', '.join(FONT_SETS)}")
    cache = os.path.join(folder, "cache")
    os.makedirs(cache, mode=0o700, exist_ok=True)
    path = os.path.join(folder, "fonts.conf")
    text = fonts_conf(FONT_SETS[name], cache)
    try:
        with open(path) as f:
            if f.read() == text:
                return path
    except FileNotFoundError:
        pass
    with open(path, "w") as f:
        f.write(text)
    return path


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    commands = parser.add_subparsers(dest="what", required=True)
    command = commands.add_parser("write")
    command.add_argument("set", choices=sorted(FONT_SETS))
    command.add_argument("folder")
    commands.add_parser("family").add_argument("set", choices=sorted(FONT_SETS))
    args = parser.parse_args()
    if args.what == "write":
        print(write(os.path.abspath(args.folder), args.set))
    else:
        print(FONT_SETS[args.set].family)
    return 0


if __name__ == "__main__":
    sys.exit(main())
