"""A random session on the real app, driven as people who use the keyboard alone and a screen
reader drive it: Tab and Shift+Tab, arrows, Home, End, Page Up and Down, F6, Ctrl+1 to Ctrl+7,
typing, pasting and clearing searches, new windows and closing them, the Keyboard Shortcuts
window, resizes. After every action an AT-SPI client reads what a screen reader reads: the
focused object's name, description and states, and every window's tree.

The seed comes from VELMORA_SESSION_SEED, the number of actions from VELMORA_KEYBOARD_ACTIONS.
A failing session prints its seed and its actions; to replay them:
    VELMORA_KEYBOARD_REPLAY='["ctrl+2", ...]' ctest --test-dir build -R test_keyboard_session -V
"""

import json
import os
import random
import subprocess
import tempfile
import time
import unittest

import pyatspi

from polling import INTERVAL
from velmora_session import RunningApp, TIMEOUT, eventually, has_state, walk, xdotool

DEFAULT_SEED = 20270104
DEFAULT_ACTIONS = 800
# Every window's tree is read after this many actions; the window with the keyboard after each.
WHOLE_WALK_EVERY = 10
MOST_WINDOWS = 3
# A screen reader stops reading a tree this large; so does the walk, which then fails.
MOST_NODES = 5000
# How long the app may stay silent on the bus after an action before the session calls it hung.
ANSWER_PATIENCE = 20

# How long a key that may close the Keyboard Shortcuts window gets to close it, in seconds.
SHORT_WAIT = 1
# How much of the app's own output a failing session shows.
REPORT_TAIL = 6000
# How likely the next action closes the Keyboard Shortcuts window while it is open.
CLOSE_SHORTCUTS = 0.3

MINIMUM_SIZE = (1120, 720)
LARGEST_SIZE = (2400, 1600)

# How often a section key is Ctrl+2, beyond its seventh of the rest.
APPLICATIONS_SHARE = 0.3

# Searches people type: ones that narrow to nothing, to one product, to a few, and none.
SEARCHES = ["zz", "zub", "mo", "studio", "a", "Velmora", " ", "ç"]
PASTES = ["nu", "Zub\n", "mo\tmo", "x" * 600, "\u0627\u0644", "e\u0301"]

# Each action: how often it comes, and the keys (xdotool's names) it sends, or a special name.
MIX = [
    (12, "Tab"), (8, "shift+Tab"),
    (5, "Up"), (5, "Down"), (5, "Left"), (5, "Right"),
    (3, "Home"), (3, "End"), (3, "Page_Up"), (3, "Page_Down"),
    (3, "F6"), (2, "shift+F6"),
    (2, "Return"), (2, "space"), (1, "Escape"),
    (10, "section"),  # ctrl+1 to ctrl+7
    (5, "ctrl+f"),
    (10, "type"), (3, "BackSpace"), (3, "clear"), (3, "paste"),
    (1, "ctrl+n"), (1, "ctrl+w"), (1, "ctrl+question"),
    (2, "resize"), (2, "other-window"),
]


def pick(generator):
    total = sum(weight for weight, _ in MIX)
    roll = generator.randrange(total)
    for weight, action in MIX:
        if roll < weight:
            return action
        roll -= weight
    raise AssertionError("unreachable")


def concrete(generator, action):
    """An action with its random parts chosen, as it is recorded and replayed."""
    if action == "section":
        # Applications, the screen whose list a search changes, comes more often than the rest.
        if generator.random() < APPLICATIONS_SHARE:
            return "ctrl+2"
        return f"ctrl+{generator.randint(1, 7)}"
    if action == "type":
        return "type:" + generator.choice(SEARCHES)
    if action == "paste":
        return "paste:" + generator.choice(PASTES)
    if action == "resize":
        width = generator.randint(MINIMUM_SIZE[0], LARGEST_SIZE[0])
        height = generator.randint(MINIMUM_SIZE[1], LARGEST_SIZE[1])
        return f"resize:{width}x{height}"
    if action == "other-window":
        return f"other-window:{generator.randrange(MOST_WINDOWS)}"
    return action


