"""What Orca says as a keyboard user moves through the app: the sections, each screen's blocks,
the search's results and the Keyboard Shortcuts window."""

import unittest

from orca_session import OrcaSession, block, button, line_break, orca_version


def back_in_window(*phrases):
    """What Orca says as the keyboard comes back to the main window, on what `phrases` say: Orca
    48 names the window first."""
    return (["Velmora frame"] if orca_version() >= 48 else []) + list(phrases)


def key(spoken):
    """What Orca says of a key of the Keyboard Shortcuts window, read as `spoken`: Orca 43 names
    GTK 4.8's panel, and GTK 4.18's key has no role that Orca 48 names."""
    return f"{spoken} panel." if orca_version() < 48 else spoken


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

    def assertReadsBlock(self, spoken, name, start):
        """That `spoken` ends with the block `name` read, its other texts starting with `start`."""
        *head, last = block(name, start)
        ending = "." if orca_version() < 48 else " grouping"
        self.assertEqual(spoken[len(spoken) - 1 - len(head):-1], head, spoken)
        self.assertTrue(spoken[-1].startswith(last.removesuffix(ending).removesuffix(".")),
                        spoken[-1])
        self.assertTrue(spoken[-1].endswith(ending), spoken[-1])

    def blockRead(self, spoken):
        """The title and the other texts of the block `spoken` ends with, as Orca read them."""
        if orca_version() < 48:
            return spoken[-2].removesuffix(" panel."), spoken[-1].removesuffix(".")
        # No block title here holds a comma.
        name, _, texts = spoken[-1].removesuffix(" grouping").partition(", ")
        return name, texts.removesuffix(".")

    def test_the_sidebar_says_each_section_and_which_one_is_current(self):
        self.assertEqual(self.say("Tab"), [button("Applications")])
        self.assertEqual(self.say("shift+Tab"), [button("Command"), "Current section."])
        self.say("Tab")
        # Choosing a row says that it is the current section now, and where-am-I says no more.
        self.assertEqual(self.say("Return"), ["Current section"])
        spoken = self.say("KP_Enter")
        self.assertEqual(spoken[0], button("Applications"))
        self.assertEqual(spoken[-1], "Current section.")
        # Command is no longer the current one; coming back, the chosen row is.
        self.assertEqual(self.say("shift+Tab"), [button("Command")])
        self.assertEqual(self.say("Tab"), [button("Applications"), "Current section."])
        self.assertIn("Current section.", self.say("KP_Enter"))

    def test_home_and_end_go_to_the_first_and_last_section(self):
        self.assertEqual(self.say("End"), [button("Settings")])
        self.assertEqual(self.say("Home"), [button("Command"), "Current section."])

    def test_a_section_key_takes_the_keyboard_to_its_row_and_says_it_once(self):
        # Each row the first time it is focused, and a row already met.
        for key, row in [("ctrl+5", "Releases"), ("ctrl+3", "Revenue"), ("ctrl+5", "Releases")]:
            with self.subTest(key):
                self.assertEqual(self.say(key), [button(row), "Current section."])

    def test_each_screen_reads_its_first_block_with_its_texts(self):
        # The section's key, then F6 to the top bar and again to the content: the block's name,
        # then the start of its other texts.
        cases = [
            ("ctrl+1", "Tracked Products", "20, apps & systems"),
            ("ctrl+3", "Revenue is unverified",
             "Connect or import a real ledger before Velmora reports income. No sample money is "
             "presented as live revenue."),
            # A value that Orca 48 would judge too like the title, were it the description.
            ("ctrl+4", "Verified Breaches", "0, no verified breach data"),
            ("ctrl+6", "macOS", "SwiftUI + AppKit, Native"),
            ("ctrl+7", "Data & Privacy",
             f"Local-first defaults. External analytics: Off{line_break()}Third-party application "
             "SDKs: None"),
        ]
        for key, name, texts in cases:
            with self.subTest(key):
                spoken = self.say(key, "F6", "F6")
                self.assertReadsBlock(spoken, name, texts)
                # GTK names a widget that has no name of its own after its type.
                self.assertFalse([p for p in spoken if "Gtk" in p], spoken)

    def test_every_command_block_is_one_stop_that_says_its_texts(self):
        names = [self.blockRead(self.say("F6", "F6"))[0]]
        for _ in range(4):
            spoken = self.say("Tab")
            names.append(self.blockRead(spoken)[0])
        self.assertEqual(names, ["Tracked Products", "Verified Revenue", "Security", "Platforms",
                                 "Priority Applications"])
        # Each text its own phrase, each product its own sentence.
        card = self.blockRead(spoken)[1]
        self.assertTrue(card.startswith("Your product ecosystem. Velmora, Control Centre, v0.1.0, "
                                        "Active. The Marrowby, Monitoring, v2.0.0, Active. Zub, "),
                        card)
        self.assertTrue(card.endswith(". Wuvo, Messaging, v1.0.0, Development"), card)
        self.assertEqual(card.count(". "), 10, card)

    def test_a_metric_says_its_value_and_its_detail_apart(self):
        spoken = self.say("F6", "F6", "Tab", "Tab")
        expected = block("Security", "Local, no verified incident feed")
        self.assertEqual(spoken[-len(expected):], expected)

    def test_every_text_of_the_window_is_a_stop_for_the_keyboard(self):
        # Before the first row, the brand; after the last, the footer; then the top bar's title
        # and path, which say which section is shown, with the LOCAL mark.
        self.assertEqual(self.say("shift+Tab"), block("VELMORA", "Orrin Control Centre"))
        self.say("Tab")
        self.say("ctrl+4")
        self.assertEqual(self.say("End"), [button("Settings")])
        self.assertEqual(self.say("Tab"), block("LOCAL-FIRST • 0.1.0"))
        self.assertEqual(self.say("Tab"), block("Security", "Velmora / Security, LOCAL"))
        self.assertEqual(self.say("Tab"), ["Search applications text."])
        # From inside the screen, the section is a step back from the search field.
        self.say("Tab", "Tab", "Tab", "Tab")
        # Two steps: Orca may pass over a focus the next key moves on from at once.
        self.assertEqual(self.say("shift+F6"), ["Search applications text."])
        self.assertEqual(self.say("shift+Tab"), block("Security", "Velmora / Security, LOCAL"))
        # The Security card's title and subtitle, before its events.
        self.say("F6", "Tab", "Tab")
        self.assertEqual(self.say("Tab"),
                         block("Security events", "Only observed evidence should be escalated"))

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

    def test_the_search_says_what_it_shows_as_it_is_emptied_and_after_it_is_typed_elsewhere(self):
        # Typed on another screen, the search is told as the Applications row takes the keyboard.
        self.say("ctrl+7")
        self.say("ctrl+f")
        self.orca.speak_after_typing("mo", wait=1.0, silent=True)
        self.assertEqual(self.say("ctrl+2"),
                         [button("Applications"), "Current section, 3 applications match."])
        self.say("ctrl+f")
        # Emptied, the field says how many are shown again.
        spoken = self.say("ctrl+a", "BackSpace", wait=1.0)
        self.assertEqual([p for p in spoken if "applications" in p], ["20 applications shown"])
        # With nothing matched, Tab comes to the empty grid's view, which says why it is empty.
        self.orca.speak_after_typing("qqq", wait=1.0)
        # Orca 43 reads why as the view's description, Orca 48 as the view's message.
        self.assertEqual(self.say("Tab"),
                         ["Applications scroll pane.", "No applications match."]
                         if orca_version() < 48
                         else ["Applications scroll pane", "No applications match"])
        # Escape empties a field with text in it, and says so.
        self.say("shift+Tab")
        spoken = self.say("Escape")
        self.assertEqual(spoken[-1], "Search cleared, 20 applications shown")

    def test_the_shortcuts_window_reads_each_key_and_gives_the_keyboard_back(self):
        spoken = self.say("ctrl+question")
        # The window, the group and the key, and nothing else of the window.
        self.assertEqual(spoken, ["Keyboard Shortcuts dialog", *block("Windows"),
                                  key("Open another window: Ctrl+N")])
        # Before the first key, GTK's own search button, named.
        spoken = self.say("shift+Tab")
        # GTK 4.18 tells that it is a toggle, and Orca 48 says so.
        self.assertEqual(spoken, [button("Search shortcuts")] if orca_version() < 48
                         else ["Search shortcuts toggle button not pressed."])
        self.say("Tab")
        # The next group says its title as the keyboard enters it.
        self.say("Tab", "Tab")
        self.assertEqual(self.say("Tab"), [key("Show the keyboard shortcuts: Ctrl+?")])
        self.assertEqual(self.say("Tab"), [*block("Sections"), key("Command: Ctrl+1")])
        self.assertEqual(self.say("Escape"), back_in_window(button("Command"), "Current section."))
        # The window's own key closes it as well.
        self.say("ctrl+question")
        self.assertEqual(self.say("ctrl+w"), back_in_window(button("Command"), "Current section."))

    def test_a_new_window_is_announced_as_it_opens_and_the_first_as_it_comes_back(self):
        first = self.orca.window
        # Orca 48 reads the focused row of the new window too.
        self.assertEqual(self.say("ctrl+n"),
                         ["Velmora frame."] if orca_version() < 48
                         else back_in_window(button("Command"), "Current section."))
        self.assertEqual(len(self.orca.windows()), 2)
        self.assertEqual(self.orca.speak_after_activating(first),
                         ["Velmora", button("Command"), "Current section."] if orca_version() < 48
                         else back_in_window(button("Command"), "Current section."))


if __name__ == "__main__":
    unittest.main()
