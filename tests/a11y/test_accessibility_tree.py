"""The window as a screen reader reads it: names, roles and states over AT-SPI."""

import re
import unittest

import pyatspi

from velmora_session import AppTestCase, GTK_VERSION, SECTIONS, SECTION_TEXTS, eventually, \
    has_state, readable_texts, selected_rows, sidebar_rows, walk, xdotool, WINDOW_COORDINATES_RIGHT

GTK_SCROLL_BAR_PARTS = {
    (pyatspi.ROLE_SCROLL_BAR, "GtkScrollbar"),
    (pyatspi.ROLE_FILLER, "GtkRange"),
}
CHROME_TEXTS = ["V", "VELMORA", "Orrin Control Centre", "LOCAL-FIRST \u2022 0.1.0", "LOCAL"]


def tile_names(grid):
    return [cell.name for cell in grid
            if cell is not None and cell.getRole() == pyatspi.ROLE_TABLE_CELL
            and has_state(cell, pyatspi.STATE_VISIBLE)]


def tile_descriptions(grid):
    return [cell.description for cell in grid
            if cell is not None and cell.getRole() == pyatspi.ROLE_TABLE_CELL
            and has_state(cell, pyatspi.STATE_VISIBLE)]


def named_after_a_widget_type(node):
    """GTK 4.8 names an element after its widget type when nothing else names it. Its own
    scroll bars are named so; nothing of the app's may be."""
    if (node.getRole(), node.name) in GTK_SCROLL_BAR_PARTS:
        return False
    return re.match(r"(gtkmm__|Gtk[A-Z])", node.name) is not None


