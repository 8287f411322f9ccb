# SPDX-License-Identifier: MIT
"""The README's links lead to files that exist, both in the source tree and
where `cmake --install` puts the README.

Usage: installed_docs_test.py CMAKE BUILD_DIR SOURCE_DIR"""

import os
import re
import subprocess
import sys
import tempfile
import unittest

CMAKE = BUILD = SOURCE = ""


def broken_links(readme):
    with open(readme, encoding="utf-8") as file:
        targets = re.findall(r"\]\(([^)#]+)(?:#[^)]*)?\)", file.read())
    local = [target for target in targets if not re.match(r"[a-z]+:", target)]
    folder = os.path.dirname(readme)
    return local, [target for target in local if not os.path.exists(os.path.join(folder, target))]


class Links(unittest.TestCase):
    def test_links_of_the_source_tree_readme(self):
        local, broken = broken_links(os.path.join(SOURCE, "README.md"))
        self.assertTrue(local)
        self.assertEqual(broken, [])

    def test_links_of_the_installed_readme(self):
        with tempfile.TemporaryDirectory() as prefix:
            subprocess.run([CMAKE, "--install", BUILD, "--prefix", prefix], check=True,
                           capture_output=True)
            local, broken = broken_links(os.path.join(prefix, "share", "doc", "zpti", "README.md"))
        self.assertTrue(local)
        self.assertEqual(broken, [])


if __name__ == "__main__":
    CMAKE, BUILD, SOURCE = sys.argv[1:4]
    del sys.argv[1:4]
    unittest.main(verbosity=2)
