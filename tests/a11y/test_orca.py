"""What Orca says as a keyboard user moves through the app: the sections, each screen's blocks,
the search's results and the Keyboard Shortcuts window."""

import unittest

from orca_session import OrcaSession, button


class OrcaTest(unittest.TestCase):
    """Each test gets its own session and run of the app, which opens with the keyboard on the
    Command row: Orca keeps what it learnt of an app that has gone for a while, and a later run
    must not meet it."""

    def setUp(self):
        self.orca = OrcaSession().__enter__()
        self.addCleanup(self.orca.close)
        self.orca.start_app()

    def say(self, *keys, **options):
        return self.orca.speak_after(*keys, **options)

    def test_the_sidebar_says_each_section_and_which_one_is_current(self):
        self.assertEqual(self.say("Tab"), [button("Applications")])
        self.assertEqual(self.say("shift+Tab"), [button("Command"), "Current section."])
        self.say("Tab")
        # Choosing a row says which section it shows now, and where-am-I still finds it.
        self.assertEqual(self.say("Return"), ["Applications is now the current section"])
        spoken = self.say("KP_Enter")
        self.assertEqual(spoken[0], button("Applications"))
        self.assertIn("Applications is now the current section.", spoken)
        # Command is no longer the current one; coming back, the chosen row is.
        self.assertEqual(self.say("shift+Tab"), [button("Command")])
        self.assertEqual(self.say("Tab"), [button("Applications"), "Current section."])
        self.assertIn("Current section.", self.say("KP_Enter"))

    def test_a_section_key_takes_the_keyboard_to_its_row_and_says_it_once(self):
        # Each row the first time it is focused, and a row already met.
        for key, row in [("ctrl+5", "Releases"), ("ctrl+3", "Revenue"), ("ctrl+5", "Releases")]:
            with self.subTest(key):
                self.assertEqual(self.say(key), [button(row), "Current section."])

    def test_each_screen_reads_its_first_block_with_its_texts(self):
        # The section's key, then F6 to the top bar and again to the content: the block's name,
        # then the start of its other texts.
        cases = [
            ("ctrl+1", "Tracked Products panel.", "20 apps & systems."),
            ("ctrl+3", "Revenue is unverified panel.",
             "Connect or import a real ledger before Velmora reports income. No sample money is "
             "presented as live revenue."),
            ("ctrl+4", "Verified Breaches panel.", "0 no verified breach data."),
            ("ctrl+6", "macOS panel.", "SwiftUI + AppKit Native."),
            ("ctrl+7", "Data & Privacy panel.", "Local-first defaults External analytics: Off"),
        ]
        for key, name, texts in cases:
            with self.subTest(key):
                spoken = self.say(key, "F6", "F6")
                self.assertEqual(spoken[-2], name, spoken)
                self.assertTrue(spoken[-1].startswith(texts), spoken[-1])
                # GTK names a widget that has no name of its own after its type.
                self.assertFalse([p for p in spoken if "Gtk" in p], spoken)

    def test_every_command_block_is_one_stop_that_says_its_texts(self):
        names = [self.say("F6", "F6")[-2]]
        for _ in range(4):
            spoken = self.say("Tab")
            names.append(spoken[0])
        self.assertEqual(names, ["Tracked Products panel.", "Verified Revenue panel.",
                                 "Security panel.", "Platforms panel.",
                                 "Priority Applications panel."])
        card = spoken[1]
        self.assertTrue(card.startswith("Your product ecosystem Velmora"), card)
        self.assertIn("The Marrowby", card)

    def test_the_search_says_how_many_applications_match_once_typing_pauses(self):
        self.say("ctrl+2")
        self.assertEqual(self.say("ctrl+f"), ["Search applications text."])
        cases = [
            ("mo", "3 applications match"),
            ("zub", "1 application matches"),
            ("qqq", "No applications match"),
        ]
        for text, sentence in cases:
            with self.subTest(text):
                # The new text replaces the old one; the count comes once, after the pause.
                self.say("ctrl+a", silent=True)
                spoken = self.orca.speak_after_typing(text, wait=1.0)
                self.assertEqual([p for p in spoken if "match" in p], [sentence])

    def test_the_shortcuts_window_reads_each_key_and_gives_the_keyboard_back(self):
        spoken = self.say("ctrl+question")
        self.assertEqual(spoken, ["Keyboard Shortcuts dialog", "Windows panel.",
                                  "Open another window: Ctrl+N panel."])
        # Before the first key, GTK's own search button, named.
        spoken = self.say("shift+Tab")
        self.assertEqual(spoken, [button("Search shortcuts")])
        self.say("Tab")
        # The next group says its title as the keyboard enters it.
        self.say("Tab", "Tab")
        self.assertEqual(self.say("Tab"), ["Show the keyboard shortcuts: Ctrl+? panel."])
        self.assertEqual(self.say("Tab"), ["Sections panel.", "Command: Ctrl+1 panel."])
        self.assertEqual(self.say("Escape"), [button("Command"), "Current section."])


if __name__ == "__main__":
    unittest.main()