class AccessibilityTreeTest(AppTestCase):
    def test_sidebar_rows_are_buttons_named_by_their_sections(self):
        frame = self.only_frame()
        self.assertEqual(frame.name, "Velmora")
        rows = sidebar_rows(frame)
        self.assertEqual([row.name for row in rows], SECTIONS)
        for row in rows:
            self.assertTrue(has_state(row, pyatspi.STATE_FOCUSABLE), row.name)
        self.assertEqual(selected_rows(frame), ["Command"])

    def test_the_selected_state_moves_with_a_click(self):
        frame = self.only_frame()
        window = self.app.x_windows()[0]
        for title in ["Releases", "Applications", "Command"]:
            with self.subTest(title):
                self.open_section(frame, title, window)
                self.assertEqual(selected_rows(frame), [title])
                self.assertIn(f"Velmora / {title}", readable_texts(frame))

    def test_the_search_field_is_labelled(self):
        frame = self.only_frame()
        fields = [a for a in walk(frame) if a.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY)]
        self.assertEqual([f.name for f in fields], ["Search applications"])
        self.assertTrue(has_state(fields[0], pyatspi.STATE_EDITABLE))
        self.assertTrue(has_state(fields[0], pyatspi.STATE_FOCUSABLE))

    def test_each_release_row_reads_as_its_product_and_its_button_as_whose_it_is(self):
        frame = self.only_frame()
        window = self.app.x_windows()[0]
        self.open_section(frame, "Releases", window)

        def rows():
            return [a for a in walk(frame) if a.getRole() == pyatspi.ROLE_TABLE_CELL
                    and has_state(a, pyatspi.STATE_VISIBLE)]

        def buttons():
            return [a for a in walk(frame) if a.getRole() == pyatspi.ROLE_PUSH_BUTTON
                    and a.name.startswith("Open Release") and has_state(a, pyatspi.STATE_VISIBLE)]

        shown = eventually(rows, "the release rows")
        # Only the rows in view are built; each is its product, then its version, status and place.
        self.assertLess(len(shown), 20)
        self.assertEqual([row.name for row in shown[:3]], ["Velmora", "The Marrowby", "Zub"])
        self.assertEqual(shown[1].description, "v2.0.0, Active, 2 of 20")
        # A button is read only while it holds the keyboard, so no row is read as its button.
        self.assertEqual(buttons(), [])
        # GTK 4.14 and later keep a hidden button among its row's children, and Orca 48 reads a row
        # through its children's names: there a hidden button bears its row's name.
        if GTK_VERSION >= (4, 14):
            self.assertEqual([[child.name for child in row] for row in shown],
                             [[row.name] for row in shown])
        field = next(a for a in walk(frame) if a.getRole() == pyatspi.ROLE_TEXT)
        self.app.click(field, window)
        xdotool("key", "Tab", "End", "Tab")
        focused = eventually(buttons, "the last row's button")
        self.assertEqual([button.name for button in focused], ["Open Release for Sagewick"])
        self.assertEqual(focused[0].parent.name, "Sagewick")

    def test_every_section_reads_as_text_with_its_symbols_hidden(self):
        frame = self.only_frame()
        window = self.app.x_windows()[0]
        for title in SECTIONS:
            with self.subTest(title):
                self.open_section(frame, title, window)
                texts = eventually(
                    lambda: (lambda t: t if SECTION_TEXTS[title][0] in t else None)(readable_texts(frame)),
                    f"the {title} screen")
                for text in CHROME_TEXTS + SECTION_TEXTS[title]:
                    self.assertIn(text, texts)
                self.assertNotIn("", texts)
                nodes = list(walk(frame))
                self.assertEqual(
                    [n.getRoleName() for n in nodes
                     if n.getRole() in (pyatspi.ROLE_IMAGE, pyatspi.ROLE_ICON)], [])
                for node in nodes:
                    if node.getRole() == pyatspi.ROLE_PUSH_BUTTON:
                        self.assertTrue(node.name, "a button without a name")
                    self.assertFalse(named_after_a_widget_type(node), node.getRoleName())

    def test_each_list_is_named_by_its_section(self):
        frame = self.only_frame()
        window = self.app.x_windows()[0]
        for title, role in [("Applications", pyatspi.ROLE_TABLE),
                            ("Security", pyatspi.ROLE_TABLE), ("Releases", pyatspi.ROLE_TABLE)]:
            with self.subTest(title):
                self.open_section(frame, title, window)
                names = eventually(
                    lambda: [a.name for a in walk(frame)
                             if a.getRole() == role and has_state(a, pyatspi.STATE_VISIBLE)],
                    f"the {title} list")
                self.assertEqual(names, [title])

    def test_each_list_tells_how_many_items_it_holds_not_how_many_are_built(self):
        frame = self.only_frame()
        window = self.app.x_windows()[0]

        def shown_list(role):
            return next((a for a in walk(frame)
                         if a.getRole() == role and has_state(a, pyatspi.STATE_VISIBLE)), None)

        for title, role, described in [("Releases", pyatspi.ROLE_TABLE, "20 items"),
                                       ("Security", pyatspi.ROLE_TABLE, "1 item"),
                                       ("Applications", pyatspi.ROLE_TABLE, "20 items")]:
            with self.subTest(title):
                self.open_section(frame, title, window)
                shown = eventually(lambda: shown_list(role), f"the {title} list")
                self.assertEqual(shown.description, described)
        # Fewer items are built than the list holds: the description counts every one.
        self.assertLess(len(tile_names(shown)), 20)

        field = next(a for a in walk(frame) if a.getRole() == pyatspi.ROLE_TEXT)
        self.app.click(field, window)
        xdotool("type", "mo")
        eventually(lambda: shown.description == "3 items",
                   "the grid's count to narrow with the search")

    def test_the_grid_names_each_tile_by_its_product(self):
        frame = self.only_frame()
        window = self.app.x_windows()[0]
        self.open_section(frame, "Applications", window)
        grid = eventually(lambda: next((a for a in walk(frame)
                                        if a.getRole() == pyatspi.ROLE_TABLE), None), "the grid")
        self.assertEqual(tile_names(grid)[:3], ["Velmora", "The Marrowby", "Zub"])
        # Each tile's other texts, then its place among every tile, built or not.
        self.assertEqual(tile_descriptions(grid)[:2], [
            "Control Centre, v0.1.0, Active, macOS, Windows, Linux, KavOS, Unverified, Local, "
            "1 of 20",
            "Monitoring, v2.0.0, Active, iOS, Unverified, Local, 2 of 20"])

        field = next(a for a in walk(frame) if a.getRole() == pyatspi.ROLE_TEXT)
        self.app.click(field, window)
        xdotool("type", "mo")
        eventually(lambda: tile_names(grid) == ["Velmora", "The Marrowby", "Felmont"],
                   "the grid to narrow to the products with \"mo\"")
        # The places follow the narrowed grid, the tiles that stayed included.
        eventually(lambda: [d.rsplit(", ", 1)[1] for d in tile_descriptions(grid)]
                   == ["1 of 3", "2 of 3", "3 of 3"], "the places among three tiles")


if __name__ == "__main__":
    unittest.main()
