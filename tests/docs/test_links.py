"""Every relative link and picture of the README and docs/ resolves in the tree; and the check
itself finds each kind of broken link, so a pass means something."""

import os
import tempfile
import unittest

import markdown_links

SOURCE = os.environ.get("VELMORA_SOURCE_DIR", os.path.join(os.path.dirname(__file__), "..", ".."))


class TheTreesDocuments(unittest.TestCase):
    def test_every_link_and_picture_resolves(self):
        documents = markdown_links.documents(SOURCE)
        self.assertIn(os.path.join(SOURCE, "docs", "architecture.md"), documents)
        problems = [p for d in documents for p in markdown_links.broken_links(SOURCE, d)]
        self.assertEqual(problems, [])

    def test_every_picture_is_shown_by_a_document(self):
        self.assertEqual(markdown_links.unused_pictures(SOURCE), [])


class TheCheck(unittest.TestCase):
    """A small tree: docs/guide.md beside a picture, and README.md linking into it."""

    def setUp(self):
        self.scratch = tempfile.TemporaryDirectory()
        self.root = self.scratch.name
        os.makedirs(os.path.join(self.root, "docs", "pictures"))
        with open(os.path.join(self.root, "docs", "pictures", "window.png"), "wb"):
            pass
        self.write("docs/guide.md", "# The guide\n\n## Toolkit releases\n\n## Notes\n\n## Notes\n")

    def tearDown(self):
        self.scratch.cleanup()

    def write(self, name, text):
        with open(os.path.join(self.root, name), "w", encoding="utf-8") as file:
            file.write(text)

    def problems(self, readme):
        self.write("README.md", readme)
        return markdown_links.broken_links(self.root, os.path.join(self.root, "README.md"))

    def test_links_that_resolve_pass(self):
        cases = [
            "[guide](docs/guide.md)",
            "![window](docs/pictures/window.png)",
            '![window](docs/pictures/window.png "a title")',
            "[folder](docs/pictures)",
            "[section](docs/guide.md#toolkit-releases)",
            "[the second of two](docs/guide.md#notes-1)",
            "in code, `[not a link](missing.md)`",
            "```\n[inside a fence](missing.md)\n```",
            "[web](https://example.org/missing.md) [mail](mailto:someone@example.org)",
            "[ref]: docs/guide.md",
            "# Here\n[this page](#here)",
        ]
        for readme in cases:
            with self.subTest(readme=readme):
                self.assertEqual(self.problems(readme), [])

    def test_a_picture_no_document_shows_is_reported(self):
        with open(os.path.join(self.root, "docs", "pictures", "old.png"), "wb"):
            pass
        self.write("README.md", "![window](docs/pictures/window.png)")
        self.assertEqual(markdown_links.unused_pictures(self.root), ["docs/pictures/old.png"])

    def test_each_kind_of_broken_link_is_reported_with_its_line(self):
        cases = [
            ("[gone](docs/missing.md)", "README.md:1: docs/missing.md: no such file"),
            ("text\n![gone](docs/pictures/old-before.png)",
             "README.md:2: docs/pictures/old-before.png: no such file"),
            ("[out](../elsewhere.md)", "README.md:1: ../elsewhere.md: outside the tree"),
            ("[section](docs/guide.md#releases)",
             "README.md:1: docs/guide.md#releases: no heading for #releases"),
            ("[here](#nowhere)", "README.md:1: #nowhere: no heading for #nowhere"),
            ("[ref]: docs/missing.png", "README.md:1: docs/missing.png: no such file"),
        ]
        for readme, problem in cases:
            with self.subTest(readme=readme):
                self.assertEqual(self.problems(readme), [problem])


if __name__ == "__main__":
    unittest.main()
