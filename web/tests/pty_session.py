# SPDX-License-Identifier: MIT
"""Runs a program at a pseudo-terminal with the system's default line
discipline and types groups of keys into it, each group once the program
has read the one before and is blocked reading its standard input again.
Its output before that read is then ahead of the echo in the terminal's
queue, as when a person waits for the question before answering. Prints, as
JSON, everything the terminal showed (as a string of the characters U+0000
to U+00FF) and the exit status.

Usage: pty_session.py PROGRAM < groups.json   (a JSON list of strings)"""

import json
import os
import pty
import select
import subprocess
import sys
import time


def waiting_for_input(pid):
    """Whether `pid` is blocked in read(2) on descriptor 0."""
    try:
        with open(f"/proc/{pid}/syscall") as status:
            fields = status.read().split()
    except OSError:
        return False
    return len(fields) > 1 and fields[0] == "0" and int(fields[1], 16) == 0


def reads_done(pid):
    """How many read(2) calls `pid` has finished."""
    try:
        with open(f"/proc/{pid}/io") as counts:
            for line in counts:
                if line.startswith("syscr:"):
                    return int(line.split()[1])
    except OSError:
        pass
    return -1


def drain(master, shown, quiet):
    """Reads what the terminal shows until it has been quiet for `quiet` s."""
    while True:
        ready, _, _ = select.select([master], [], [], quiet)
        if not ready:
            return
        try:
            chunk = os.read(master, 65536)
        except OSError:
            return
        if not chunk:
            return
        shown.extend(chunk)


def main():
    program = sys.argv[1]
    groups = json.load(sys.stdin)
    master, slave = pty.openpty()
    process = subprocess.Popen([program], stdin=slave, stdout=slave, stderr=subprocess.DEVNULL,
                               close_fds=True)
    os.close(slave)
    shown = bytearray()
    deadline = time.time() + 60
    done = -1
    for group in groups:
        while reads_done(process.pid) <= done or not waiting_for_input(process.pid):
            if process.poll() is not None or time.time() > deadline:
                break
            drain(master, shown, 0.002)
        done = reads_done(process.pid)
        os.write(master, group.encode("latin-1"))
    status = process.wait(timeout=60)
    drain(master, shown, 0.2)
    os.close(master)
    print(json.dumps({"shown": shown.decode("latin-1"), "status": status}))


if __name__ == "__main__":
    main()
