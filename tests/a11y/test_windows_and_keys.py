"""The app among the desktop's windows: the standard keys, several windows, one instance."""

import os
import signal
import socket
import subprocess
import tempfile
import threading
import time
import unittest

import pyatspi

from velmora_session import AppTestCase, EXECUTABLE, TIMEOUT, RunningApp, eventually, \
    has_state, selected_rows, sidebar_rows, walk, xdotool

# Well within D-Bus's 25 seconds, after which a launch waiting on a frozen instance gives up.
FROZEN_INSTANCE_PATIENCE = 10
# The app's two seconds of patience with an accessibility bus, and a sanitized start-up's.
SILENT_BUS_PATIENCE = 10


class WindowsAndKeysTest(AppTestCase):
    def expect_exit(self):
        self.assertEqual(self.app.process.wait(timeout=TIMEOUT), 0)

    def test_ctrl_n_opens_a_window_with_its_own_view_state(self):
        first = self.only_frame()
        window = self.app.x_windows()[0]
        self.open_section(first, "Releases", window)

        self.app.press("ctrl+n", window)
        frames = eventually(lambda: (lambda f: f if len(f) == 2 else None)(self.app.frames()),
                            "a second window")
        second = next(f for f in frames if f != first)
        self.assertEqual(second.name, "Velmora")
        self.assertEqual(selected_rows(second), ["Command"])
        self.assertEqual(selected_rows(first), ["Releases"])

    def test_every_window_is_a_frame_that_shows_and_is_active_while_it_has_the_keyboard(self):
        first = self.only_frame()
        frames = [first]
        # The first window opened by Ctrl+N meets an accessibility bus the app is already on, as
        # every later one does.
        for count in (2, 3):
            self.app.press("ctrl+n", self.app.x_windows()[-1])
            current = eventually(
                lambda: (lambda f: f if len(f) == count else None)(self.app.frames()),
                f"window {count}")
            newest = next(f for f in current if f not in frames)
            frames.append(newest)
            with self.subTest(window=count):
                for frame in frames:
                    self.assertEqual(frame.getRole(), pyatspi.ROLE_FRAME)
                    self.assertTrue(has_state(frame, pyatspi.STATE_SHOWING))
                eventually(lambda: has_state(newest, pyatspi.STATE_ACTIVE),
                           "the new window to be active")
                self.assertEqual([f for f in frames if has_state(f, pyatspi.STATE_ACTIVE)],
                                 [newest])

        # The keyboard given back to the first window makes it the active one again.
        xdotool("windowfocus", "--sync", self.app.x_windows()[0])
        eventually(lambda: has_state(first, pyatspi.STATE_ACTIVE), "the first window to be active")
        self.assertEqual([f for f in frames if has_state(f, pyatspi.STATE_ACTIVE)], [first])

    def test_ctrl_w_closes_the_focused_window_only(self):
        first = self.only_frame()
        self.app.press("ctrl+n", self.app.x_windows()[0])
        eventually(lambda: len(self.app.frames()) == 2, "a second window")
        second = next(f for f in self.app.frames() if f != first)
        newest = self.app.x_windows()[-1]
        self.open_section(second, "Settings", newest)

        self.app.press("ctrl+w", newest)
        eventually(lambda: len(self.app.frames()) == 1, "one window to close")
        self.assertEqual(selected_rows(self.only_frame()), ["Command"])
        self.assertIsNone(self.app.process.poll(), "the app goes on running")

    def test_ctrl_f_takes_the_keyboard_to_the_search_field_and_keeps_its_text(self):
        frame = self.only_frame()
        window = self.app.x_windows()[0]
        field = next(a for a in walk(frame) if a.getRole() == pyatspi.ROLE_TEXT)
        self.app.click(field, window)
        xdotool("type", "mo")
        self.open_section(frame, "Releases", window)
        row = next(r for r in sidebar_rows(frame) if r.name == "Releases")
        eventually(lambda: has_state(row, pyatspi.STATE_FOCUSED), "the row to take the keyboard")

        self.app.press("ctrl+f", window)
        eventually(lambda: has_state(field, pyatspi.STATE_FOCUSED), "the field to take the keyboard")
        text = field.queryText()
        self.assertEqual(text.getText(0, text.characterCount), "mo")
        self.assertEqual(selected_rows(frame), ["Releases"])

    def test_closing_the_last_window_quits(self):
        self.app.press("ctrl+w", self.app.x_windows()[0])
        self.expect_exit()

    def test_ctrl_q_quits_with_every_window_open(self):
        window = self.app.x_windows()[0]
        self.app.press("ctrl+n", window)
        eventually(lambda: len(self.app.frames()) == 2, "a second window")
        self.app.press("ctrl+q", window)
        self.expect_exit()

    def test_a_second_launch_brings_the_running_window_forward(self):
        frame = self.only_frame()
        # Give the keyboard to the desktop's root window, with the pointer away from the app:
        # the X server sends a root window's keys to whatever lies under the pointer.
        width, height = xdotool("getdisplaygeometry").split()
        xdotool("mousemove", str(int(width) - 1), str(int(height) - 1))
        root = xdotool("search", "--maxdepth", "0", "--name", "").split()[0]
        xdotool("windowfocus", "--sync", root)
        eventually(lambda: not has_state(frame, pyatspi.STATE_ACTIVE), "the window to lose focus")

        second = subprocess.run([EXECUTABLE], timeout=TIMEOUT)
        self.assertEqual(second.returncode, 0)
        eventually(lambda: has_state(frame, pyatspi.STATE_ACTIVE), "the window to come forward")
        self.assertEqual(len(self.app.frames()), 1, "no second window, so still one store")

    def test_a_launch_beside_a_frozen_instance_opens_a_window_of_its_own(self):
        self.only_frame()
        os.kill(self.app.process.pid, signal.SIGSTOP)
        # Thawed before it is stopped: cleanups run last first.
        self.addCleanup(os.kill, self.app.process.pid, signal.SIGCONT)

        started = time.monotonic()
        with tempfile.TemporaryFile(mode="w+") as errors:
            second = RunningApp(errors=errors)
            took = time.monotonic() - started
            self.addCleanup(second.stop)
            errors.seek(0)
            self.assertIn("does not answer", errors.read())
        self.assertLess(took, FROZEN_INSTANCE_PATIENCE)
        self.assertEqual(len(second.frames()), 1)
        self.assertEqual(selected_rows(second.frames()[0]), ["Command"])


