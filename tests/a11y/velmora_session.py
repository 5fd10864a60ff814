"""Runs the real Velmora executable on the test display and reads it as assistive technologies
do, over AT-SPI, while a person works its keyboard and pointer through the X server (xdotool)."""

import os
import subprocess
import unittest
import warnings

import pyatspi

from polling import TIMEOUT, eventually

# pyatspi 2.46 calls libatspi's deprecated component getter itself.
warnings.filterwarnings("ignore", category=DeprecationWarning, module="pyatspi")

EXECUTABLE = os.environ["VELMORA_EXECUTABLE"]
# GTK 4.18's accessibility bridge reports each object's place relative to one of its containers
# rather than to the window (GTK 4.18.6 on Debian 13): its window coordinates are right only before.
GTK_VERSION = tuple(int(part) for part in os.environ["VELMORA_GTK_VERSION"].split("."))
WINDOW_COORDINATES_RIGHT = GTK_VERSION < (4, 18)

SECTIONS = ["Command", "Applications", "Revenue", "Security", "Releases", "Systems", "Settings"]

# Texts a person sees in each section, beyond the sidebar and the top bar.
SECTION_TEXTS = {
    "Command": ["20", "Tracked Products", "Priority Applications", "Velmora", "v0.1.0"],
    "Applications": ["Zub", "Boxing & Fitness", "macOS", "iOS"],
    "Revenue": ["Revenue is unverified"],
    "Security": ["Verified Breaches", "events \u2260 compromise", "Info"],
    "Releases": ["KavrinOS", "v11", "Development"],
    "Systems": ["KavOS", "Native compositor adapter", "Native"],
    "Settings": ["Data & Privacy", "External analytics: Off\nThird-party application SDKs: None\n"
                 "Cloud sync: Off\nBrowser shell/WebView: None\n"
                 "Real telemetry: connect trusted sources only"],
}


def walk(accessible):
    """The accessible and everything under it, in tree order."""
    yield accessible
    for child in accessible:
        if child is not None:
            yield from walk(child)


def has_state(accessible, state):
    return accessible.getState().contains(state)


def xdotool(*args):
    return subprocess.run(["xdotool", *args], check=True, capture_output=True, text=True).stdout


class RunningApp:
    def __init__(self, environment=None, errors=None):
        """Starts the app in `environment` (this process's by default), its stderr going to the
        file `errors` if given."""
        self.process = subprocess.Popen([EXECUTABLE], env=environment, stderr=errors)
        eventually(self.frames, "the first window")

    def application(self):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == self.process.pid:
                return app
        return None

    def frames(self):
        app = self.application()
        if app is None:
            return []
        return [f for f in app if f is not None and has_state(f, pyatspi.STATE_VISIBLE)]

    def x_windows(self):
        """The app's X windows, oldest first. xdotool's search fails when nothing matches, as
        while a window that a key closes goes and another has yet to show: then there are none."""
        search = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid",
                                 str(self.process.pid)], capture_output=True, text=True)
        if search.returncode not in (0, 1):
            search.check_returncode()
        return sorted(search.stdout.split(), key=int)

    def press(self, keys, window):
        """Gives `window` the keyboard, as a click on it would, and presses `keys` ("ctrl+n")."""
        xdotool("windowfocus", "--sync", window)
        xdotool("key", "--clearmodifiers", keys)

    def click(self, accessible, window):
        """A real pointer click in the middle of `accessible`, in its X window."""
        box = accessible.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
        xdotool("windowfocus", "--sync", window)
        xdotool("mousemove", "--window", window, str(box.x + box.width // 2),
                str(box.y + box.height // 2), "click", "1")

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
        self.process.wait(timeout=TIMEOUT)


def sidebar_rows(frame):
    """The seven section rows of one window, in sidebar order."""
    return [a for a in walk(frame)
            if a.getRole() == pyatspi.ROLE_PUSH_BUTTON and a.name in SECTIONS]


# The roles of items that draw their own texts, and carry them in their names and descriptions.
DRAWN_ITEMS = (pyatspi.ROLE_TABLE_CELL, pyatspi.ROLE_LIST_ITEM)


def readable_texts(frame):
    """Every text the tree holds: each label's, and each drawn item's name and the parts of its
    description."""
    texts = []
    for node in walk(frame):
        if node.getRole() == pyatspi.ROLE_LABEL:
            texts.append(node.name)
        elif node.getRole() in DRAWN_ITEMS and node.name:
            texts.append(node.name)
            texts.extend(node.description.split(", "))
    return texts


def selected_rows(frame):
    return [row.name for row in sidebar_rows(frame) if has_state(row, pyatspi.STATE_SELECTED)]


class AppTestCase(unittest.TestCase):
    """Each test gets its own run of the app."""

    def setUp(self):
        self.app = RunningApp()
        self.addCleanup(self.app.stop)

    def only_frame(self):
        frames = self.app.frames()
        self.assertEqual(len(frames), 1)
        return frames[0]

    def open_section(self, frame, title, window):
        row = next(r for r in sidebar_rows(frame) if r.name == title)
        self.app.click(row, window)
        eventually(lambda: selected_rows(frame) == [title], f"{title} to be selected")
