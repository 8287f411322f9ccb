#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""A program at a fresh pseudo-terminal: what the end-to-end tests, the web
page's comparison with the native program and the Windows checks use to
type at a program and see what its terminal shows.

As a module: Terminal. As a command:

  pseudo_terminal.py groups PROGRAM < groups.json
      Types groups of keys (a JSON list of strings of the characters U+0000
      to U+00FF) into PROGRAM, each once it has read the one before and is
      blocked reading its standard input again, so that its output before
      that read is ahead of the echo, as when a person waits for the
      question before answering. As a shell with job control runs it, PROGRAM
      is in a process group of its own in the foreground of the terminal,
      which is this command's controlling terminal, so that Ctrl-C
      interrupts it and Ctrl-Z stops it. Prints, as JSON, everything the
      terminal showed (as such a string), the exit status (minus the signal's
      number for a program that a signal ended) and whether a key stopped
      the program, which is then killed.

  pseudo_terminal.py show [--plain] [--timeout SECONDS] [--type FILE] COMMAND [ARGUMENT...]
      Runs COMMAND with the terminal, 200 columns wide, as its controlling
      terminal and writes what it showed to standard output: with --plain,
      without the terminal's escape sequences and carriage returns. With
      --type FILE, types the lines of FILE, each ended by Return, one
      whenever the output has been still for a moment. Exits with the
      command's status, or 124 after TIMEOUT seconds (default 120).
