"""The files that name the release for their readers name the one the build is: the newest
entry of debian/changelog where the tree has the packaging (its version less the Debian
revision, dated no earlier than the release), the newest release of the metainfo (number and
day) and the title line of each manual page (number and day). Each file is read as its own
reader reads it, with no help from the build.

    test_release.py SOURCE_DIR VERSION RELEASE_DATE APP_ID
"""

import datetime
import email.utils
import os
import re
import sys
import unittest

MANUAL_PAGES = ("data/man/trimorra.6", "data/man/trimorra.fr.6")


def read(path):
    with open(os.path.join(SOURCE_DIR, path), encoding="utf-8") as f:
        return f.read()


def changelog_entry():
    """The version and the day of debian/changelog's newest entry, as Debian policy writes
    them: "trimorra (VERSION) ..." first, and the trailer " -- NAME <ADDRESS>  DATE"."""
    text = read("debian/changelog")
    version = re.match(r"trimorra \(([^)]+)\) ", text)
    trailer = re.search(r"^ -- [^\n]*>  ([^\n]+)$", text, re.M)
    if not (version and trailer):
        raise AssertionError("debian/changelog's newest entry has no version or trailer")
    day = email.utils.parsedate_to_datetime(trailer.group(1)).astimezone(datetime.timezone.utc)
    return version.group(1), day.date()


def metainfo_release():
    """The metainfo lists its releases newest first."""
    release = re.search(
        r'<release version="([^"]+)" date="([^"]+)"',
        read(f"data/{APP_ID}.metainfo.xml"),
    )
    if not release:
        raise AssertionError("the metainfo lists no release")
    return release.groups()


def manual_page_title(page):
    """.TH TRIMORRA 6 DATE "Trimorra VERSION" ...: the day and the release the page documents."""
    title = re.search(r'^\.TH TRIMORRA 6 (\S+) "Trimorra ([^"]+)"', read(page), re.M)
    if not title:
        raise AssertionError(f'{page} has no title line .TH TRIMORRA 6 DATE "Trimorra VERSION"')
    return title.group(2), title.group(1)


class ReleaseTest(unittest.TestCase):
    def test_changelog_packages_this_release(self):
        if not os.path.exists(os.path.join(SOURCE_DIR, "debian")):
            self.skipTest("an upstream tarball: no Debian packaging")
        version, day = changelog_entry()
        # A Debian version is UPSTREAM-REVISION; the revision is the package's alone.
        upstream, dash, revision = version.rpartition("-")
        self.assertTrue(dash and revision, f"{version} has no Debian revision")
        self.assertEqual(upstream, VERSION)
        self.assertGreaterEqual(day, datetime.date.fromisoformat(RELEASE_DATE))

    def test_metainfo_names_this_release_newest(self):
        self.assertEqual(metainfo_release(), (VERSION, RELEASE_DATE))

    def test_manual_pages_document_this_release(self):
        for page in MANUAL_PAGES:
            with self.subTest(page):
                self.assertEqual(manual_page_title(page), (VERSION, RELEASE_DATE))


if __name__ == "__main__":
    SOURCE_DIR, VERSION, RELEASE_DATE, APP_ID = (sys.argv.pop(1) for _ in range(4))
    unittest.main(verbosity=2)
