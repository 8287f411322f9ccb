# SPDX-License-Identifier: MIT
"""Types groups of keys into a program at a pseudo-terminal and prints, as
JSON, what the terminal showed and the exit status: the `groups` command of
tests/e2e/pseudo_terminal.py, which says more.

Usage: pty_session.py PROGRAM < groups.json   (a JSON list of strings)"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests",
                                "e2e"))
import pseudo_terminal  # noqa: E402

if __name__ == "__main__":
    sys.exit(pseudo_terminal.main(["groups", *sys.argv[1:]]))
