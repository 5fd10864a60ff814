"""scripts/bench-table puts a window benchmark run's table, whatever its rows and columns, between
the document's markers with the line that says how the run was made, and touches nothing else;
and it leaves the document alone when the run or the document is not what it expects."""

import os
import subprocess
import sys
import tempfile
import unittest

SOURCE = os.environ.get("VELMORA_SOURCE_DIR", os.path.join(os.path.dirname(__file__), "..", ".."))
SCRIPT = os.path.join(SOURCE, "scripts", "bench-table")

DOCUMENT = """# Performance

Before the table.

<!-- bench table -->
an old table
<!-- end bench table -->

After the table.
"""

# As velmora-window-bench prints it, with the build's noise before it.
OUTPUT = """SpiRegistry daemon is running
| measure | before | after | bare GTK 4 window | goal | met |
|---|---|---|---|---|---|
| start-up to first frame (median / p95) | 116.1 / 136.9 ms | 118.9 / 128.9 ms | 96.3 / 103.9 ms | at most 1.2 x bare | **no** |
| a row added later | 1 | 2 |  |  |  |

In brackets: where the figure falls nine times in ten were the runs taken again.
1045 s; the machine's load average 1.0 at the start, 0.2 at the end.

after: the screenful jumps stopped short of the bottom
"""


class BenchTable(unittest.TestCase):
    def setUp(self):
        self.scratch = tempfile.TemporaryDirectory()
        self.document = os.path.join(self.scratch.name, "performance.md")
        self.output = os.path.join(self.scratch.name, "output.txt")
        with open(self.document, "w", encoding="utf-8") as file:
            file.write(DOCUMENT)

    def tearDown(self):
        self.scratch.cleanup()

    def run_on(self, output, *options):
        with open(self.output, "w", encoding="utf-8") as file:
            file.write(output)
        run = subprocess.run([sys.executable, SCRIPT, self.output, self.document, "--date",
                              "2027-01-04", "--commit", "b3c07d8", "--cores", "15", *options],
                             capture_output=True, text=True)
        with open(self.document, encoding="utf-8") as file:
            return run, file.read()

    def test_the_runs_table_and_notes_replace_the_old_one(self):
        run, document = self.run_on(OUTPUT)
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertEqual(document, """# Performance

Before the table.

<!-- bench table -->
Run on 2027-01-04 at commit b3c07d8, on 15 cores, with the default options: 1,045 s, the load average 1.0 at the start and 0.2 at the end.

| measure | before | after | bare GTK 4 window | goal | met |
|---|---|---|---|---|---|
| start-up to first frame (median / p95) | 116.1 / 136.9 ms | 118.9 / 128.9 ms | 96.3 / 103.9 ms | at most 1.2 x bare | **no** |
| a row added later | 1 | 2 |  |  |  |

In brackets: where the figure falls nine times in ten were the runs taken again.

after: the screenful jumps stopped short of the bottom
<!-- end bench table -->

After the table.
""")

    def test_a_second_run_replaces_the_first_and_names_its_options(self):
        self.run_on(OUTPUT)
        run, document = self.run_on(OUTPUT.replace("| a row added later | 1 | 2 |  |  |  |\n", ""),
                                    "--options", "--trials 1 --rounds 2")
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertIn("with the options `--trials 1 --rounds 2`:", document)
        self.assertNotIn("a row added later", document)
        self.assertEqual(document.count("| measure |"), 1)
        self.assertTrue(document.endswith("<!-- end bench table -->\n\nAfter the table.\n"))

    def test_a_run_or_document_it_cannot_read_leaves_the_document_as_it_was(self):
        cases = [
            ("no table", "the window benchmark failed\n", DOCUMENT),
            ("a heading and no rows", "| measure | Velmora |\n|---|---|\n1 s; the machine's load "
             "average 1.0 at the start, 0.2 at the end.\n", DOCUMENT),
            ("no line of run time and load", OUTPUT.replace("1045 s;", "about"), DOCUMENT),
            ("no markers", OUTPUT, "# Performance\n"),
            ("markers out of order", OUTPUT,
             "<!-- end bench table -->\n<!-- bench table -->\n"),
        ]
        for name, output, document in cases:
            with self.subTest(name):
                with open(self.document, "w", encoding="utf-8") as file:
                    file.write(document)
                run, after = self.run_on(output)
                self.assertEqual(run.returncode, 1)
                self.assertIn("left as it was", run.stderr)
                self.assertEqual(after, document)


if __name__ == "__main__":
    unittest.main()
