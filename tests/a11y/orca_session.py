"""Runs the real Velmora executable under the real screen reader, Orca, in a private desktop
session of its own, and hears what Orca would say for each step a keyboard user takes.

The session is an X server, a session bus, the accessibility bus, a window manager and Orca,
each with a private home and settings folder, so nothing of the machine's own desktop or of the
test display's is touched. Orca writes every phrase it would speak to its debug log as a
`SPEECH OUTPUT:` line, with or without a sound device; a step ends once Orca has handled the
step's keys and its log has been quiet a moment, never after a fixed sleep.

    with OrcaSession() as orca:
        orca.start_app()
        orca.speak_after("Tab")          # [button("Applications")]
"""

import functools
import os
import re
import shutil
import subprocess
import tempfile
import time

from polling import INTERVAL, TIMEOUT, eventually

EXECUTABLE = os.environ.get("VELMORA_EXECUTABLE", "")
LAUNCHER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "orca_launcher.py")
# How long Orca's log stays still once Orca has done with a step. Orca writes many lines for
# each event it handles, never pausing this long in between.
QUIET = 0.6
# Big enough for the window at its minimum size and the window manager's frame.
SCREEN = "1400x900x24"

# Orca's own settings, read from the private settings folder at start: its debug log written
# line by line, so the log shows what Orca has said so far; no echo of the keys typed, no
# braille display to look for.
CUSTOMIZATIONS = """\
import orca.debug
import orca.settings

if orca.debug.debugFile:
    orca.debug.debugFile.reconfigure(line_buffering=True)
orca.settings.enableKeyEcho = False
orca.settings.enableBraille = False
"""

# A phrase, then the voice Orca would speak it in: a voice's settings, or in Orca 48 a list of
# them, or None for a phrase spoken in the default voice. The phrase may hold quotes of its own,
# and run over several lines.
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: voice=\w+)? ?(?:\{[^{}\n]*\}|\[\{[^\n]*\}\]|None)$",
                    re.MULTILINE | re.DOTALL)
KEY_HANDLED = "^^^^^ PROCESS ATSPI_KEY_RELEASED_EVENT"
# What Orca 48 logs where the keyboard comes back to the object Orca's focus is already on.
FOCUS_KEPT = "Setting locus of focus to existing locus of focus"
# What Orca logs once it listens for the desktop's events: Orca 43 as it starts its registry,
# Orca 48 as it starts its event loop.
STARTED = ("ORCA: Starting registry", "ORCA: Starting Atspi main event loop")


def names_application(text, name):
    """Whether Orca's log names the application `name`: "[application | velmora]" in Orca 43's
    words, "[application: 'velmora']" in Orca 48's, "[application: 'velmora' (0x...)]" in Orca
    51's."""
    return (f"[application | {name}]" in text or f"[application: '{name}']" in text
            or f"[application: '{name}' (0x" in text)


def orca_python():
    """The interpreter Orca's own launcher names, which has Orca's modules."""
    launcher = shutil.which("orca")
    if not launcher:
        raise RuntimeError("orca is not installed")
    with open(launcher, errors="replace") as file:
        first = file.readline()
    return first[2:].strip().split()[0] if first.startswith("#!") else "python3"


@functools.cache
def orca_version():
    """Orca's major version, as its own modules give it."""
    version = subprocess.run([orca_python(), "-c",
                              "from orca import orca_platform; print(orca_platform.version)"],
                             capture_output=True, text=True, check=True).stdout
    return int(version.split(".")[0])


def block(name, texts=""):
    """What Orca says as the keyboard reaches a block titled `name` whose other texts read `texts`:
    Orca 43 names it with its role, then reads its texts; Orca 48, which Debian pairs with a GTK
    that names a block by all its texts (widgets/compat/GroupText), reads it in one phrase."""
    if orca_version() < 48:
        return [f"{name} panel."] + ([texts if texts.endswith(".") else f"{texts}."] if texts else [])
    return [f"{name}, {texts} grouping" if texts else f"{name} grouping"]


def line_break():
    """How the lines of one text come in what Orca says of a block: Orca 43 hears each line as a
    phrase of its own, Orca 48 the text as its label holds it."""
    return ", " if orca_version() < 48 else "\n"


def button(name):
    """What Orca says as the keyboard reaches the button `name`: Orca 43 names the role
    "push button", Orca 48 "button"."""
    return f"{name} {'push button' if orca_version() < 48 else 'button'}."


