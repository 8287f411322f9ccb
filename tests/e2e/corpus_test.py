# SPDX-License-Identifier: MIT
"""The built zpti against the corpus of inputs with expected outputs in
tests/corpus: for each NAME.in, read through a pipe, the program must write
exactly NAME.out, nothing on standard error, and exit with 0. The Windows
build under Wine and the web page are held to the same files.
scripts/regenerate-corpus.sh rewrites the expected outputs."""

import os
import re
import unittest

import zpti_e2e as e2e
from zpti_e2e import run

CORPUS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "corpus")


def inputs():
    return sorted(name[:-3] for name in os.listdir(CORPUS) if name.endswith(".in"))


def read(name):
    with open(os.path.join(CORPUS, name), "rb") as file:
        return file.read()


def first_difference(actual, expected):
    """The first line where the two outputs part, for the failure message."""
    for number, (got, wanted) in enumerate(zip(actual.split(b"\n"), expected.split(b"\n")), 1):
        if got != wanted:
            return f"line {number}: {got!r} instead of {wanted!r}"
    return f"{len(actual)} bytes instead of {len(expected)}"


class Corpus(unittest.TestCase):
    def test_every_input_gives_its_expected_output(self):
        names = inputs()
        self.assertTrue(names)
        for name in names:
            with self.subTest(input=name):
                expected = read(name + ".out")
                result = run(read(name + ".in"))
                self.assertEqual(result.returncode, 0)
                self.assertEqual(result.stderr, b"")
                self.assertTrue(result.stdout == expected,
                                first_difference(result.stdout, expected))

    def test_the_type_inputs_reach_every_type(self):
        # type-ESTJ.in, answered to favour E, S, T and J and asking for every
        # description, must still lead to E S T J; otherwise a change to the
        # scoring key would leave profiles and descriptions out of the corpus
        # unnoticed.
        types = [name for name in inputs() if name.startswith("type-")]
        self.assertEqual(len(types), 16)
        for name in types:
            with self.subTest(input=name):
                output = read(name + ".out")
                shown = re.findall(rb"^([EI] [SN] [TF] [JP])\r$", output, re.M)
                self.assertEqual(shown, [" ".join(name[len("type-"):]).encode()])


if __name__ == "__main__":
    e2e.take_arguments()
    unittest.main(verbosity=2)
