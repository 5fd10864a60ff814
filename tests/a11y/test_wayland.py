"""The real executable on Wayland: a headless weston, with no X display in reach. Its window
shows on the compositor, every section opens through the accessibility tree, and GTK has
nothing to warn about."""

import ctypes
import os
import re
import shutil
import signal
import subprocess
import tempfile
import unittest

import gi

gi.require_version("GdkPixbuf", "2.0")
from gi.repository import GdkPixbuf, GLib  # noqa: E402

import pyatspi  # noqa: E402

from velmora_session import RunningApp, SECTIONS, SECTION_TEXTS, TIMEOUT, eventually, \
    has_state, readable_texts, sidebar_rows  # noqa: E402

WESTON = os.environ["VELMORA_WESTON"]
WESTON_DEBUG = os.environ["VELMORA_WESTON_DEBUG"]
SCREENSHOOTER = os.environ["VELMORA_WESTON_SCREENSHOOTER"]
# Where the screenshot of the window is kept for a person to look at.
KEEP = os.environ.get("VELMORA_TEST_OUTPUT", tempfile.gettempdir())

OUTPUT_SIZE = (1920, 1200)
MINIMUM_SIZE = (1120, 720)
# A pixel no channel of which reaches this is dark: the window is drawn dark, on black, and
# weston's default desktop is a light grey pattern.
DARK_LEVEL = 48
# The share of dark pixels above which a window is drawn, and below which the desktop is.
DRAWN_WINDOW = 0.8
DRAWN_DESKTOP = 0.2
# Every so many pixels across and down are looked at: plenty to tell a window from a desktop.
SAMPLE_STEP = 4
# GLib's form for a warning or critical of any library: "Gtk-WARNING **: ...".
WARNING = re.compile(r"^.*-(WARNING|CRITICAL) \*\*.*$", re.MULTILINE)
# prctl's request to be sent a signal when the parent process ends.
PR_SET_PDEATHSIG = 1
# One view of weston's scene graph: its role, owner, title and where its opaque part lies.
# Weston 16 writes a view's number in parts ("View 4-1-1"), older Weston as one ("View 12").
VIEW = re.compile(r"View [\d-]+ \(role xdg_toplevel, PID (?P<pid>\d+), .*?top-level window "
                  r"'(?P<title>[^']*)'.*?\):\n\t\tposition: .*\n"
                  r"\t\t\[opaque: \((?P<x0>-?\d+), (?P<y0>-?\d+)\) -> "
                  r"\((?P<x1>-?\d+), (?P<y1>-?\d+)\)\]")


def end_with_the_test():
    """Run in weston's process before it starts: if the test dies, weston ends with it."""
    ctypes.CDLL(None).prctl(PR_SET_PDEATHSIG, signal.SIGTERM)


class Weston:
    """A headless weston with its own runtime directory and socket."""

    def __init__(self):
        self.runtime = tempfile.mkdtemp(prefix="velmora-wayland-")
        self.socket = "velmora-test"
        self.log = open(os.path.join(self.runtime, "weston.log"), "w+")
        # --debug lets weston-debug read the scene graph and the screenshooter take pictures.
        self.process = subprocess.Popen(
            [WESTON, "--backend=headless-backend.so", "--use-pixman", "--no-config", "--debug",
             "--idle-time=0", f"--socket={self.socket}", f"--width={OUTPUT_SIZE[0]}",
             f"--height={OUTPUT_SIZE[1]}"],
            env=self.environment(), stdout=self.log, stderr=subprocess.STDOUT,
            preexec_fn=end_with_the_test)
        try:
            eventually(lambda: "Output 0" in self.scene_graph(), "weston to start")
        except AssertionError:
            self.log.seek(0)
            print(self.log.read())
            self.stop()
            raise

    def environment(self):
        """This process's environment, with Wayland in place of X11."""
        environment = {k: v for k, v in os.environ.items() if k != "DISPLAY"}
        environment.update(XDG_RUNTIME_DIR=self.runtime, WAYLAND_DISPLAY=self.socket,
                           GDK_BACKEND="wayland")
        return environment

    def scene_graph(self):
        if not os.path.exists(os.path.join(self.runtime, self.socket)):
            return ""
        run = subprocess.run([WESTON_DEBUG, "scene-graph"], env=self.environment(),
                             capture_output=True, text=True, timeout=TIMEOUT)
        return run.stdout

    def window_of(self, pid):
        """The title and opaque rectangle (x, y, width, height) of the top-level window of
        process `pid`, or None while the compositor shows none."""
        for view in VIEW.finditer(self.scene_graph()):
            if int(view["pid"]) == pid:
                x0, y0, x1, y1 = (int(view[k]) for k in ("x0", "y0", "x1", "y1"))
                return view["title"], (x0, y0, x1 - x0, y1 - y0)
        return None

    def screenshot(self, name):
        """What the output shows now, kept under `name`."""
        with tempfile.TemporaryDirectory() as directory:
            subprocess.run([SCREENSHOOTER], env=self.environment(), cwd=directory, check=True,
                           capture_output=True, timeout=TIMEOUT)
            (taken,) = os.listdir(directory)
            kept = os.path.join(KEEP, name)
            shutil.copyfile(os.path.join(directory, taken), kept)
        return GdkPixbuf.Pixbuf.new_from_file(kept)

    def stop(self):
        self.process.terminate()
        self.process.wait(timeout=TIMEOUT)
        self.log.close()
        shutil.rmtree(self.runtime, ignore_errors=True)


