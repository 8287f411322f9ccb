# SPDX-License-Identifier: MIT
"""Runs the examples of the README and of the manual page as a reader pastes
them: the README's sh code blocks as written, the manual's EXAMPLES as `man`
renders them, indentation included. Every example is either run here, with
its output checked, or listed with the reason it cannot run in a test.

Usage: docs_examples_test.py ZPTI README.md MANUAL_PAGE MAN_OR_EMPTY"""

import os
import re
import subprocess
import tempfile
import unittest

import zpti_e2e as e2e
from zpti_e2e import script

README = MANUAL = MAN = ""

TYPE_LINE = re.compile(r"^[EI] [SN] [TF] [JP]$", re.M)
SCORE_TABLE = re.compile(r"^Extraversion +\d+ +\d+ +\d+  Introversion\n +Sensing .*\n"
                         r" +Thinking .*\n +Judging .*\n", re.M)


class Case:
    """How to run one example: the files it finds in its folder, its standard
    input, and what to check of its output and of the files it leaves."""

    def __init__(self, check, stdin=b"", files=None, leaves_input_unread=False):
        self.check, self.stdin, self.files = check, stdin, files or {}
        self.leaves_input_unread = leaves_input_unread


def complete(test, text, descriptions=0):
    test.assertRegex(text, SCORE_TABLE)
    test.assertRegex(text, TYPE_LINE)
    test.assertNotIn("? Error:", text)
    test.assertEqual(text.count("Do want to see the next one?"), descriptions)


def complete_with_cr(test, out, folder):
    test.assertIn("\r\n", out)
    complete(test, out.replace("\r", ""))


def all_descriptions_unix(test, out, folder):
    test.assertNotIn("\r", out)
    complete(test, out, descriptions=4)


def only_the_type(test, out, folder):
    test.assertRegex(out, r"\A[EI] [SN] [TF] [JP]\n\Z")


def input_left_unread(test, out, folder):
    for name in ("first.txt", "second.txt", "result.txt"):
        complete(test, read(folder, name))
    test.assertEqual(out, "notes\n")


def session_kept(test, out, folder):
    # The terminal that script sets up turns each line end into two.
    complete(test, re.sub(r"\n+", "\n", read(folder, "zpti-session.txt")))


def folded(test, out, folder):
    complete(test, out.replace("\r", ""))
    widths = [len(line) for line in out.replace("\r", "").split("\n")]
    test.assertLessEqual(max(widths), 60)


def read(folder, name):
    with open(os.path.join(folder, name), encoding="ascii") as file:
        return file.read().replace("\r", "")


# Examples by their first line, with `build/run/zpti` written as `zpti`, so
# that the README and the manual share an entry.
CASES = {
    "printf '%s\\n' \\": Case(complete_with_cr),
    "{ yes 1 | head -n 50; echo YYYYY; } | zpti | tr -d '\\r'": Case(all_descriptions_unix),
    "zpti < answers.txt | tr -d '\\r' > result.txt":
        Case(only_the_type, files={"answers.txt": script("2")}),
    "{ zpti > first.txt; zpti > second.txt; } < two-runs.txt":
        Case(input_left_unread, leaves_input_unread=True,
             files={"two-runs.txt": script("1") + script("2"),
                    "answers-and-notes.txt": script("2") + b"notes\n"}),
    # Typed at a terminal by a reader; here the answers come from a pipe.
    "script -q -c zpti zpti-session.txt": Case(session_kept, stdin=script("1")),
    "zpti | fold -s -w 60": Case(folded, stdin=script("2")),
}

