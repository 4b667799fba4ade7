"""The manual pages as man and their readers see them: man formats each without a warning
(lintian's own check of a package's pages), each has the sections a reader looks for, in its
language, and the French text follows French typography: a non-breaking space before ";", ":",
"!" and "?", and the typographic apostrophe.

    test_manual_pages.py PAGES_DIR
"""

import os
import re
import subprocess
import sys
import unittest

PAGES = {
    "trimorra.6": [
        "NAME",
        "SYNOPSIS",
        "DESCRIPTION",
        "OPTIONS",
        "EXIT STATUS",
        "ENVIRONMENT",
        "SEE ALSO",
        "AUTHORS",
    ],
    "trimorra.fr.6": [
        "NOM",
        "SYNOPSIS",
        "DESCRIPTION",
        "OPTIONS",
        # Debian's French pages (manpages-fr) name the exit status so.
        "CODE DE RETOUR",
        "ENVIRONNEMENT",
        "VOIR AUSSI",
        "AUTEURS",
    ],
}
# groff's non-breaking space, and the typographic apostrophe it draws.
NO_BREAK = "\\~"
APOSTROPHE = "\\(cq"


def text_lines(page):
    """The lines of running text: requests and comments start with a dot."""
    with open(os.path.join(PAGES_DIR, page), encoding="utf-8") as f:
        return [line.rstrip("\n") for line in f if not line.startswith(".")]


def section_titles(page):
    with open(os.path.join(PAGES_DIR, page), encoding="utf-8") as f:
        return [line[4:].strip().strip('"') for line in f if line.startswith(".SH ")]


class ManualPagesTest(unittest.TestCase):
    def test_man_formats_each_page_without_a_warning(self):
        for page in PAGES:
            with self.subTest(page):
                done = subprocess.run(
                    [
                        "man",
                        "--warnings",
                        "-E",
                        "UTF-8",
                        "-l",
                        "-Tutf8",
                        "-Z",
                        os.path.join(PAGES_DIR, page),
                    ],
                    env=dict(os.environ, LC_ALL="C.UTF-8", MANWIDTH="80"),
                    capture_output=True,
                    text=True,
                    timeout=60,
                )
                self.assertEqual(done.returncode, 0, done.stderr)
                self.assertEqual(done.stderr, "")

    def test_each_page_has_its_sections_in_its_language(self):
        for page, titles in PAGES.items():
            with self.subTest(page):
                self.assertEqual(section_titles(page), titles)

    def test_french_punctuation_has_a_non_breaking_space_before_it(self):
        for line in text_lines("trimorra.fr.6"):
            for match in re.finditer(r"[;:!?]", line):
                with self.subTest(line=line, mark=match.group()):
                    self.assertEqual(line[: match.start()][-len(NO_BREAK) :], NO_BREAK)

    def test_french_apostrophes_are_typographic(self):
        for line in text_lines("trimorra.fr.6"):
            with self.subTest(line=line):
                self.assertNotIn("'", line.replace(APOSTROPHE, ""))


if __name__ == "__main__":
    PAGES_DIR = sys.argv.pop(1)
    unittest.main(verbosity=2)