class SilentAccessibilityBus:
    """A socket that takes every connection and never answers, as a hung accessibility bus does."""

    def __init__(self, folder):
        self.path = os.path.join(folder, "bus")
        self.listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.listener.bind(self.path)
        self.listener.listen()
        self.taken = []
        threading.Thread(target=self._take, daemon=True).start()

    def _take(self):
        try:
            while True:
                self.taken.append(self.listener.accept()[0])
        except OSError:
            pass

    def address(self):
        return "unix:path=" + self.path

    def close(self):
        # Wakes the taker from its wait for the next connection.
        self.listener.shutdown(socket.SHUT_RDWR)
        self.listener.close()
        for connection in self.taken:
            connection.close()


class SilentAccessibilityBusTest(unittest.TestCase):
    def test_a_launch_beside_a_silent_accessibility_bus_opens_its_window_and_says_so(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        bus = SilentAccessibilityBus(folder.name)
        self.addCleanup(bus.close)
        errors = tempfile.TemporaryFile(mode="w+")
        self.addCleanup(errors.close)

        started = time.monotonic()
        app = subprocess.Popen([EXECUTABLE], stderr=errors,
                               env={**os.environ, "AT_SPI_BUS_ADDRESS": bus.address()})
        self.addCleanup(app.wait, TIMEOUT)
        self.addCleanup(app.terminate)

        def windows():
            # None yet is no error: xdotool then fails.
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(app.pid)],
                                   capture_output=True, text=True)
            return sorted(found.stdout.split(), key=int)

        first = eventually(windows, "the window")[0]
        self.assertLess(time.monotonic() - started, SILENT_BUS_PATIENCE)
        errors.seek(0)
        self.assertIn("accessibility bus does not answer", errors.read())
        # The app is not held: it takes keys and opens another window.
        xdotool("windowfocus", "--sync", first)
        xdotool("key", "--clearmodifiers", "ctrl+n")
        eventually(lambda: len(windows()) == 2, "a second window")


if __name__ == "__main__":
    unittest.main()
