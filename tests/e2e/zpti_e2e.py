# SPDX-License-Identifier: MIT
"""What the end-to-end tests share: the program's path, taken from the
command line, ways to run it on a pipe or at a pseudo-terminal (the one of
pseudo_terminal.py), and probes of the running process."""

import fcntl
import os
import select
import subprocess
import sys
import threading
import time

from pseudo_terminal import Terminal, bytes_waiting, set_terminal_modes  # noqa: F401

# Set by take_arguments.
BINARY = ""
# Sanitizer runtimes reserve far more address space than any limit we set.
SANITIZED = os.environ.get("ZPTI_SANITIZED") == "1"
F_SETPIPE_SZ = getattr(fcntl, "F_SETPIPE_SZ", 1031)
# The replies that ask for every description after the type.
ALL_DESCRIPTIONS = "Y\nY\nY\nY\nY\n"


def take_arguments(count=0):
    """Sets BINARY from the first argument; takes it and `count` more off, returning those."""
    global BINARY
    if len(sys.argv) < 2 + count:
        sys.exit(f"usage: {sys.argv[0]} ZPTI" + " ARGUMENT" * count + " [unittest options]")
    path, *others = sys.argv[1:2 + count]
    del sys.argv[1:2 + count]
    BINARY = os.path.realpath(path)
    return others


def script(answer, replies="N\n"):
    """The input of a run that gives `answer` to all 50 items, then `replies`."""
    return ((answer + "\n") * 50 + replies).encode()


def report_tail(code):
    """The failure report up to its position line, for error `code`."""
    message = b"Operation" if code == 1103 else b"Data format"
    return b"? Error: " + message + b" error in file USER\r\n  Error Code " + \
        str(code).encode() + b"\r\nPC = "


def command_line(args=(), limit_kib=None):
    """The command that runs the program with `args`, under `ulimit -v limit_kib` if given."""
    if limit_kib is None:
        return [BINARY, *args]
    return ["sh", "-c", f'ulimit -v {limit_kib}; exec "$0" "$@"', BINARY, *args]


def run(stdin_bytes, args=(), limit_kib=None):
    """Runs the program on `stdin_bytes` to its end, with its output captured."""
    return subprocess.run(command_line(args, limit_kib), input=stdin_bytes, capture_output=True,
                          timeout=60)


def find_strace():
    """strace's path if it is there and may trace here, else None."""
    for directory in ("/usr/bin", "/bin"):
        path = os.path.join(directory, "strace")
        if os.access(path, os.X_OK):
            works = subprocess.run([path, "-o", "/dev/null", "true"], capture_output=True)
            return path if works.returncode == 0 else None
    return None


STRACE = find_strace()


def descriptor_path(descriptor):
    """The name the system gives `descriptor`: a path, or such as pipe:[1234]."""
    return os.readlink(f"/proc/self/fd/{descriptor}")


def traced(injections, descriptors):
    """The command line that runs the program under strace with each of
    `injections` (such as "read:error=EINTR:when=1+2"; one, or a list) on the
    calls that use any of `descriptors`, as the program sees them, and on no
    other: not on the dynamic loader's reads, nor on a sanitizer runtime's.
    The one way of making calls fail that works for every build of the
    program."""
    if isinstance(injections, str):
        injections = [injections]
    calls = ",".join(injection.split(":")[0] for injection in injections)
    paths = [argument for descriptor in descriptors
             for argument in ("-P", descriptor_path(descriptor))]
    command = [STRACE, "-qq", "-o", "/dev/null", *paths, "-e", "trace=" + calls,
               *[argument for injection in injections for argument in ("-e", "inject=" + injection)],
               BINARY]
    if SANITIZED:  # LeakSanitizer cannot work under a tracer.
        command = ["env", "ASAN_OPTIONS=" + os.environ.get("ASAN_OPTIONS", "") +
                   ":detect_leaks=0", *command]
    return command


