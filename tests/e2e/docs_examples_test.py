# SPDX-License-Identifier: MIT
"""Runs the examples of README.md, of docs/*.md and of the manual page's
EXAMPLES as a reader pastes them: each document's in an empty folder of its
own, one after the other in the order given, with `zpti` on the path. The
Markdown's sh blocks are taken as written, the manual's examples as `man`
renders them. A Markdown block that cannot run in a test (it installs
packages, builds, or waits for a server) says why on the line just before
it: `<!-- not run: REASON -->`. Every example of the manual runs.

Each example must exit with status 0 and write nothing to standard error,
and no run of the program in it may end in a failure report, on the screen
or in a file. Where an example reads standard input as a person would type
at the keyboard, it gets a whole session: every item answered 1, and no
descriptions.

Usage: docs_examples_test.py ZPTI SOURCE_DIR MANUAL_PAGE MAN_OR_EMPTY"""

import glob
import os
import re
import subprocess
import tempfile
import unittest

import zpti_e2e as e2e

SOURCE = MANUAL = MAN = ""

FENCE = re.compile(r"^( *)```(\S*)\n(.*?)^\1```$", re.M | re.S)
NOT_RUN = re.compile(r"^ *<!-- not run: (\S.*?) -->$")
MARKER = "<!-- not run"
FAILURE = b"? Error:"
TYPED = e2e.script("1")


class Example:
    def __init__(self, where, text, not_run=None):
        self.where, self.text, self.not_run = where, text, not_run


def markdown_examples(path):
    """The sh blocks of the Markdown file at `path`, and where a not-run
    marker stands anywhere else than just before one."""
    with open(path, encoding="utf-8") as file:
        text = file.read()
    name = os.path.relpath(path, SOURCE)
    examples, used = [], 0
    for match in FENCE.finditer(text):
        indent, info, body = match.groups()
        line = text.count("\n", 0, match.start()) + 1
        previous = text[:match.start()].rstrip("\n").rsplit("\n", 1)[-1]
        marker = NOT_RUN.match(previous)
        if info != "sh":
            continue
        used += marker is not None
        # A block may be indented under a list item; its lines lose that indent.
        examples.append(Example(f"{name}:{line}", re.sub(rf"(?m)^{indent}", "", body),
                                marker.group(1) if marker else None))
    stray = FENCE.sub("", text).count(MARKER) - used
    return examples, [f"{name}: {stray} '{MARKER}' markers stand before no sh block"] * (stray > 0)


def manual_examples():
    environment = dict(os.environ, LC_ALL="C.UTF-8", MANWIDTH="80")
    page = subprocess.run([MAN, "-l", MANUAL], env=environment, capture_output=True,
                          text=True, check=True).stdout
    section = re.search(r"^EXAMPLES\n(.*?)^\S", page, re.M | re.S).group(1)
    # The examples stand deeper than the text that introduces them.
    prose = min(len(line) - len(line.lstrip()) for line in section.splitlines() if line.strip())
    blocks, block = [], []
    for line in section.splitlines() + [""]:
        if line.strip() and len(line) - len(line.lstrip()) > prose:
            block.append(line + "\n")
        elif block:
            blocks.append(Example(f"manual page, example {len(blocks) + 1}", "".join(block)))
            block = []
    return blocks


def snapshot(folder):
    """Each file under `folder` with its size and time of change."""
    files = {}
    for parent, _, names in os.walk(folder):
        for name in names:
            path = os.path.join(parent, name)
            status = os.stat(path)
            files[path] = (status.st_size, status.st_mtime_ns)
    return files


class Examples(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.documents, cls.stray = {}, []
        for path in [os.path.join(SOURCE, "README.md")] + sorted(
                glob.glob(os.path.join(SOURCE, "docs", "*.md"))):
            examples, stray = markdown_examples(path)
            cls.documents[os.path.relpath(path, SOURCE)] = examples
            cls.stray += stray
        if MAN:
            cls.documents["manual page"] = manual_examples()

    def test_the_readme_and_the_manual_have_examples_that_run(self):
        self.assertTrue([e for e in self.documents["README.md"] if e.not_run is None])
        if not MAN:
            self.skipTest("man (man-db) is not installed: the manual's examples are not run")
        self.assertTrue(self.documents["manual page"])

    def test_not_run_markers_stand_before_a_block(self):
        self.assertEqual(self.stray, [])

    def test_the_examples_work_when_pasted_in_order(self):
        with tempfile.TemporaryDirectory() as bin_folder:
            os.symlink(e2e.BINARY, os.path.join(bin_folder, "zpti"))
            environment = dict(os.environ,
                               PATH=bin_folder + os.pathsep + os.environ.get("PATH", ""))
            for document, examples in self.documents.items():
                with tempfile.TemporaryDirectory() as folder:
                    for example in examples:
                        if example.not_run is None:
                            with self.subTest(example=example.where):
                                self.run_example(example, folder, environment)

    def run_example(self, example, folder, environment):
        before = snapshot(folder)
        result = subprocess.run(["sh", "-c", example.text], cwd=folder, env=environment,
                                input=TYPED, capture_output=True, timeout=60)
        shown = f"\n{example.text}"
        self.assertEqual(result.stderr.decode(errors="replace"), "", shown)
        self.assertEqual(result.returncode, 0, shown)
        self.assertNotIn(FAILURE, result.stdout, shown)
        for path, state in snapshot(folder).items():
            if before.get(path) != state:
                with open(path, "rb") as file:
                    self.assertNotIn(FAILURE, file.read(),
                                     f"{os.path.relpath(path, folder)} after{shown}")


if __name__ == "__main__":
    SOURCE, MANUAL, MAN = e2e.take_arguments(3)
    unittest.main(verbosity=2)
