"""The translators' template holds exactly the texts that are localisable: the fixed texts of the
views. Texts from data, section titles, and those handed to the card, metric and empty-state
blocks are shown verbatim and must not be in it."""

import ast
import os
import subprocess
import unittest

BUILD_DIR = os.environ["VELMORA_BUILD_DIR"]

LOCALISABLE = {
    "Velmora",
    "V",
    "VELMORA",
    "Orrin Control Centre",
    "LOCAL-FIRST \u2022 0.1.0",
    "Velmora / %1",
    "Search applications",
    "LOCAL",
    "v%1",
    "Open Release",
    "%1 item",
    "%1 of %2",
    "Current section",
    "Current section, %1",
    "No applications match",
    "%1 application matches",
    "No applications",
    "%1 application shown",
    "Search cleared",
    "Search cleared, %1",
    "Open Release for %1",
    "Open another window",
    "Close the window",
    "Quit",
    "Show the keyboard shortcuts",
    "Move to the next part of the window",
    "Move to the previous part of the window",
    "Move to the next or previous control",
    "Open the section of the focused sidebar row",
    "Move between the items of a list",
    "Move a page up or down a list",
    "Move to the first or last item of a list",
    "Windows",
    "Sections",
    "Moving around",
    "Lists",
    "Keyboard Shortcuts",
    "Search shortcuts",
    "%1: %2",
    "Native",
    "External analytics: Off\nThird-party application SDKs: None\nCloud sync: Off\n"
    "Browser shell/WebView: None\nReal telemetry: connect trusted sources only",
    "Show the version and quit",
    "%1: unexpected argument \u201c%2\u201d; the app takes no files",
    "Velmora is already running but does not answer; opening a window of its own",
    "The accessibility bus does not answer; opening a window that screen readers cannot read",
}

VERBATIM = [
    "Command", "Applications", "Revenue is unverified", "Priority Applications",
    "Tracked Products", "apps & systems", "Security events", "Verified Breaches", "Info",
    "Data & Privacy", "Local-first defaults", "GTK 4", "Active",
]


def msgids(template):
    """The message ids of a .pot file, each joined from its quoted lines."""
    ids, current = [], None
    for line in template.splitlines():
        if line.startswith("msgid "):
            current = [line[len("msgid "):]]
        elif current is not None and line.startswith('"'):
            current.append(line)
        elif current is not None:
            ids.append("".join(ast.literal_eval(part) for part in current))
            current = None
    return [i for i in ids if i]


class TemplateTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        subprocess.run([os.environ["VELMORA_CMAKE"], "--build", BUILD_DIR, "--target", "pot"],
                       check=True, stdout=subprocess.DEVNULL)
        with open(os.path.join(BUILD_DIR, "po", "velmora.pot"), encoding="utf-8") as pot:
            cls.ids = msgids(pot.read())

    def test_holds_exactly_the_localisable_texts(self):
        self.assertEqual(set(self.ids), LOCALISABLE)
        self.assertEqual(len(self.ids), len(LOCALISABLE), "each text once")

    def test_leaves_out_texts_shown_verbatim(self):
        for text in VERBATIM:
            self.assertNotIn(text, self.ids)

    def test_explains_every_placeholder_to_translators(self):
        with open(os.path.join(BUILD_DIR, "po", "velmora.pot"), encoding="utf-8") as pot:
            entries = pot.read().split("\n\n")
        for entry in entries:
            if "%1" in entry:
                self.assertIn("#. Translators:", entry)


if __name__ == "__main__":
    unittest.main()