def is_static(path):
    """Whether the ELF executable at `path` has no program interpreter."""
    with open(path, "rb") as elf:
        header = elf.read(64)
        table, entry_size, entries = (int.from_bytes(header[32:40], "little"),
                                      int.from_bytes(header[54:56], "little"),
                                      int.from_bytes(header[56:58], "little"))
        elf.seek(table)
        for _ in range(entries):
            if int.from_bytes(elf.read(entry_size)[:4], "little") == 3:  # PT_INTERP
                return False
    return True


class Drain(threading.Thread):
    """Reads a descriptor to its end, optionally slowly, keeping the bytes."""

    def __init__(self, descriptor, piece=65536, pause=0.0):
        super().__init__(daemon=True)
        self.descriptor, self.piece, self.pause = descriptor, piece, pause
        self.data = bytearray()
        self.start()

    def run(self):
        while True:
            try:
                chunk = os.read(self.descriptor, self.piece)
            except BlockingIOError:
                select.select([self.descriptor], [], [], 1)
                continue
            except OSError:  # A terminal whose other side has closed.
                break
            if not chunk:
                break
            self.data += chunk
            if self.pause:
                time.sleep(self.pause)
        os.close(self.descriptor)


def spawn(command=None, stdin=subprocess.PIPE, env=None, pipe_size=None, nonblocking=False,
          piece=65536, pause=0.0):
    """Starts the program with its output going to a pipe that a Drain reads;
    `command` may be a function of the program's input and output
    descriptors that returns the command line."""
    read_end, write_end = os.pipe()
    if pipe_size is not None:
        fcntl.fcntl(write_end, F_SETPIPE_SZ, pipe_size)
    if nonblocking:
        set_nonblocking(write_end)
    if callable(command):
        command = command(stdin, write_end)
    process = subprocess.Popen(command or [BINARY], stdin=stdin, stdout=write_end,
                               stderr=subprocess.PIPE, env=env)
    os.close(write_end)
    return process, Drain(read_end, piece, pause)


def finish(process, drain, stdin=None):
    """Hands over the rest of the input and returns (status, stderr, output)."""
    _, stderr = process.communicate(stdin, timeout=120)
    drain.join(60)
    return process.returncode, stderr, bytes(drain.data)


def set_nonblocking(descriptor):
    """Sets O_NONBLOCK on `descriptor`."""
    flags = fcntl.fcntl(descriptor, fcntl.F_GETFL)
    fcntl.fcntl(descriptor, fcntl.F_SETFL, flags | os.O_NONBLOCK)


def program_process(pid):
    """`pid`, or the child of `pid` that runs the program, as under a tracer."""
    try:
        with open(f"/proc/{pid}/task/{pid}/children") as children:
            child = children.read().split()
    except OSError:
        child = []
    return int(child[0]) if child else pid


def wait_until_waiting(pid, pipe=None, seconds=120):
    """Waits until the program (`pid`, or its child) sleeps, where it waits
    for input, with nothing left in `pipe`."""
    binary = os.path.realpath(BINARY)
    deadline = time.time() + seconds
    settled = 0
    while time.time() < deadline:
        try:
            program = program_process(pid)
            with open(f"/proc/{program}/stat") as stat:
                state = stat.read().rsplit(")", 1)[1].split()[0]
            running_binary = os.path.realpath(f"/proc/{program}/exe") == binary
        except OSError:
            state, running_binary = "", False
        quiet = pipe is None or bytes_waiting(pipe) == 0
        settled = settled + 1 if running_binary and state == "S" and quiet else 0
        if settled == 3:
            return
        time.sleep(0.02)
    raise AssertionError("the program never waited for input")


def memory_figures(pid):
    """VmHWM (peak resident) and VmPeak (peak address space), in KiB."""
    figures = {}
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            key, _, value = line.partition(":")
            if key in ("VmHWM", "VmPeak"):
                figures[key] = int(value.split()[0])
    return figures["VmHWM"], figures["VmPeak"]


class TerminalSession(Terminal):
    """The program at a fresh pseudo-terminal that is its controlling
    terminal, in line mode, with the local `modes` given as stty takes them;
    `output`, if given, is where a shell sends the program's output."""

    def __init__(self, modes="", output=None):
        command = [BINARY] if output is None else ["sh", "-c", f'exec "$0" > {output}', BINARY]
        super().__init__(command, modes)
