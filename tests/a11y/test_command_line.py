"""The command lines that open no window: they answer, exit with their status, and never need
the display."""

import os
import re
import subprocess
import unittest

from velmora_session import EXECUTABLE, TIMEOUT

VERSION = "Velmora 0.1.0\n"

# arguments, exit status (None: any failure), stdout (a text: all of it; a list: texts it holds),
# texts stderr holds
CASES = [
    (["--version"], 0, VERSION, []),
    (["--help"], 0, ["Usage:", "--help-all", "--help-gapplication", "--version"], []),
    (["--help-gapplication"], 0, ["--gapplication-service"], []),
    (["--frobnicate"], None, [], ["Unknown option --frobnicate"]),
    (["--version", "--frobnicate"], None, [], ["Unknown option --frobnicate"]),
    (["report.pdf"], None, [], ["report.pdf"]),
]


def without_display(environment):
    return {k: v for k, v in environment.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}


class CommandLineTest(unittest.TestCase):
    def answer(self, arguments, environment):
        # A run that opened a window would go on until it was closed, and time out here.
        return subprocess.run([EXECUTABLE, *arguments], env=environment, capture_output=True,
                              text=True, timeout=TIMEOUT)

    def test_each_command_line_answers_and_exits_with_its_status(self):
        # On the test display, then with no display at all: an answer that needed one, or a
        # window, fails the second.
        for where, environment in [("on the display", dict(os.environ)),
                                   ("with no display", without_display(os.environ))]:
            for arguments, status, out, err in CASES:
                with self.subTest(" ".join(arguments), where=where):
                    run = self.answer(arguments, environment)
                    if status is None:
                        self.assertNotEqual(run.returncode, 0)
                        self.assertEqual(run.stdout, "")
                    else:
                        self.assertEqual(run.returncode, status, run.stderr)
                        self.assertEqual(run.stderr, "")
                    if isinstance(out, str):
                        self.assertEqual(run.stdout, out)
                    for text in [] if isinstance(out, str) else out:
                        self.assertIn(text, run.stdout)
                    for text in err:
                        self.assertIn(text, run.stderr)

    def test_the_manual_page_documents_every_option_the_app_lists(self):
        help_text = self.answer(["--help-all"], os.environ).stdout
        listed = re.findall(r"^\s+(?:-\w, )?(--[\w-]+)", help_text, re.MULTILINE)
        self.assertIn("--version", listed)
        manual = os.path.join(os.path.dirname(__file__), "..", "..", "man", "velmora.1")
        with open(manual, encoding="utf-8") as page:
            options = page.read().split(".SH OPTIONS", 1)[1].split(".SH", 1)[0]
        # The manual writes each hyphen as \-.
        documented = {name.replace("\\-", "-") for name in re.findall(r"\\-\\-[\w\\-]*\w", options)}
        for option in listed:
            with self.subTest(option):
                self.assertIn(option, documented)

if __name__ == "__main__":
    unittest.main()