class OrcaSession:
    """A private desktop session with Orca running; the app is started in it on demand."""

    def __init__(self, executable=EXECUTABLE):
        self.executable = executable
        self.root = tempfile.mkdtemp(prefix="velmora-orca-")
        self.log = os.path.join(self.root, "orca.log")
        self.processes = []
        self.app = None
        self.orca = None
        self.orca_output = os.path.join(self.root, "orca-output")
        # Criticals made fatal are for the app under test. Orca's AT-SPI library logs some of
        # its own as windows come and go, and would end Orca mid-session on one.
        self.app_debug = {k: v for k, v in os.environ.items() if k == "G_DEBUG"}
        self.env = self._private_environment()

    # The session

    def __enter__(self):
        try:
            self._start_display()
            self._start_bus()
            self._spawn(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
            self._spawn(["openbox", "--sm-disable"])
            self._start_orca()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, *error):
        self.close()

    def close(self):
        self.stop_app()
        # The last started first: Orca before the buses it talks over, the X server last. Orca
        # takes seconds to wind up and leaves nothing behind it but its log, so it is killed.
        for process in reversed(self.processes):
            if process.poll() is None and process is self.orca:
                process.kill()
            elif process.poll() is None:
                process.terminate()
            try:
                process.wait(timeout=TIMEOUT)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        self.processes = []
        if os.environ.get("VELMORA_KEEP_ORCA_LOG"):
            print(f"Orca's log: {self.log}")
        else:
            shutil.rmtree(self.root, ignore_errors=True)

    def _private_environment(self):
        env = {k: v for k, v in os.environ.items()
               if k not in ("DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS",
                            "AT_SPI_BUS_ADDRESS", "NO_AT_BRIDGE", "GTK_A11Y", "G_DEBUG")}
        home = os.path.join(self.root, "home")
        runtime = os.path.join(self.root, "runtime")
        os.makedirs(home)
        os.makedirs(runtime, mode=0o700)
        env.update({
            "HOME": home,
            "XDG_RUNTIME_DIR": runtime,
            "XDG_CONFIG_HOME": os.path.join(home, ".config"),
            "XDG_DATA_HOME": os.path.join(home, ".local", "share"),
            "XDG_CACHE_HOME": os.path.join(home, ".cache"),
            # Speech Dispatcher would start a speech server for Orca: refuse it, so Orca logs
            # what it would say and no sound or daemon outlives the session.
            "SPEECHD_CMD": shutil.which("false") or "/bin/false",
            "GDK_BACKEND": "x11",
            # The GL renderer on software GL can lag seconds behind a section change.
            "GSK_RENDERER": "cairo",
        })
        return env

    def _spawn(self, command, **options):
        options.setdefault("stdin", subprocess.DEVNULL)
        options.setdefault("stdout", subprocess.DEVNULL)
        options.setdefault("stderr", subprocess.DEVNULL)
        process = subprocess.Popen(command, env=self.env, **options)
        self.processes.append(process)
        return process

    def _start_display(self):
        # The server picks a free display itself and writes its number to the pipe.
        reader, writer = os.pipe()
        self._spawn(["Xvfb", "-displayfd", str(writer), "-noreset", "-nolisten", "tcp",
                     "-screen", "0", SCREEN], pass_fds=[writer])
        os.close(writer)
        number = b""
        with os.fdopen(reader, "rb") as pipe:
            number = pipe.readline().strip()
        if not number:
            raise RuntimeError("the private X server did not start")
        self.env["DISPLAY"] = ":" + number.decode()

    def _start_bus(self):
        bus = self._spawn(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                          stdout=subprocess.PIPE, text=True)
        address = bus.stdout.readline().strip()
        bus.stdout.close()
        if not address:
            raise RuntimeError("the private session bus did not start")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address

    def _start_orca(self):
        settings = os.path.join(self.root, "orca-settings")
        os.makedirs(settings)
        with open(os.path.join(settings, "orca-customizations.py"), "w") as file:
            file.write(CUSTOMIZATIONS)
        with open(self.orca_output, "w") as file:
            self.orca = self._spawn([orca_python(), LAUNCHER, self.log, settings],
                                    stdout=file, stderr=subprocess.STDOUT)
        # Orca listens for the desktop's events once it has started its registry.
        self._wait_on_orca(lambda: any(started in self._read(0) for started in STARTED),
                           "Orca to start")
        self._settle()

    def _wait_on_orca(self, check, what, timeout=TIMEOUT):
        """Waits for `check` as `eventually` does, but fails at once, with Orca's last words, if Orca
        has ended: a silent Orca is then no finding about the app."""
        def alive_and(check):
            if self.orca.poll() is not None:
                with open(self.orca_output, errors="replace") as file:
                    raise RuntimeError(f"Orca ended ({self.orca.returncode}) while waiting for "
                                       f"{what}: " + file.read()[-2000:])
            return check()

        return eventually(lambda: alive_and(check), what, timeout)

    # The log

    def _read(self, start):
        try:
            with open(self.log, encoding="utf-8", errors="replace") as file:
                file.seek(start)
                return file.read()
        except FileNotFoundError:
            return ""

    def _size(self):
        try:
            return os.path.getsize(self.log)
        except FileNotFoundError:
            return 0

    def _settle(self, quiet=QUIET):
        """Waits until the log has not grown for `quiet` seconds."""
        size, since = self._size(), time.monotonic()
        deadline = since + TIMEOUT
        while time.monotonic() - since < quiet:
            if time.monotonic() > deadline:
                raise AssertionError("Orca's log never went quiet")
            time.sleep(INTERVAL)
            now = self._size()
            if now != size:
                size, since = now, time.monotonic()

    @staticmethod
    def phrases(text):
        """The phrases of the SPEECH OUTPUT lines in `text`, in order."""
        # Orca's log indents the lines after a phrase's first.
        return [re.sub(r"\n *", "\n", match.group(1)) for match in SPEECH.finditer(text)]

    # The app

    def start_app(self, *arguments, environment=None):
        """Starts the app, with Orca already listening, and waits until Orca has its window
        and the keyboard is in it. `environment` adds to or overrides the app's own, such as
        its locale, leaving Orca's as it is."""
        start = self._size()
        self.app = subprocess.Popen([self.executable, *arguments],
                                    env={**self.env, **self.app_debug, **(environment or {})},
                                    stdin=subprocess.DEVNULL)
        name = os.path.basename(self.executable)
        self._wait_on_orca(lambda: names_application(self._read(start), name),
                           "Orca to see the app")
        self.window = eventually(self.windows, "the window")[0]
        self._settle()
        # The window took the keyboard as it opened, before Orca could read it: give the
        # keyboard to the desktop and back, as a person switching windows would, so that Orca
        # starts from the window's focused row.
        start = self._size()
        self._xdotool("windowfocus", "--sync", self._root_window())
        self._xdotool("windowactivate", "--sync", self.window)
        # Orca 43 reads the window again as it comes back; Orca 48 reads nothing if the focus it
        # comes back to is where Orca's own focus already was, and says so in its log.
        self._wait_on_orca(lambda: self.phrases(self._read(start))
                           or FOCUS_KEPT in self._read(start), "Orca to read the window")
        self._settle()

    def windows(self):
        """The app's X windows, oldest first."""
        ids = self._xdotool("search", "--onlyvisible", "--pid", str(self.app.pid)).split()
        return sorted(ids, key=int)

    def stop_app(self):
        if self.app and self.app.poll() is None:
            self.app.terminate()
            self.app.wait(timeout=TIMEOUT)
        self.app = None

    def _xdotool(self, *arguments):
        return subprocess.run(["xdotool", *arguments], env=self.env, check=True,
                              capture_output=True, text=True).stdout

    def _root_window(self):
        return self._xdotool("search", "--maxdepth", "0", "--name", "").split()[0]

    # Steps

    def speak_after(self, *keys, wait=0.0, silent=False):
        """Presses each of `keys` in turn (xdotool names, "ctrl+1", "shift+Tab") and returns
        the phrases Orca says from the first key until the step is over: once Orca has said
        something, and its log has been quiet a moment since. `wait` keeps the step open at least
        that long after the last key, for what the app says after a pause. A step that may say
        nothing is `silent`: it ends once Orca has handled its keys."""
        start = self._size()
        for key in keys:
            self._xdotool("key", "--clearmodifiers", key)
        self._finish_step(start, sum(len(key.split("+")) for key in keys), wait, silent)
        return self.phrases(self._read(start))

    def speak_after_activating(self, window):
        """Brings the X window `window` forward and gives it the keyboard, as a person choosing
        it on the desktop would, and returns what Orca says."""
        start = self._size()
        self._xdotool("windowactivate", "--sync", window)
        self._finish_step(start, 0, 0.0, False)
        return self.phrases(self._read(start))

    def speak_after_typing(self, text, wait=0.0, silent=False):
        """Types `text` into whatever has the keyboard and returns what Orca says."""
        start = self._size()
        self._xdotool("type", "--delay", "50", text)
        self._finish_step(start, len(text), wait, silent)
        return self.phrases(self._read(start))

    def _finish_step(self, start, releases, wait, silent):
        pressed = time.monotonic()
        # Orca logs each key it has handled; a key it missed while busy is no reason to fail
        # here, so this wait gives up quietly.
        try:
            self._wait_on_orca(lambda: self._read(start).count(KEY_HANDLED) >= releases,
                               "Orca to handle the keys", timeout=5)
        except AssertionError:
            pass
        if not silent:
            # However long a busy machine keeps Orca or the app: a window that closes hands the
            # keyboard back only once the window manager has moved it.
            self._wait_on_orca(lambda: self.phrases(self._read(start)), "Orca to say something")
        remaining = wait - (time.monotonic() - pressed)
        if remaining > 0:
            time.sleep(remaining)
        self._settle()