SKIPPED = {
    "apt-get update && apt-get install -y cmake g++ make": "installs packages, as root",
    "apt-get install -y libgtest-dev python3 man-db strace": "installs packages, as root",
    "cmake --preset run && cmake --build --preset run -j \"$(nproc)\" && zpti":
        "builds the program in the source tree and starts it for a person at the keyboard",
    "cmake --workflow --preset default": "builds and runs every test, this one included",
    "cmake --workflow --preset asan": "a sanitizer build of its own, run by .ci/checks.sh",
    "cmake -S . -B build/tidy -DCMAKE_CXX_COMPILER=clang++":
        "needs Clang and clang-tidy; run by .ci/checks.sh",
    "cmake --workflow --preset fuzz": "a Clang fuzzing build, fuzzing for minutes; .ci/fuzz.sh",
    "mkdir -p build/campaign/inventory && cp tests/corpus/*.in build/campaign/inventory/":
        "a fuzzing campaign of an hour",
    "scripts/regenerate-corpus.sh": "rewrites tests/corpus/*.out; the test corpus_e2e checks them",
    "scripts/coverage.sh": "a coverage build of its own, run by .ci/checks.sh",
    "bench/run.sh": "the benchmark, minutes of measuring under callgrind",
    "cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DZPTI_BUILD_TESTS=OFF":
        "a build and an installation of their own, checked by .ci/package.sh",
    "export SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l cmake/debian/changelog -STimestamp)":
        "builds packages and installs one as root, checked by .ci/package.sh",
    "cmake --build build/default --target scoring_key_doc":
        "rewrites docs/scoring-key.md; the test scoring_key_doc_up_to_date checks it",
    "apt-get install g++-mingw-w64-x86-64-posix cmake":
        "installs packages as root and cross-builds, as .ci/windows.sh does",
    "export WINEPREFIX=$(mktemp -d) WINEDEBUG=-all":
        "needs Wine and the Windows build; .ci/windows.sh runs it",
    "cmake --workflow --preset web": "needs Emscripten and npm, then serves the page until stopped; "
        ".ci/web.sh builds and tests it",
}


def readme_examples():
    with open(README, encoding="utf-8") as file:
        text = file.read()
    # A block may be indented under a list item; its lines lose that indent.
    blocks = re.findall(r"^( *)```sh\n(.*?)^\1```$", text, re.M | re.S)
    return [("README.md", re.sub(rf"(?m)^{indent}", "", body)) for indent, body in blocks]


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
            blocks.append(("manual page", "".join(block)))
            block = []
    return blocks


def key(example):
    first = example.strip().splitlines()[0].strip().replace("build/run/zpti", "zpti")
    return re.sub(r"\s+#\s.*", "", first)


def binary_leaves_input_unread():
    with tempfile.TemporaryFile() as file:
        file.write(script("1") + b"rest\n")
        file.seek(0)
        result = subprocess.run(["sh", "-c", '"$0" >/dev/null; cat', e2e.BINARY], stdin=file,
                                capture_output=True, timeout=60)
    return result.stdout == b"rest\n"


class Examples(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.readme = readme_examples()
        cls.manual = manual_examples() if MAN else []

    def test_both_documents_have_examples(self):
        self.assertTrue(self.readme)
        if not MAN:
            self.skipTest("man (man-db) is not installed: the manual's examples are not run")
        self.assertTrue(self.manual)

    def test_every_example_is_run_or_skipped_for_a_reason(self):
        for source, text in self.readme + self.manual:
            with self.subTest(source=source, example=key(text)):
                self.assertTrue(key(text) in CASES or key(text) in SKIPPED,
                                "an example this test does not know: add to CASES how to check "
                                "it, or to SKIPPED why it cannot run in a test")
        if MAN:
            found = {key(text) for _, text in self.readme + self.manual}
            self.assertEqual((set(CASES) | set(SKIPPED)) - found, set(),
                             "entries for examples that are gone")

    def test_the_examples_work_when_pasted(self):
        unread = None
        for source, text in self.readme + self.manual:
            case = CASES.get(key(text))
            if case is None:
                continue
            with self.subTest(source=source, example=key(text)):
                if case.leaves_input_unread:
                    if unread is None:
                        unread = binary_leaves_input_unread()
                    if not unread:
                        self.skipTest("this build reads standard input beyond its last line")
                self.run_example(text, case)

    def run_example(self, text, case):
        with tempfile.TemporaryDirectory() as folder:
            # The README names the binary at build/run/zpti, the manual on PATH.
            for place in ("build/run", "bin"):
                os.makedirs(os.path.join(folder, place))
                os.symlink(e2e.BINARY, os.path.join(folder, place, "zpti"))
            for name, content in case.files.items():
                with open(os.path.join(folder, name), "wb") as file:
                    file.write(content)
            environment = dict(os.environ, PATH=os.path.join(folder, "bin") + os.pathsep
                               + os.environ.get("PATH", ""))
            result = subprocess.run(["sh", "-c", text], cwd=folder, env=environment,
                                    input=case.stdin, capture_output=True, timeout=60)
            self.assertEqual(result.stderr, b"")
            self.assertEqual(result.returncode, 0)
            case.check(self, result.stdout.decode("ascii"), folder)


if __name__ == "__main__":
    README, MANUAL, MAN = e2e.take_arguments(3)
    unittest.main(verbosity=2)
