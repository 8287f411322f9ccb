# SPDX-License-Identifier: MIT
"""Runs a program at a pseudo-terminal, its controlling terminal, with the
system's default line discipline and types groups of keys into it, each
group once the program has read the one before and is blocked reading its
standard input again. Its output before that read is then ahead of the echo
in the terminal's queue, as when a person waits for the question before
answering. Prints, as JSON, everything the terminal showed (as a string of
the characters U+0000 to U+00FF), the exit status (minus the signal's number
for a program that a signal ended) and whether a key stopped the program
(Ctrl-Z), which is then killed.

Usage: pty_session.py PROGRAM < groups.json   (a JSON list of strings)"""

import fcntl
import json
import os
import pty
import select
import signal
import subprocess
import sys
import termios
import time


def waiting_for_input(pid):
    """Whether `pid` is blocked in read(2) on descriptor 0."""
    try:
        with open(f"/proc/{pid}/syscall") as status:
            fields = status.read().split()
    except OSError:
        return False
    return len(fields) > 1 and fields[0] == "0" and int(fields[1], 16) == 0


def stopped(pid):
    """Whether `pid` has been stopped by a signal."""
    try:
        with open(f"/proc/{pid}/stat") as status:
            return status.read().rsplit(")", 1)[1].split()[0] in ("T", "t")
    except OSError:
        return False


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
    # As a shell with job control does: this process leads a session whose
    # terminal is the pseudo-terminal, and the program runs in a process
    # group of its own in the foreground, so that Ctrl-C interrupts it and
    # Ctrl-Z stops it. (A group leader cannot start a session; a child can.)
    if os.getpgrp() == os.getpid():
        child = os.fork()
        if child != 0:
            sys.exit(os.waitstatus_to_exitcode(os.waitpid(child, 0)[1]))
    os.setsid()
    master, slave = pty.openpty()
    fcntl.ioctl(slave, termios.TIOCSCTTY, 0)

    def foreground():
        signal.signal(signal.SIGTTOU, signal.SIG_IGN)
        os.setpgid(0, 0)
        os.tcsetpgrp(0, os.getpid())
        signal.signal(signal.SIGTTOU, signal.SIG_DFL)

    process = subprocess.Popen([program], stdin=slave, stdout=slave, stderr=subprocess.DEVNULL,
                               close_fds=True, preexec_fn=foreground)
    os.close(slave)
    shown = bytearray()
    deadline = time.time() + 60
    done = -1
    for group in groups:
        while reads_done(process.pid) <= done or not waiting_for_input(process.pid):
            if process.poll() is not None or stopped(process.pid) or time.time() > deadline:
                break
            drain(master, shown, 0.002)
        if process.poll() is not None or stopped(process.pid):
            break
        done = reads_done(process.pid)
        os.write(master, group.encode("latin-1"))
    while process.poll() is None and not stopped(process.pid) and time.time() < deadline:
        drain(master, shown, 0.002)
    was_stopped = stopped(process.pid)
    if was_stopped:
        process.kill()
    status = process.wait(timeout=60)
    drain(master, shown, 0.2)
    # Closing the terminal hangs up on the process that it controls: this one.
    signal.signal(signal.SIGHUP, signal.SIG_IGN)
    os.close(master)
    print(json.dumps({"shown": shown.decode("latin-1"), "status": status,
                      "stopped": was_stopped}))


if __name__ == "__main__":
    main()