class ScreenReader:
    """Reads the app as a screen reader does, after each action."""

    def __init__(self, app):
        self.app = app

    def frames(self):
        return self.app.frames()

    def read(self, every_window):
        """Walks the window with the keyboard, or every window; returns what was focused, as a
        screen reader would speak it."""
        focused = []
        nodes = 0
        frames = self.frames()
        if not every_window:
            frames = [f for f in frames if has_state(f, pyatspi.STATE_ACTIVE)]
        for frame in frames:
            for node in walk(frame):
                nodes += 1
                if nodes > MOST_NODES:
                    raise AssertionError(f"the tree holds more than {MOST_NODES} objects")
                states = node.getState()
                # What a screen reader reads of every object it meets.
                name, description = node.name, node.description
                role = node.getRoleName()
                if states.contains(pyatspi.STATE_FOCUSED) and has_state(frame,
                                                                         pyatspi.STATE_ACTIVE):
                    focused.append((role, name, description,
                                    states.contains(pyatspi.STATE_VISIBLE)))
        return focused, nodes


class KeyboardSessionTest(unittest.TestCase):
    def setUp(self):
        # What the app writes, a sanitizer's report among it, is shown if the session fails.
        self.errors = tempfile.TemporaryFile(mode="w+")
        self.addCleanup(self.errors.close)
        self.app = RunningApp(errors=self.errors)
        self.addCleanup(self.app.stop)
        self.reader = ScreenReader(self.app)
        self.done = []
        self.current = None
        self.clipboard = None
        self.addCleanup(self.stop_clipboard)

    def stop_clipboard(self):
        if self.clipboard is not None and self.clipboard.poll() is None:
            self.clipboard.terminate()
            self.clipboard.wait(timeout=TIMEOUT)

    def active_window(self, windows):
        """The app's X window that the person works in: the Keyboard Shortcuts window while it
        is open, as it holds the keyboard of every window; else the one last given the keyboard
        while it is open, or else the newest, as a window manager hands the keyboard on."""
        shortcuts = [w for w in windows if self.is_shortcuts(w)]
        if shortcuts:
            self.current = shortcuts[0]
        elif self.current not in windows:
            self.current = windows[-1]
        return self.current

    def is_shortcuts(self, window):
        try:
            name = xdotool("getwindowname", window).strip()
        except subprocess.CalledProcessError:
            # Gone since it was listed.
            return False
        return name != "Velmora"

    def await_closing(self, window, windows, shortcuts):
        """Waits for a window that a key closes to be gone, so the next action does not reach
        for it; the Keyboard Shortcuts window may not close on every key that closes others."""
        if shortcuts:
            deadline = time.monotonic() + SHORT_WAIT
            while window in self.x_windows() and time.monotonic() < deadline:
                time.sleep(0.02)
        else:
            eventually(lambda: len(self.x_windows()) < len(windows), "the window to close")

    def shortcuts_shown(self):
        return any(f.name != "Velmora" for f in self.app.frames())

    def x_windows(self):
        """The app's X windows, oldest first, waited for while it shows none: xdotool finds none
        for a moment while a window goes and the next comes forward."""
        return eventually(self.app.x_windows, "a window of the app")

    def act(self, action):
        windows = self.x_windows()
        window = self.active_window(windows)
        if action.startswith("type:"):
            xdotool("windowfocus", "--sync", window)
            xdotool("type", "--delay", "1", action[len("type:"):])
        elif action.startswith("paste:"):
            self.stop_clipboard()
            self.clipboard = subprocess.Popen(
                ["xclip", "-selection", "clipboard", "-quiet"], stdin=subprocess.PIPE,
                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            self.clipboard.stdin.write(action[len("paste:"):].encode())
            self.clipboard.stdin.close()
            # xclip owns the clipboard once it has read its input.
            time.sleep(INTERVAL)
            self.app.press("ctrl+v", window)
        elif action == "clear":
            self.app.press("ctrl+a", window)
            self.app.press("BackSpace", window)
        elif action.startswith("resize:"):
            width, height = action[len("resize:"):].split("x")
            xdotool("windowsize", "--sync", window, width, height)
        elif action.startswith("other-window:"):
            self.current = windows[int(action[len("other-window:"):]) % len(windows)]
            xdotool("windowfocus", "--sync", self.current)
        elif action == "ctrl+n":
            # New Window is the main windows' command.
            if len(windows) >= MOST_WINDOWS or self.is_shortcuts(window):
                return
            self.app.press(action, window)
            eventually(lambda: len(self.x_windows()) > len(windows), "a new window")
            self.current = self.x_windows()[-1]
        elif action == "ctrl+w":
            # The last window closing ends the app: that is the end of a session, not a step. The
            # Keyboard Shortcuts window goes with the window it belongs to.
            if len([f for f in self.app.frames() if f.name == "Velmora"]) <= 1:
                return
            shortcuts = self.is_shortcuts(window)
            self.app.press(action, window)
            self.await_closing(window, windows, shortcuts)
        elif action == "Escape" and self.is_shortcuts(window):
            self.app.press(action, window)
            self.await_closing(window, windows, True)
        else:
            self.app.press(action, window)
            if action == "ctrl+question":
                # The shortcuts window, if it is new, comes forward with the keyboard.
                opened = [w for w in self.x_windows() if w not in windows]
                if opened:
                    self.current = opened[-1]

    def check(self, every_window):
        """What a screen reader finds after an action: a live app that answers, one selected
        section in each window, and a focused object it can speak."""
        ended = self.app.process.poll()
        self.assertIsNone(ended, f"the app ended with {ended}")
        start = time.monotonic()
        focused, nodes = self.reader.read(every_window)
        self.assertLess(time.monotonic() - start, ANSWER_PATIENCE, "the app stopped answering")
        if every_window:
            self.assertGreater(nodes, 0)
        self.assertLessEqual(len(focused), 1, f"more than one object has the keyboard: {focused}")
        for role, name, description, showing in focused:
            self.assertTrue(showing, f"the focused {role} {name!r} is not on the screen")

    def test_a_random_keyboard_session(self):
        replay = os.environ.get("VELMORA_KEYBOARD_REPLAY")
        if replay:
            actions = json.loads(replay)
            seed = None
        else:
            seed = int(os.environ.get("VELMORA_SESSION_SEED", DEFAULT_SEED))
            count = int(os.environ.get("VELMORA_KEYBOARD_ACTIONS", DEFAULT_ACTIONS))
            generator = random.Random(seed)
            actions = (self.next_action(generator) for _ in range(count))
        print(f"keyboard session seed {seed}", flush=True)
        started = time.monotonic()
        try:
            for action in actions:
                self.done.append(action)
                self.act(action)
                self.check(len(self.done) % WHOLE_WALK_EVERY == 0)
        except BaseException:
            self.errors.seek(0)
            print(self.errors.read()[-REPORT_TAIL:], flush=True)
            print(f"failed after {len(self.done)} actions (seed {seed}); replay with\n"
                  f"VELMORA_KEYBOARD_REPLAY='{json.dumps(self.done)}'", flush=True)
            raise
        print(f"{len(self.done)} actions in {time.monotonic() - started:.0f} s", flush=True)

    def next_action(self, generator):
        # A person reads the Keyboard Shortcuts window for a moment, then closes it.
        if self.shortcuts_shown() and generator.random() < CLOSE_SHORTCUTS:
            return "Escape"
        return concrete(generator, pick(generator))


if __name__ == "__main__":
    unittest.main()
