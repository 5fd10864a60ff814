"""The relative links and pictures of Markdown documents that do not resolve: each must name a
file or folder inside the tree, and an #anchor into a Markdown file must match one of its
headings as GitHub names them. Links with a scheme (https:, mailto:) are left alone, and so is
anything inside code. And the pictures under docs/ that no document shows, which would only go
stale there.

  python3 tests/docs/markdown_links.py [ROOT]   prints every broken link under ROOT's README.md
                                               and docs/, and fails if there is one"""

import os
import re
import sys

FENCE = re.compile(r"^\s*(```|~~~)")
CODE_SPAN = re.compile(r"(`+).*?\1")
# [text](target) and ![alt](target), the target up to a space (a title may follow) or the
# closing bracket; <target> in angle brackets may hold spaces.
INLINE = re.compile(r"!?\[(?:[^\]\\]|\\.)*\]\(\s*(<[^>]*>|[^)\s]*)[^)]*\)")
# [label]: target, a reference definition.
REFERENCE = re.compile(r"^\s{0,3}\[[^\]]+\]:\s*(<[^>]*>|\S+)")
SCHEME = re.compile(r"^[a-zA-Z][a-zA-Z0-9+.-]*:")
HEADING = re.compile(r"^\s{0,3}#{1,6}\s+(.*?)\s*#*\s*$")


def prose_lines(text):
    """The document's lines outside fenced code, with code spans blanked out."""
    fenced = False
    for number, line in enumerate(text.splitlines(), 1):
        if FENCE.match(line):
            fenced = not fenced
            continue
        if not fenced:
            yield number, CODE_SPAN.sub("", line)


def targets(text):
    for number, line in prose_lines(text):
        for pattern in (INLINE, REFERENCE):
            for match in pattern.finditer(line):
                yield number, match.group(1).strip("<>")


def anchor(heading):
    """A heading's anchor as GitHub makes it: lower case, punctuation dropped, spaces as hyphens."""
    text = re.sub(r"`|\*\*|__|\[([^\]]*)\]\([^)]*\)", r"\1", heading).strip().lower()
    text = re.sub(r"[^\w\- ]", "", text)
    return text.replace(" ", "-")


def anchors(text):
    found, seen = set(), {}
    for _, line in prose_lines(text):
        match = HEADING.match(line)
        if not match:
            continue
        name = anchor(match.group(1))
        # A repeated heading gets -1, -2 after its first.
        count = seen.get(name, 0)
        seen[name] = count + 1
        found.add(name if count == 0 else f"{name}-{count}")
    return found


def read(path):
    with open(path, encoding="utf-8") as file:
        return file.read()


def broken_links(root, document):
    """Each broken link of `document` (a path under `root`) as 'document:line: target: why'."""
    root = os.path.realpath(root)
    text = read(document)
    here = os.path.dirname(os.path.realpath(document))
    shown = os.path.relpath(document, root)
    problems = []
    for number, target in targets(text):
        if not target or SCHEME.match(target):
            continue
        path, _, fragment = target.partition("#")
        resolved = os.path.realpath(os.path.join(here, path)) if path else os.path.realpath(document)
        where = f"{shown}:{number}: {target}"
        if os.path.commonpath([root, resolved]) != root:
            problems.append(f"{where}: outside the tree")
        elif not os.path.exists(resolved):
            problems.append(f"{where}: no such file")
        elif fragment and resolved.endswith(".md") and fragment not in anchors(read(resolved)):
            problems.append(f"{where}: no heading for #{fragment}")
    return problems


def unused_pictures(root):
    """The pictures under docs/ that no document shows or links to, relative to `root`."""
    used = set()
    for document in documents(root):
        here = os.path.dirname(os.path.realpath(document))
        for _, target in targets(read(document)):
            path = target.partition("#")[0]
            if path and not SCHEME.match(path):
                used.add(os.path.realpath(os.path.join(here, path)))
    unused = []
    for folder, _, files in os.walk(os.path.join(root, "docs")):
        for name in sorted(files):
            path = os.path.join(folder, name)
            if name.endswith(".png") and os.path.realpath(path) not in used:
                unused.append(os.path.relpath(path, root))
    return sorted(unused)


def documents(root):
    """README.md and every Markdown file under docs/."""
    found = [os.path.join(root, "README.md")]
    for folder, _, files in os.walk(os.path.join(root, "docs")):
        found += [os.path.join(folder, name) for name in sorted(files) if name.endswith(".md")]
    return found


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..")
    problems = [problem for document in documents(root) for problem in broken_links(root, document)]
    problems += [f"{picture}: shown by no document" for picture in unused_pictures(root)]
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