def dark_share(picture, rectangle=None):
    """The share of dark pixels in `rectangle` (x, y, width, height) of a picture of the output,
    or in all of it."""
    x, y, width, height = rectangle or (0, 0, picture.get_width(), picture.get_height())
    pixels, stride, channels = picture.get_pixels(), picture.get_rowstride(), \
        picture.get_n_channels()
    dark = looked = 0
    for row in range(y, y + height, SAMPLE_STEP):
        start = row * stride + x * channels
        line = pixels[start:start + width * channels]
        for i in range(0, len(line), channels * SAMPLE_STEP):
            dark += max(line[i:i + 3]) < DARK_LEVEL
            looked += 1
    return dark / looked


def unless_gone(check):
    """`check`, as nothing yet while the accessible objects it walks are replaced: a screen
    that is built anew drops its old ones under the walk."""
    def checked():
        try:
            return check()
        except GLib.GError:
            return None
    return checked


class WaylandTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.weston = Weston()
        cls.addClassCleanup(cls.weston.stop)
        print(subprocess.run([WESTON, "--version"], capture_output=True, text=True).stdout.strip())

    def setUp(self):
        # The desktop drawn, and no window of an earlier run left on it.
        eventually(lambda: dark_share(self.weston.screenshot("wayland-desktop.png"))
                   <= DRAWN_DESKTOP, "weston to draw its desktop")
        self.errors = tempfile.TemporaryFile("w+")
        self.addCleanup(self.errors.close)
        self.app = RunningApp(self.weston.environment(), self.errors)
        pid = self.app.process.pid
        self.addCleanup(eventually, lambda: self.weston.window_of(pid) is None,
                        "the compositor to take the window away")
        self.addCleanup(self.app.stop)
        frames = self.app.frames()
        self.assertEqual(len(frames), 1)
        self.frame = frames[0]

    def tearDown(self):
        self.errors.seek(0)
        output = self.errors.read()
        print(f"the app's stderr: {output!r}")
        self.assertEqual([line.group(0) for line in WARNING.finditer(output)], [])

    def test_the_window_shows_on_the_compositor_at_its_minimum_size(self):
        title, rectangle = eventually(lambda: self.weston.window_of(self.app.process.pid),
                                      "the compositor to show the window")
        print(f"weston shows {title!r} with its opaque part at {rectangle}")
        self.assertEqual(title, "Velmora")
        self.assertEqual(self.frame.name, "Velmora")
        self.assertGreaterEqual(rectangle[2:], MINIMUM_SIZE)

        def drawn():
            share = dark_share(self.weston.screenshot("wayland-window.png"), rectangle)
            return share if share >= DRAWN_WINDOW else None
        share = eventually(drawn, "the window to be drawn")
        print(f"{share:.0%} of the window's pixels are dark, on a light desktop; picture kept "
              f"as {os.path.join(KEEP, 'wayland-window.png')}")

    def test_every_section_opens_through_the_accessibility_tree(self):
        # The rows stay while the screens beside them are built anew.
        rows = {row.name: row for row in sidebar_rows(self.frame)}
        self.assertEqual(list(rows), SECTIONS)

        def selected():
            return [name for name, row in rows.items() if has_state(row, pyatspi.STATE_SELECTED)]
        for title in reversed(SECTIONS):
            with self.subTest(title):
                action = rows[title].queryAction()
                self.assertEqual(action.getName(0), "click")
                action.doAction(0)
                eventually(lambda: selected() == [title], f"{title} to open")
                texts = eventually(unless_gone(
                    lambda: (lambda t: t if SECTION_TEXTS[title][0] in t else None)(
                        readable_texts(self.frame))), f"the {title} screen")
                self.assertIn(title, texts)
                self.assertIn(f"Velmora / {title}", texts)
                for text in SECTION_TEXTS[title]:
                    self.assertIn(text, texts)
                print(f"{title}: opened, {len(texts)} texts read")

if __name__ == "__main__":
    unittest.main()
