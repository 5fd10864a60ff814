"""What Orca says as a keyboard user moves through the app: the sections, each screen's blocks
and the search's results."""

import unittest

from orca_session import OrcaSession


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

    def test_moving_in_the_sidebar_says_each_section_and_whether_it_is_current(self):
        self.assertEqual(self.say("Tab"), ["Applications push button."])
        self.assertEqual(self.say("shift+Tab"), ["Command push button.", "Current section."])

    def test_choosing_a_section_says_it_is_now_current(self):
        self.say("Tab")
        self.assertEqual(self.say("Return"), ["Current section"])
        # Command is no longer the current one.
        self.assertEqual(self.say("shift+Tab"), ["Command push button."])

    def test_a_section_key_takes_the_keyboard_to_its_row(self):
        spoken = self.say("ctrl+5")
        self.assertEqual(spoken[:2], ["Releases push button.", "Current section."])
        # GTK 4.8 sends the row's description again when its row is first focused.
        self.assertLessEqual(set(spoken[2:]), {"Current section"})

    def test_where_am_i_finds_the_current_section_again(self):
        self.say("Tab")
        self.say("Return")
        spoken = self.say("KP_Enter")
        self.assertEqual(spoken[0], "Applications push button.")
        self.assertIn("Current section.", spoken)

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
                self.say(key)
                self.assertEqual(self.say("F6"), ["Search applications text."])
                spoken = self.say("F6")
                self.assertEqual(spoken[-2], name)
                self.assertTrue(spoken[-1].startswith(texts), spoken[-1])
                self.assertFalse([p for p in spoken if "Gtk" in p], spoken)

    def test_every_command_block_is_one_stop_that_says_its_texts(self):
        self.say("ctrl+1")
        self.say("F6")
        names = []
        for _ in range(5):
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
                self.say("ctrl+a", first_phrase=0)
                spoken = self.orca.speak_after_typing(text, wait=1.0)
                self.assertEqual([p for p in spoken if "match" in p], [sentence])

    def test_the_shortcuts_window_opens_with_ctrl_question_mark(self):
        spoken = self.say("ctrl+question")
        self.assertIn("Keyboard Shortcuts", spoken)
        self.assertEqual(self.say("Escape")[0], "Velmora")


if __name__ == "__main__":
    unittest.main()
