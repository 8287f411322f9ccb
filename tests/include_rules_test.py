# SPDX-License-Identifier: MIT
"""Checks every C++ file of the source tree against include_rules.txt: each
include of a project header must come from the including file's own folder
or from a folder its rule names. Fails naming each wrong-way include, each
folder the table lacks, and each rule for a folder that has no C++ files.

Usage: include_rules_test.py SOURCE_DIR [unittest options]"""

import fnmatch
import os
import re
import sys
import tempfile
import unittest

SOURCE = ""
RULES = "include_rules.txt"
# The include directories the build gives, in its order.
ROOTS = ("src", "tests")
SUFFIXES = (".cc", ".h")
INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*([<"])([^>"\n]+)[>"]', re.M)


def read_rules(source):
    """The table as {folder: allowed folders} and [(file pattern, allowed folders)]."""
    folders, patterns = {}, []
    with open(os.path.join(source, RULES), encoding="utf-8") as file:
        for line in file:
            fields = line.split("#", 1)[0].split()
            if not fields:
                continue
            name, allowed = fields[0], {field for field in fields[1:] if field != "-"}
            if "*" in name:
                patterns.append((name, allowed))
            else:
                folders[name] = allowed
    return folders, patterns


def cxx_files(source):
    """Paths from `source` of its C++ files, leaving out build trees (the
    top-level ones that .gitignore names, and any other) and npm's packages."""
    found = []
    for folder, subfolders, names in os.walk(source):
        skipped = {".git", "node_modules"} | ({"build", "out"} if folder == source else set())
        subfolders[:] = sorted(name for name in subfolders if name not in skipped
                               and not os.path.exists(os.path.join(folder, name, "CMakeCache.txt")))
        found += [os.path.relpath(os.path.join(folder, name), source) for name in sorted(names)
                  if name.endswith(SUFFIXES)]
    return found


def resolve(source, including, form, name):
    """The project file, as a path from `source`, that the compiler would take
    for `#include` of `name` in `including`; None for a header not in the tree."""
    # A quoted name is looked for beside the including file first.
    folders = ([os.path.dirname(including)] if form == '"' else []) + list(ROOTS)
    for folder in folders:
        path = os.path.normpath(os.path.join(folder, name))
        if not path.startswith(".." + os.sep) and os.path.isfile(os.path.join(source, path)):
            return path
    return None


def violations(source):
    """One line for each breach of the table in `source`."""
    folders, patterns = read_rules(source)
    found, used = [], set()
    for path in cxx_files(source):
        folder = os.path.dirname(path)
        if folder not in folders:
            found.append(f"{path}: its folder {folder or '.'} has no line in {RULES}")
            continue
        used.add(folder)
        allowed = {folder} | folders[folder]
        for pattern, more in patterns:
            if fnmatch.fnmatch(os.path.basename(path), pattern):
                allowed |= more
        with open(os.path.join(source, path), encoding="utf-8") as file:
            text = file.read()
        for match in INCLUDE.finditer(text):
            form, name = match.groups()
            target = resolve(source, path, form, name)
            if target is not None and os.path.dirname(target) not in allowed:
                line = text.count("\n", 0, match.start()) + 1
                spelt = f'"{name}"' if form == '"' else f"<{name}>"
                found.append(f"{path}:{line}: includes {spelt}, a header of "
                             f"{os.path.dirname(target)}, which {folder} may not include")
    found += [f"{RULES}: {folder} has no C++ files" for folder in sorted(set(folders) - used)]
    return found


class Tree(unittest.TestCase):
    def test_the_source_tree_follows_the_table(self):
        found = violations(SOURCE)
        if found:
            advice = f"change the include, or {RULES} if the direction is meant"
            self.fail("\n".join(found + [advice]))


class Checker(unittest.TestCase):
    """The check itself, on a small tree under the project's own table."""

    HEADERS = ("src/console/console.h", "src/scoring/poles.h", "src/driver/inventory.h",
               "tests/support/string_stream.h", "src/texts/introduction.h", "src/main.cc",
               "fuzz/console_fuzzer.cc",
               "tools/scoring_key.cc", ".ci/wine_console_feed.cc", "src/scorer/scorer.h")

    def check(self, path, text):
        with tempfile.TemporaryDirectory() as tree:
            with open(os.path.join(SOURCE, RULES), encoding="utf-8") as rules:
                table = rules.read()
            with open(os.path.join(tree, RULES), "w", encoding="utf-8") as rules:
                rules.write(table)
            for name in self.HEADERS + (path,):
                os.makedirs(os.path.join(tree, os.path.dirname(name)), exist_ok=True)
                with open(os.path.join(tree, name), "w", encoding="utf-8") as file:
                    file.write(text if name == path else "")
            return violations(tree)

    def test_wrong_way_includes_are_named(self):
        cases = [
            ("src/console/console.cc", '#include "driver/inventory.h"\n', 1, "src/driver"),
            ("src/console/console.cc", '#include "../scoring/poles.h"\n', 1, "src/scoring"),
            ("src/console/console.cc", "  #  include <texts/introduction.h>\n", 1, "src/texts"),
            ("src/scoring/answers.h", '#include <vector>\n#include "texts/introduction.h"\n', 2,
             "src/texts"),
            ("src/scoring/answers.cc", '#include "support/string_stream.h"\n', 1,
             "tests/support"),
            ("tools/scoring_key.cc", '#include "support/string_stream.h"\n', 1, "tests/support"),
        ]
        for path, text, line, owner in cases:
            with self.subTest(path=path, text=text):
                found = self.check(path, text)
                self.assertEqual(len(found), 1, found)
                self.assertTrue(found[0].startswith(f"{path}:{line}: includes "), found)
                self.assertIn(f"a header of {owner}, which {os.path.dirname(path)} may not",
                              found[0])

    def test_includes_the_table_allows_pass(self):
        cases = [
            ("src/console/console.cc", '#include "console/console.h"\n#include "console.h"\n'),
            ("src/driver/inventory.cc", '#include "texts/introduction.h"\n'
                                        '#include "scoring/poles.h"\n'),
            ("src/scoring/answers_test.cc", '#include "support/string_stream.h"\n'),
            ("src/console/posix_stream.cc", "#include <unistd.h>\n#include <string_view>\n"),
            # A header the tree does not have, such as a generated one, is not a layer's.
            ("src/console/web_stream.cc", '#include "emscripten.h"\n'),
        ]
        for path, text in cases:
            with self.subTest(path=path, text=text):
                self.assertEqual(self.check(path, text), [])

    def test_a_folder_without_a_rule_is_named(self):
        self.assertEqual(self.check("src/widgets/knob.cc", '#include "console/console.h"\n'),
                         [f"src/widgets/knob.cc: its folder src/widgets has no line in {RULES}"])


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    SOURCE = os.path.realpath(sys.argv.pop(1))
    unittest.main(verbosity=2)
