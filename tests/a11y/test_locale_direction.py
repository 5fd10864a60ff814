"""The real executable under an Arabic locale, read over AT-SPI, beside the window the snapshot
tool draws under the same locale: both read left to right, as their English texts do, and lay out
every text in the same place."""

import locale
import os
import re
import subprocess
import tempfile
import unittest

import pyatspi

from velmora_session import RunningApp, SECTIONS, TIMEOUT, WINDOW_COORDINATES_RIGHT, eventually, \
    selected_rows, sidebar_rows, walk

ARABIC = "ar_EG.UTF-8"
SNAPSHOT = os.environ["VELMORA_SNAPSHOT"]
# The texts of the Settings screen a person reads: the sidebar's rows, the top bar's title and
# path, and the card (its lines by the first of them).
SETTINGS_TEXTS = SECTIONS + ["Velmora / Settings", "Data & Privacy", "Local-first defaults",
                             "External analytics: Off"]
CARD_TEXTS = SETTINGS_TEXTS[-3:]
# One line of the tool's --dump: a label's type (GTK's or the app's own) and classes, its bounds in the
# window, its text.
DUMPED_LABEL = re.compile(r'^\s*\S*Label\S* (-?\d+),(-?\d+) (\d+)x(\d+) "(.*?)"?$')


def first_line(text):
    return text.split("\n")[0]


def atspi_places(frame):
    """Each Settings text of a window as (text, x, y, width, height), in window coordinates."""
    places = []
    for node in walk(frame):
        if node.getRole() == pyatspi.ROLE_LABEL and first_line(node.name) in SETTINGS_TEXTS:
            box = node.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
            places.append((first_line(node.name), box.x, box.y, box.width, box.height))
    return sorted(places)


def dumped_places(environment):
    """The same, for the window the snapshot tool lays out; a text of no size is not drawn."""
    with tempfile.TemporaryDirectory() as folder:
        dump = subprocess.run([SNAPSHOT, "--dump", "--section", "settings",
                               os.path.join(folder, "settings.png")],
                              env=environment, capture_output=True, encoding="utf-8", timeout=TIMEOUT,
                              check=True).stdout
    places = []
    for line in dump.splitlines():
        match = DUMPED_LABEL.match(line)
        if match and match.group(5) in SETTINGS_TEXTS:
            x, y, width, height = (int(match.group(n)) for n in range(1, 5))
            if width > 0 and height > 0:
                places.append((match.group(5), x, y, width, height))
    return sorted(places)


class ArabicLocaleTest(unittest.TestCase):
    def setUp(self):
        try:
            locale.setlocale(locale.LC_ALL, ARABIC)
        except locale.Error:
            self.fail(f"this machine has no {ARABIC} locale: generate it (scripts/setup does)")
        finally:
            locale.setlocale(locale.LC_ALL, "C")
        self.environment = dict(os.environ, LC_ALL=ARABIC)
        self.app = RunningApp(self.environment)
        self.addCleanup(self.app.stop)

    def test_the_app_and_the_snapshot_tool_show_the_same_left_to_right_window(self):
        frame = self.app.frames()[0]
        settings = next(row for row in sidebar_rows(frame) if row.name == "Settings")
        self.app.click(settings, self.app.x_windows()[0])
        eventually(lambda: selected_rows(frame) == ["Settings"], "Settings to be selected")
        shown = eventually(lambda: len(atspi_places(frame)) == len(SETTINGS_TEXTS) + 1
                           and atspi_places(frame), "the Settings texts")
        dumped = dumped_places(self.environment)
        if not WINDOW_COORDINATES_RIGHT:
            # The bridge's places are not the window's: the app's texts keep their sizes there,
            # and where they sit is read from the same window the snapshot tool lays out.
            self.assertEqual(sorted((text, w, h) for text, _, _, w, h in shown),
                             sorted((text, w, h) for text, _, _, w, h in dumped))
            shown = dumped

        x_of = {}
        for text, x, _, _, _ in shown:
            x_of.setdefault(text, []).append(x)
        title_x = max(x_of["Settings"])
        for section in SECTIONS:
            self.assertLess(min(x_of[section]), title_x, f"the sidebar's {section} leads")
        self.assertEqual(len({x_of[text][0] for text in CARD_TEXTS}), 1,
                         f"the card's texts start at its left: {shown}")

        def x_of_node(roles, name):
            node = next(a for a in walk(frame) if a.getRole() in roles and a.name == name)
            return node.queryComponent().getExtents(pyatspi.WINDOW_COORDS).x

        if WINDOW_COORDINATES_RIGHT:
            self.assertGreater(x_of_node([pyatspi.ROLE_PUSH_BUTTON], "Close"),
                               x_of_node([pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY],
                                         "Search applications"),
                               "the window controls trail the search field")

        self.assertEqual(shown, dumped)


if __name__ == "__main__":
    unittest.main()
