#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Runs a command on a new pseudo-terminal, 200 columns wide, and writes
what it showed to standard output: with --plain, without the terminal's
escape sequences and carriage returns. With --type FILE, types the lines of
FILE, each ended by Return, one whenever the output has been still for a
moment. Exits with the command's status, or 124 after TIMEOUT seconds
(default 120).

Usage: in-pty.py [--plain] [--timeout SECONDS] [--type FILE] COMMAND [ARGUMENT...]
"""
import fcntl
import os
import pty
import re
import select
import signal
import struct
import sys
import termios
import time


def main(argv):
    plain = False
    timeout = 120.0
    typed = []
    while argv and argv[0].startswith("--"):
        option = argv.pop(0)
        if option == "--plain":
            plain = True
        elif option == "--timeout":
            timeout = float(argv.pop(0))
        elif option == "--type":
            with open(argv.pop(0), "rb") as lines:
                typed = [line.rstrip(b"\n") + b"\r" for line in lines]
        else:
            sys.exit(f"in-pty.py: unknown option {option}")
    if not argv:
        sys.exit(__doc__)

    pid, master = pty.fork()
    if pid == 0:
        os.execvp(argv[0], argv)
    fcntl.ioctl(master, termios.TIOCSWINSZ, struct.pack("HHHH", 50, 200, 0, 0))

    shown = bytearray()
    deadline = time.monotonic() + timeout
    status = None
    while time.monotonic() < deadline:
        ready, _, _ = select.select([master], [], [], 0.5)
        if ready:
            try:
                data = os.read(master, 65536)
            except OSError:  # EIO: the last holder of the terminal is gone
                data = b""
            if data:
                shown += data
                continue
        if typed and shown:
            os.write(master, typed.pop(0))
            continue
        finished, wait_status = os.waitpid(pid, os.WNOHANG)
        if finished:
            status = os.waitstatus_to_exitcode(wait_status)
            break
    if status is None:
        os.kill(pid, signal.SIGKILL)
        os.waitpid(pid, 0)
        status = 124

    if plain:
        shown = re.sub(rb"\x1b\[[0-9;?]*[A-Za-z]|\x1b[()][A-Za-z0-9]|\r", b"", bytes(shown))
    sys.stdout.buffer.write(shown)
    return status


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
