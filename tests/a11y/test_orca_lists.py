"""What Orca says as a keyboard user moves through the app's lists: the Applications grid, the
Releases list and the Security feed, item by item, in and out of each with Tab, and in a grid of
100,000 products."""

import locale
import os
import unittest

from orca_session import OrcaSession, block, button, orca_version

# The real window on a made-up catalogue and a feed of three events at fixed times
# (CatalogueWindow.cpp); built with the benchmarks only.
CATALOGUE_WINDOW = os.environ.get("VELMORA_CATALOGUE_WINDOW", "")
# A locale that groups thousands, and a zone that keeps the feed's times as written.
ENGLISH = {"LC_ALL": "en_US.UTF-8", "TZ": "UTC"}


def heard(name, description):
    """What Orca says for an item that takes the keyboard: its name, then its description."""
    return [f"{name}.", f"{description}."]


def locale_installed(name):
    saved = locale.setlocale(locale.LC_ALL)
    try:
        locale.setlocale(locale.LC_ALL, name)
        return True
    except locale.Error:
        return False
    finally:
        locale.setlocale(locale.LC_ALL, saved)


def where_am_i(item):
    """What where-am-I says of an item of a list, `item` being what the item says as it takes the
    keyboard: Orca 43 says the grid's and the cell's roles first; Orca 48.1 reads any grid cell
    once as a column header would be read and once as the cell, whatever the app gives it."""
    return ["table.", "table cell.", *item] if orca_version() < 48 else [*item, *item]


class ListTest(unittest.TestCase):
    """A session and a run of the app for each test, which opens with the keyboard on the Command
    row; see test_orca.OrcaTest."""

    executable = None
    arguments = ()
    environment = None

    def setUp(self):
        self.orca = OrcaSession(*([self.executable] if self.executable else [])).__enter__()
        self.addCleanup(self.orca.close)
        self.orca.start_app(*self.arguments, environment=self.environment)

    def say(self, *keys, **options):
        return self.orca.speak_after(*keys, **options)

    def go(self, *keys):
        """Keys that bring the keyboard where a test starts; what Orca says on the way is no
        part of it."""
        self.say(*keys, silent=True)

    def assertSaidOnce(self, spoken):
        # Orca ends a phrase it speaks for an object with a full stop, and one it speaks for a
        # change to the object without: the same text either way is said twice.
        texts = [phrase.rstrip(".") for phrase in spoken]
        self.assertEqual(len(texts), len(set(texts)), f"said twice: {spoken}")

    def assertMoves(self, cases):
        """For each case of (keys, phrases), that the keys say those phrases and no other."""
        for keys, phrases in cases:
            with self.subTest(keys):
                spoken = self.say(*keys)
                self.assertSaidOnce(spoken)
                self.assertEqual(spoken, phrases)

    def assertEnters(self, keys, phrases):
        """That the keys, which take the keyboard into a list, say those phrases and no other:
        no count of the rows that happen to have widgets."""
        spoken = self.say(*keys)
        self.assertSaidOnce(spoken)
        self.assertEqual(spoken, phrases)