"""

import fcntl
import json
import os
import pty
import re
import select
import signal
import struct
import subprocess
import sys
import termios
import threading
import time


def set_terminal_modes(descriptor, modes):
    """Sets the local modes named in `modes`, as stty takes them ("-echo
    echonl"), on the terminal `descriptor`."""
    attributes = termios.tcgetattr(descriptor)
    for mode in modes.split():
        flag = getattr(termios, mode.lstrip("-").upper())
        attributes[3] = attributes[3] & ~flag if mode.startswith("-") else attributes[3] | flag
    termios.tcsetattr(descriptor, termios.TCSANOW, attributes)


def bytes_waiting(descriptor):
    """How many bytes wait to be read from the pipe or terminal `descriptor`."""
    return int.from_bytes(fcntl.ioctl(descriptor, termios.FIONREAD, b"\0\0\0\0"), "little")


def blocked_reading_input(pid):
    """Whether `pid` is blocked in read(2) on descriptor 0."""
    try:
        with open(f"/proc/{pid}/syscall") as status:
            fields = status.read().split()
    except OSError:
        return False
    return len(fields) > 1 and fields[0] == "0" and int(fields[1], 16) == 0


def reads_done(pid):
    """How many read(2) calls `pid` has finished; -1 if it is gone."""
    try:
        with open(f"/proc/{pid}/io") as counts:
            for line in counts:
                if line.startswith("syscr:"):
                    return int(line.split()[1])
    except OSError:
        pass
    return -1


class Terminal:
    """`command` at a fresh pseudo-terminal in line mode, with the local
    `modes` given as stty takes them. With `controlling`, the terminal is
    the command's controlling terminal, in a session of its own, so that
    Ctrl-C and Ctrl-Z signal it. A thread keeps what the terminal shows in
    `data`, byte for byte."""

    def __init__(self, command, modes="", controlling=True, stderr=subprocess.PIPE,
                 columns=None, rows=None):
        self.master, slave = pty.openpty()
        set_terminal_modes(slave, modes)
        if columns:
            fcntl.ioctl(self.master, termios.TIOCSWINSZ, struct.pack("HHHH", rows, columns, 0, 0))
        options = {}
        if controlling:
            options = {"start_new_session": True,
                       "preexec_fn": lambda: fcntl.ioctl(0, termios.TIOCSCTTY, 0)}
        self.process = subprocess.Popen(command, stdin=slave, stdout=slave,
                                        stderr=slave if stderr == "terminal" else stderr,
                                        close_fds=True, **options)
        os.close(slave)
        # The reads the command had finished when it was last typed at.
        self.reads_before_typing = -1
        self.data = bytearray()
        self.reader = threading.Thread(target=self._keep_shown, args=(os.dup(self.master),),
                                       daemon=True)
        self.reader.start()

    def _keep_shown(self, descriptor):
        while True:
            try:
                chunk = os.read(descriptor, 65536)
            except OSError:  # EIO: the last holder of the other side is gone.
                break
            if not chunk:
                break
            self.data += chunk
        os.close(descriptor)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.close()

    def write(self, typed):
        """Types `typed` at the terminal."""
        self.reads_before_typing = reads_done(self.process.pid)
        os.write(self.master, typed)

    def screen(self, start=0):
        """What the terminal showed from byte `start` on, less the carriage returns."""
        return bytes(self.data[start:]).replace(b"\r", b"")

    def read_until(self, pattern, count=1, start=0, seconds=20):
        """Waits, `seconds` at most, until `pattern` matches `count` times in screen(start)."""
        deadline = time.time() + seconds
        while len(re.findall(pattern, self.screen(start))) < count and time.time() < deadline:
            time.sleep(0.01)

    def read_until_quiet(self, seconds):
        """Waits until the terminal has shown nothing new for `seconds`."""
        shown = -1
        while shown != len(self.data):
            shown = len(self.data)
            time.sleep(seconds)

    def wait_for_read(self, after=-1, seconds=60):
        """Waits until the command has ended, or has finished more than
        `after` reads and is blocked in a read of its standard input, with
        all it wrote shown; returns the reads it has finished by then."""
        deadline = time.time() + seconds
        pid = self.process.pid
        while self.process.poll() is None and time.time() < deadline:
            done = reads_done(pid)
            if done > after and blocked_reading_input(pid) and bytes_waiting(self.master) == 0:
                # The reader may hold bytes it has taken but not yet kept.
                shown = len(self.data)
                time.sleep(0.02)
                if len(self.data) == shown and reads_done(pid) == done:
                    return done
            time.sleep(0.002)
        if self.process.poll() is not None:
            self.reader.join(10)
        return reads_done(pid)

    def settle(self):
        """Waits until the command has ended, or has read what was typed
        last and waits for more with all it wrote shown."""
        self.wait_for_read(self.reads_before_typing)

    def finish(self, seconds=60):
        """Waits for the command's end and all it showed; returns (status, stderr)."""
        _, stderr = self.process.communicate(timeout=seconds)
        self.reader.join(10)
        return self.process.returncode, stderr

    def close(self):
        """Ends the command if it still runs, reaps it and closes the terminal."""
        if self.process.poll() is None:
            self.process.kill()
        self.process.wait()
        if self.process.stderr:
            self.process.stderr.close()
        self.reader.join(10)
        os.close(self.master)


def stopped(pid):
    """Whether `pid` has been stopped by a signal."""
    try:
        with open(f"/proc/{pid}/stat") as status:
            return status.read().rsplit(")", 1)[1].split()[0] in ("T", "t")
    except OSError:
        return False


def type_groups(program, groups):
    """The `groups` command: returns what the terminal showed, the status and
    whether the program was stopped."""
    # This process leads a session whose terminal is the pseudo-terminal, and
    # the program runs in a group of its own in the foreground: a group whose
    # parent is in the same session is not orphaned, so Ctrl-Z stops it. (A
    # group leader cannot start a session; a child can.)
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

    def drain(quiet):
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

    deadline = time.time() + 60
    done = -1
    for group in groups:
        while reads_done(process.pid) <= done or not blocked_reading_input(process.pid):
            if process.poll() is not None or stopped(process.pid) or time.time() > deadline:
                break
            drain(0.002)
        if process.poll() is not None or stopped(process.pid):
            break
        done = reads_done(process.pid)
        os.write(master, group.encode("latin-1"))
    while process.poll() is None and not stopped(process.pid) and time.time() < deadline:
        drain(0.002)
    was_stopped = stopped(process.pid)
    if was_stopped:
        process.kill()
    status = process.wait(timeout=60)
    drain(0.2)
    # Closing the terminal hangs up on the process that it controls: this one.
    signal.signal(signal.SIGHUP, signal.SIG_IGN)
    os.close(master)
    return bytes(shown), status, was_stopped


def show(argv):
    """The `show` command: returns its exit status."""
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
            sys.exit(f"pseudo_terminal.py: unknown option {option}")
    if not argv:
        sys.exit(__doc__)
    terminal = Terminal(argv, stderr="terminal", columns=200, rows=50)
    deadline = time.monotonic() + timeout
    status = None
    while time.monotonic() < deadline:
        shown = len(terminal.data)
        time.sleep(0.5)
        if len(terminal.data) != shown:
            continue
        if typed and shown:
            terminal.write(typed.pop(0))
            continue
        status = terminal.process.poll()
        if status is not None:
            break
    if status is None:
        status = 124
    terminal.close()
    shown = bytes(terminal.data)
    if plain:
        shown = re.sub(rb"\x1b\[[0-9;?]*[A-Za-z]|\x1b[()][A-Za-z0-9]|\r", b"", shown)
    sys.stdout.buffer.write(shown)
    return status


def main(argv):
    if argv[:1] == ["groups"] and len(argv) == 2:
        shown, status, was_stopped = type_groups(argv[1], json.load(sys.stdin))
        print(json.dumps({"shown": shown.decode("latin-1"), "status": status,
                          "stopped": was_stopped}))
        return 0
    if argv[:1] == ["show"]:
        return show(argv[1:])
    sys.exit(__doc__)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