class SeedCatalogueTest(ListTest):
    """The app as it ships, on its built-in catalogue of 20 products."""

    def test_each_tile_says_its_product_then_its_texts_and_where_it_is(self):
        self.go("ctrl+2", "F6")
        first = heard("Velmora", "Control Centre, v0.1.0, Active, macOS, Windows, Linux, KavOS, "
                                 "Unverified, Local, 1 of 20")
        # The grid has two columns at the window's first size: Down goes two tiles on.
        self.assertMoves([
            (["F6"], first),
            (["Right"], heard("The Marrowby", "Monitoring, v2.0.0, Active, iOS, Unverified, "
                                              "Local, 2 of 20")),
            (["Right"], heard("Zub", "Boxing & Fitness, v2.0.0, Active, iOS, Unverified, Local, "
                                     "3 of 20")),
            (["Down"], heard("Nubo", "Web Browser, v1.5.0, Active, macOS, iOS, Unverified, Local, "
                                     "5 of 20")),
            (["End"], heard("Sagewick", "AI Tool, v3.0.0, Development, macOS, iOS, N/A, Local, "
                                        "20 of 20")),
            (["Home"], first),
        ])
        # Where-am-I: the grid, then the tile as the keyboard found it.
        self.say("Right")
        self.assertEqual(self.say("KP_Enter"), where_am_i(
            heard("The Marrowby", "Monitoring, v2.0.0, Active, iOS, Unverified, Local, 2 of 20")))

    def test_each_release_says_its_product_version_status_and_where_it_is(self):
        self.go("ctrl+5", "F6")
        first = heard("Velmora", "v0.1.0, Active, 1 of 20")
        self.assertEnters(["F6"], first)
        self.assertMoves([
            (["Down"], heard("The Marrowby", "v2.0.0, Active, 2 of 20")),
            (["Page_Down"], heard("Pimbo", "v2.0.0, Development, 11 of 20")),
            (["End"], heard("Sagewick", "v3.0.0, Development, 20 of 20")),
        ])
        # Where-am-I: the place among all twenty, said once.
        self.assertEqual(self.say("KP_Enter"),
                         where_am_i(heard("Sagewick", "v3.0.0, Development, 20 of 20")))
        self.assertMoves([(["Home"], first)])
        # The row's button is the next stop, named after its product, and back again.
        self.assertMoves([
            (["Tab"], [button("Open Release for Velmora")]),
            (["shift+Tab"], first),
        ])

    def test_one_tab_leaves_a_list_and_shift_tab_comes_back_to_its_item(self):
        # The grid and the releases are the last controls of their screens: Tab goes on to the
        # window's first, and Shift+Tab back to the item the keyboard left, not the list's first;
        # Shift+Tab from the item goes to the search field before the list, and Tab back again.
        cases = [
            (("ctrl+2", "F6", "F6", "Right"),
             heard("The Marrowby", "Monitoring, v2.0.0, Active, iOS, Unverified, Local, 2 of 20")),
            (("ctrl+5", "F6", "F6", "Down", "Tab"),
             heard("The Marrowby", "v2.0.0, Active, 2 of 20")),
        ]
        for keys, item in cases:
            with self.subTest(keys[0]):
                self.go(*keys)
                self.assertMoves([(["Tab"], block("VELMORA", "Orrin Control Centre"))])
                self.assertEnters(["shift+Tab"], item)
                self.assertMoves([(["shift+Tab"], ["Search applications text."])])
                self.assertEnters(["Tab"], item)


@unittest.skipUnless(CATALOGUE_WINDOW, "the catalogue window is built with the benchmarks")
@unittest.skipUnless(locale_installed(ENGLISH["LC_ALL"]), "needs the en_US.UTF-8 locale")
class CatalogueWindowTest(ListTest):
    """The real window on 100,000 made-up products and a feed of three events at fixed times, in
    a locale that groups thousands."""

    executable = CATALOGUE_WINDOW
    arguments = ("100000",)
    environment = ENGLISH

    def test_a_tile_far_down_the_grid_says_where_it_is_among_all_products(self):
        self.go("ctrl+2", "F6")
        # The made-up catalogue's first product and its last two.
        last = heard("Zubøstlar 99999",
                     "AI Tool, v1.9, Development, macOS, Linux, Unverified, Local, "
                     "100,000 of 100,000")
        self.assertMoves([
            (["F6"], heard("Velvelvel 0", "Control Centre, v1.0, Active, macOS, Linux, "
                                          "Unverified, Local, 1 of 100,000")),
            (["End"], last),
            (["Left"], heard("Kaøstlar 99998", "Connectivity, v1.8, Active, macOS, Linux, "
                                               "Unverified, Local, 99,999 of 100,000")),
            (["Right"], last),
        ])
        self.assertEqual(self.say("KP_Enter"), where_am_i(last))

    def test_the_last_release_says_its_place_among_all_products_once(self):
        self.go("ctrl+5", "F6", "F6")
        last = heard("Zub\u00f8stlar 99999", "v1.9, Development, 100,000 of 100,000")
        self.assertMoves([(["End"], last)])
        self.assertEqual(self.say("KP_Enter"), where_am_i(last))

    def test_each_event_says_its_summary_time_product_and_severity(self):
        # From the screen's first block to the feed's, its last, past the card's title.
        self.go("ctrl+4", "F6", "F6", "Tab", "Tab", "Tab")
        first = heard("Sign-in from a new device", "3/14/26, 3:07\u202fPM, Nubo, High, 1 of 3")
        second = heard("Certificate expires in 7 days",
                       "3/14/26, 9:41\u202fAM, Corvel, Medium, 2 of 3")
        self.assertEnters(["Tab"], first)
        self.assertMoves([
            (["Down"], second),
            (["End"], heard("Signing key found in a public file",
                            "2/28/26, 11:55\u202fPM, Zub, Critical, 3 of 3")),
            (["Home"], first),
            (["Down"], second),
        ])
        # The feed is the screen's last control too: out with Tab, back to the same event.
        self.assertMoves([(["Tab"], block("VELMORA", "Orrin Control Centre"))])
        self.assertEnters(["shift+Tab"], second)


if __name__ == "__main__":
    unittest.main()
