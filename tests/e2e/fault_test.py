# SPDX-License-Identifier: MIT
"""Fault cases run against the built zpti: closed, odd and slow standard
streams, huge input in constant memory, the input a run leaves to the next
reader, signals while the program waits, reads that fail, and Ctrl-D and
the line ends of typed lines at a terminal.

Usage: fault_test.py ZPTI"""

import os
import pty
import re
import signal
import socket
import subprocess
import sys
import tempfile
import threading
import time
import unittest

import zpti_e2e as e2e
from zpti_e2e import (ALL_DESCRIPTIONS, SANITIZED, STRACE, Drain, TerminalSession, command_line,
                      finish, memory_figures, report_tail, run, script, set_nonblocking,
                      set_terminal_modes, spawn, traced, wait_until_waiting)

# The smallest pipe the system allows: a whole run's output no longer fits.
SMALL_PIPE = 4096


def reference(stdin_bytes):
    """The output of a run over an ordinary pipe, for comparison."""
    result = run(stdin_bytes)
    assert result.returncode == 0 and result.stderr == b""
    return result.stdout


class ClosedAndOddStreams(unittest.TestCase):
    def run_shell(self, redirection, stdin_bytes):
        return subprocess.run(["sh", "-c", f'exec "$0" {redirection}', e2e.BINARY],
                              input=stdin_bytes, capture_output=True, timeout=60)

    def test_closed_or_unreadable_input_reads_as_empty_input(self):
        empty = reference(b"")
        self.assertTrue(empty.endswith(report_tail(1103) + b"0002: 0001; SS = 0000, FP = 0000, "
                                                             b"SP = 0000\r\n"))
        closed = self.run_shell("<&-", None)
        self.assertEqual((closed.returncode, closed.stderr, closed.stdout), (0, b"", empty))
        directory = os.open(os.path.dirname(e2e.BINARY), os.O_RDONLY)
        try:
            result = subprocess.run([e2e.BINARY], stdin=directory, capture_output=True,
                                    timeout=60)
        finally:
            os.close(directory)
        self.assertEqual((result.returncode, result.stderr, result.stdout), (0, b"", empty))

    def test_output_that_cannot_be_written_is_dropped(self):
        for stdin in [script("1", ALL_DESCRIPTIONS), b"x\n", b""]:
            with self.subTest(stdin=stdin[:10]):
                closed = self.run_shell(">&-", stdin)
                self.assertEqual((closed.returncode, closed.stderr), (0, b""))
                with open("/dev/full", "wb") as full:
                    result = subprocess.run([e2e.BINARY], input=stdin, stdout=full,
                                            stderr=subprocess.PIPE, timeout=60)
                self.assertEqual((result.returncode, result.stderr), (0, b""))

    def test_a_slow_reader_gets_every_byte(self):
        stdin = script("2", ALL_DESCRIPTIONS)
        expected = reference(stdin)
        self.assertGreater(len(expected), SMALL_PIPE)
        for nonblocking in (False, True):
            with self.subTest(nonblocking=nonblocking):
                process, drain = spawn(pipe_size=SMALL_PIPE, nonblocking=nonblocking, piece=512,
                                       pause=0.002)
                self.assertEqual(finish(process, drain, stdin), (0, b"", expected))

    def test_a_slowly_written_nonblocking_input_is_waited_for(self):
        stdin = script("1", ALL_DESCRIPTIONS)
        expected = reference(stdin)
        read_end, write_end = os.pipe()
        set_nonblocking(read_end)
        process, drain = spawn(stdin=read_end)
        os.close(read_end)
        for start in range(0, len(stdin), 7):
            os.write(write_end, stdin[start:start + 7])
            time.sleep(0.002)
        os.close(write_end)
        self.assertEqual(finish(process, drain), (0, b"", expected))


class HugeInput(unittest.TestCase):
    """Memory is taken once at the start, so no input makes it grow."""

    def run_streamed(self, generator, tail, limit_kib=None):
        """Runs the program on what `generator` (Python code) writes, then on
        `tail`; returns the output and the memory figures taken while the
        program waited for the tail."""
        command = command_line(limit_kib=limit_kib)
        read_end, write_end = os.pipe()
        source = subprocess.Popen([sys.executable, "-c", generator], stdout=write_end)
        process, drain = spawn(command, stdin=read_end)
        try:
            self.assertEqual(source.wait(timeout=300), 0)
            wait_until_waiting(process.pid, read_end)
            figures = memory_figures(process.pid)
            os.write(write_end, tail)
        finally:
            os.close(write_end)
            os.close(read_end)
        returncode, stderr, output = finish(process, drain)
        self.assertEqual((returncode, stderr), (0, b""))
        return output, figures

    def test_a_gigabyte_line_and_a_million_empty_lines_take_no_more_memory(self):
        answers = 'sys.stdout.buffer.write(b"1\\n" * 49)'
        short = "import sys\n" + 'sys.stdout.buffer.write(b"1\\n")\n' + answers
        huge = {
            "one line of a gigabyte": "import sys\n"
                                      'out = sys.stdout.buffer\nout.write(b"1")\n'
                                      'block = b" " * (1 << 20)\n'
                                      "for _ in range(1024): out.write(block)\n"
                                      'out.write(b"\\n")\n' + answers,
            "a million empty lines": "import sys\n"
                                     'sys.stdout.buffer.write(b"\\n" * 1000000 + b"1\\n")\n' +
                                     answers,
        }
        expected = reference(script("1"))
        output, (short_resident, short_address_space) = self.run_streamed(short, b"N\n")
        self.assertEqual(output, expected)
        # A few MiB above what the short run used, but far below the input.
        limit = None if SANITIZED else short_address_space + 4096
        for name, generator in huge.items():
            with self.subTest(name):
                output, (resident, _) = self.run_streamed(generator, b"N\n", limit_kib=limit)
                self.assertEqual(output, expected)
                # A sanitizer runtime keeps books of its own as a run goes on.
                if not SANITIZED:
                    self.assertLessEqual(abs(resident - short_resident), 1024)


# What the next reader must find: a CR LF line, a line that byte 26 ends, a
# line longer than a pipe holds and a last line without its line feed.
REST = b"rest 1\r\n\x1a\n" + b"y" * 70000 + b"\nlast"
# A terminal turns a carriage return into a line feed and byte 4 into the end.
TERMINAL_REST = b"rest 1\nlast\n"


def feed_pipe(data, nonblocking=False, slowly=False):
    """A pipe that a thread fills with `data`; returns its read end."""
    read_end, write_end = os.pipe()
    if nonblocking:
        set_nonblocking(read_end)

    def write():
        # Slowly: the first lines in pieces of 3 bytes, so that a line
        # arrives in parts; the rest at once.
        start = 0
        if slowly:
            for start in range(0, 300, 3):
                os.write(write_end, data[start:start + 3])
                time.sleep(0.001)
            start = 300
        with open(write_end, "wb") as pipe:
            pipe.write(data[start:])

    threading.Thread(target=write, daemon=True).start()
    return read_end


def feed_socket(data):
    """A stream socket that a thread fills with `data`, then shuts for writing."""
    ours, theirs = socket.socketpair(socket.AF_UNIX, socket.SOCK_STREAM)

    def write():
        ours.sendall(data)
        ours.shutdown(socket.SHUT_WR)
        ours.close()

    threading.Thread(target=write, daemon=True).start()
    descriptor = theirs.detach()
    return descriptor


def feed_file(data):
    descriptor = os.open(os.path.dirname(e2e.BINARY), os.O_TMPFILE | os.O_RDWR)
    os.write(descriptor, data)
    os.lseek(descriptor, 0, os.SEEK_SET)
    return descriptor


def feed_packets(data, kind, joined=0):
    """A packet-mode pipe or a datagram socket that a thread fills with
    `data`, a packet per line, but the last `joined` lines of the runs'
    input in one packet with the first line of the rest."""
    lines = data.splitlines(keepends=True)
    packets = lines
    if joined:
        first = len(lines) - len(REST.splitlines()) - joined
        packets = lines[:first] + [b"".join(lines[first:first + joined + 1])] + \
            lines[first + joined + 1:]
    if kind == "pipe":
        read_end, write_end = os.pipe2(os.O_DIRECT)
        send, done = (lambda packet: os.write(write_end, packet)), (lambda: os.close(write_end))
    else:
        ours, theirs = socket.socketpair(socket.AF_UNIX, socket.SOCK_DGRAM)
        read_end = theirs.detach()
        send, done = ours.send, ours.close

    def write():
        for packet in packets:
            # A pipe splits a packet larger than a page.
            send(packet)
        done()

    threading.Thread(target=write, daemon=True).start()
    return read_end


# A stack limit that the runs fit in many times over, with the addresses not
# randomized and no environment, so that it leaves the same room each time.
SMALL_STACK = 'env -i setarch "$(uname -m)" -R sh -c \'ulimit -s 4 && exec "$0"\''


class InputLeftUnread(unittest.TestCase):
    """Each run takes the lines it needs and leaves the rest, byte for byte,
    to whatever reads the same input next."""

    SCRIPTS = {
        "a complete run": [script("1")],
        "two complete runs": [script("1"), script("2", ALL_DESCRIPTIONS)],
        "a failure report": [b"1\n2\nx 3\n"],
        "byte 26 in a line": [b"1 2\x1a3 4\n"],
        "a first line longer than a pipe": [b"1" + b" " * 100000 + b"\n" + script("1")[2:]],
        "CR LF line ends": [script("1").replace(b"\n", b"\r\n")],
    }

    # cat gives up on a non-blocking descriptor with nothing in it yet.
    PATIENT_CAT = ("import os, select, sys\n"
                   "while True:\n"
                   "    select.select([0], [], [])\n"
                   "    try:\n"
                   "        chunk = os.read(0, 65536)\n"
                   "    except BlockingIOError:\n"
                   "        continue\n"
                   "    if not chunk:\n"
                   "        break\n"
                   "    sys.stdout.buffer.write(chunk)\n")

    @staticmethod
    def datagram_reader(size):
        """A reader of `size` bytes of datagrams, each read whole: a datagram
        socket has no end to read, and a short read would drop bytes."""
        code = ("import os, sys\n"
                "data = b''\n"
                f"while len(data) < {size}:\n"
                "    data += os.read(0, 1 << 20)\n"
                "sys.stdout.buffer.write(data)\n")
        return f"{sys.executable} -c \"{code}\""

    def check_rest(self, feed, scripts, rest, reader="cat", wrapper=""):
        """Runs zpti once per script (under `wrapper`, a command line that
        ends in the program), then `reader`, all on the descriptor that
        `feed` makes of the scripts and the rest. Each run's output must be
        as on its own; the reader must get exactly `rest`."""
        descriptor = feed(b"".join(scripts) + rest)
        runs = "; ".join([f'{wrapper} "$0" >&2'] * len(scripts))
        try:
            result = subprocess.run(["sh", "-c", f"{runs}; exec {reader}", e2e.BINARY],
                                    stdin=descriptor, capture_output=True, timeout=120)
        finally:
            os.close(descriptor)
        self.assertEqual(result.returncode, 0)
        self.assertEqual(result.stderr, b"".join(reference(one) for one in scripts))
        self.assertEqual(result.stdout, rest)

    def test_the_next_reader_gets_exactly_the_rest(self):
        cat = "cat"
        patient_cat = f"{sys.executable} -c '{self.PATIENT_CAT}'"
        rest_only = self.datagram_reader(len(REST))
        feeds = {
            "regular file": (feed_file, cat),
            "pipe": (feed_pipe, cat),
            "nonblocking pipe": (lambda data: feed_pipe(data, nonblocking=True), patient_cat),
            "slowly written pipe": (lambda data: feed_pipe(data, slowly=True), cat),
            "stream socket": (feed_socket, cat),
            # Read in whole packets, which end where the lines do.
            "packet-mode pipe": (lambda data: feed_packets(data, "pipe"), cat),
            "datagram socket": (lambda data: feed_packets(data, "socket"), rest_only),
        }
        for feed_name, (feed, reader) in feeds.items():
            for name, scripts in self.SCRIPTS.items():
                # A datagram longer than the chunk read loses its end.
                if feed_name == "datagram socket" and len(scripts[0]) > 65536:
                    continue
                with self.subTest(feed_name, scripts=name):
                    self.check_rest(feed, scripts, REST, reader)

    def test_of_a_datagram_the_run_reads_the_rest_is_lost(self):
        # The last line taken shares its packet with the first line of the
        # rest. A read takes a whole datagram, and that line goes with it;
        # a packet-mode pipe gives up the rest of its packet.
        lost = REST.splitlines(keepends=True)[0]
        for kind, rest, reader in (("socket", REST[len(lost):],
                                    self.datagram_reader(len(REST) - len(lost))),
                                   ("pipe", REST, "cat")):
            for name in ("a complete run", "a failure report"):
                with self.subTest(kind, scripts=name):
                    self.check_rest(lambda data: feed_packets(data, kind, joined=1),
                                    self.SCRIPTS[name], rest, reader)

    def test_a_small_stack_is_enough(self):
        if SANITIZED:
            self.skipTest("a sanitizer runtime needs a stack of its own")
        if not e2e.is_static(e2e.BINARY):
            self.skipTest("the dynamic loader needs more stack than the limit leaves")
        feeds = {"regular file": feed_file, "pipe": feed_pipe, "stream socket": feed_socket}
        for feed_name, feed in feeds.items():
            for name in ("two complete runs", "a failure report"):
                with self.subTest(feed_name, scripts=name):
                    self.check_rest(feed, self.SCRIPTS[name], REST, wrapper=SMALL_STACK)

    @unittest.skipUnless(STRACE, "needs strace, allowed to trace")
    def test_where_nothing_can_be_looked_into_one_byte_is_read_at_a_time(self):
        # strace makes tee, splice, and recv with MSG_PEEK, fail as a system
        # without them, or a filter that forbids them, would; a limit of
        # three descriptors leaves none for the private pipe. A read of one
        # byte would drop the rest of each packet of a packet-mode pipe.
        def refused(calls):
            wrapper = f"{STRACE} -qq -o /dev/null -e trace={calls} -e inject={calls}:error=ENOSYS"
            if SANITIZED:  # LeakSanitizer cannot work under a tracer.
                wrapper = f'ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=0" {wrapper}'
            return wrapper if STRACE else None
        # The dynamic loader needs descriptors of its own to load libraries.
        no_descriptor_to_spare = ('sh -c \'ulimit -n 3 && exec "$0"\''
                                  if e2e.is_static(e2e.BINARY) else None)
        cases = [
            ("pipe, tee refused", feed_pipe, refused("tee")),
            ("pipe, tee and splice refused", feed_pipe, refused("tee,splice")),
            ("pipe, no descriptor to spare", feed_pipe, no_descriptor_to_spare),
            ("stream socket, MSG_PEEK refused", feed_socket, refused("recvfrom")),
            ("packet-mode pipe, tee refused", lambda data: feed_packets(data, "pipe"),
             refused("tee")),
        ]
        for feed_name, feed, wrapper in cases:
            if wrapper is None:
                continue
            for name in ("two complete runs", "a failure report"):
                with self.subTest(feed_name, scripts=name):
                    self.check_rest(feed, self.SCRIPTS[name], REST, wrapper=wrapper)

    def test_the_next_reader_at_a_terminal_gets_the_lines_typed_ahead(self):
        # The terminal in line mode hands over one line per read; out of it,
        # it would hand over all that was typed, and one byte is read at a
        # time.
        for line_mode in (True, False):
            for name in ("a complete run", "two complete runs", "a failure report"):
                with self.subTest(name, line_mode=line_mode):
                    master, slave = pty.openpty()
                    set_terminal_modes(slave, "" if line_mode else "-icanon")
                    scripts = self.SCRIPTS[name]
                    echo = Drain(master)
                    # Byte 4 at the start of a line is the end for cat, in
                    # line mode; out of it, nothing ends the input.
                    os.write(master, b"".join(scripts) + TERMINAL_REST + b"\x04" * line_mode)
                    reader = "cat" if line_mode else f"head -c {len(TERMINAL_REST)}"
                    self.check_rest(lambda _: slave, scripts, TERMINAL_REST, reader)
                    echo.join(0)


class Signals(unittest.TestCase):
    def test_signals_that_are_ignored_or_stop_the_program_change_nothing(self):
        # With no handler installed, SIGWINCH, SIGCHLD and SIGURG are
        # discarded, and the kernel restarts a read that a stop interrupted.
        stdin = script("2", ALL_DESCRIPTIONS)
        expected = reference(stdin)
        process, drain = spawn()
        wait_until_waiting(process.pid)
        for _ in range(3):
            for number in (signal.SIGWINCH, signal.SIGCHLD, signal.SIGURG):
                os.kill(process.pid, number)
            os.kill(process.pid, signal.SIGSTOP)
            time.sleep(0.05)
            os.kill(process.pid, signal.SIGCONT)
        self.assertEqual(finish(process, drain, stdin), (0, b"", expected))

    @unittest.skipUnless(STRACE, "needs strace, allowed to trace")
    def test_calls_that_fail_with_eintr_are_retried(self):
        # strace makes every other call on standard input and output fail
        # with EINTR without running it, as an interrupting signal with a
        # handler would. The input is fed slowly, then all at once; the
        # output goes to a small, slowly read pipe, blocking or not.
        stdin = script("1", ALL_DESCRIPTIONS)
        expected = reference(stdin)
        for nonblocking in (False, True):
            with self.subTest(nonblocking=nonblocking):
                input_read, input_write = os.pipe()
                if nonblocking:
                    set_nonblocking(input_read)
                process, drain = spawn(
                    lambda *descriptors: traced(
                        "read,write,poll,tee,splice:error=EINTR:when=1+2", descriptors),
                    stdin=input_read, pipe_size=SMALL_PIPE, nonblocking=nonblocking, piece=256,
                    pause=0.001)
                os.close(input_read)
                # The program waits for a few answers...
                for start in range(0, 40, 4):
                    os.write(input_write, stdin[start:start + 4])
                    time.sleep(0.005)
                # ...and then writes the rest of the run, which fills the
                # pipe many times over.
                os.write(input_write, stdin[40:])
                os.close(input_write)
                self.assertEqual(finish(process, drain), (0, b"", expected))


    def test_sigpipe_ends_the_run_unless_it_is_ignored(self):
        stdin = script("1", ALL_DESCRIPTIONS)
        for restore_signals, returncode in ((True, -signal.SIGPIPE), (False, 0)):
            with self.subTest(default_action=restore_signals):
                read_end, write_end = os.pipe()
                os.close(read_end)
                # Python itself ignores SIGPIPE; without restore_signals the
                # program inherits that, its writes fail and are dropped.
                result = subprocess.run([e2e.BINARY], input=stdin, stdout=write_end,
                                        stderr=subprocess.PIPE, timeout=60,
                                        restore_signals=restore_signals)
                os.close(write_end)
                self.assertEqual((result.returncode, result.stderr), (returncode, b""))


class ReadsThatEndOrFail(unittest.TestCase):
    """However a read of standard input ends or fails, the run ends with the
    report; none of these may make the program spin or wait for ever (the
    run's timeout)."""

    def test_each_ends_with_the_report(self):
        def pipe_with(data, nonblocking=False):
            read_end, write_end = os.pipe()
            if nonblocking:
                set_nonblocking(read_end)
            os.write(write_end, data)
            return read_end, write_end

        def filled_pipe(data):
            read_end, write_end = pipe_with(data)
            os.close(write_end)
            return read_end, None

        def file_with(data):
            # A named file, which strace can be told to watch; it must keep
            # its name until the run is over.
            handle = tempfile.NamedTemporaryFile(dir=os.path.dirname(e2e.BINARY))
            self.addCleanup(handle.close)
            handle.write(data)
            handle.flush()
            return os.open(handle.name, os.O_RDONLY), None

        def ends_early(data, nonblocking=True):
            # The program has read the first answer and waits on an empty
            # pipe when the second arrives and the writer goes.
            read_end, write_end = pipe_with(data, nonblocking)

            def then(process):
                wait_until_waiting(process.pid)
                os.write(write_end, b"2\n")
                os.close(write_end)
            return read_end, then

        def slow_socket(data):
            ours, theirs = socket.socketpair(socket.AF_UNIX, socket.SOCK_STREAM)
            theirs.setblocking(False)

            def then(_):
                for byte in data:
                    ours.send(bytes([byte]))
                    time.sleep(0.01)
                ours.shutdown(socket.SHUT_WR)
                ours.close()
            return theirs.detach(), then

        def left_open(data):
            # The writer stays until the program has ended, or 5 s have gone.
            read_end, write_end = pipe_with(data)

            def then(process):
                try:
                    process.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    pass
                os.close(write_end)
            return read_end, then

        cases = [
            # Every other call fails with EINTR, the one before the end too:
            # both answers are read, and the third read finds the end.
            ("interrupted reads of a pipe", filled_pipe, b"1\n2\n",
             "read,tee,splice:error=EINTR:when=1+2", b"1114", b"0002: 0003;"),
            # The first read of a file is interrupted; the one at its end
            # returns 0 with errno still EINTR.
            ("an interrupted read of a file", file_with, b"1\n2\n",
             "read:error=EINTR:when=1", b"1114", b"0002: 0003;"),
            # A nonblocking input with nothing in it, and poll failing for
            # good: the input can no longer be read, which counts as its end.
            ("a failing poll", lambda data: pipe_with(data, nonblocking=True)[:1] + (None,),
             b"", "poll:error=ENOMEM", b"1103", b"0002: 0001;"),
            ("a nonblocking pipe that ends early", ends_early, b"1\n", None, b"1114",
             b"0002: 0003;"),
            ("a nonblocking pipe that ends early, tee refused", ends_early, b"1\n",
             "tee:error=ENOSYS", b"1114", b"0002: 0003;"),
            ("a nonblocking pipe that ends early, tee and splice refused", ends_early, b"1\n",
             "tee,splice:error=ENOSYS", b"1114", b"0002: 0003;"),
            ("a nonblocking stream socket written slowly and shut", slow_socket, b"1\n2\n",
             None, b"1114", b"0002: 0003;"),
            # The bytes looked at cannot be consumed: were they looked at
            # again, the first answer would be read twice.
            ("a pipe whose consuming splice fails", left_open, b"1\n", "splice:error=EIO:when=1",
             b"1114", b"0002: 0002;"),
            ("a pipe whose consuming read fails", left_open, b"1\n",
             ["splice:error=ENOSYS", "read:error=EIO:when=1"], b"1114", b"0002: 0002;"),
        ]
        for name, feed, data, inject, code, position in cases:
            if inject and not STRACE:
                continue
            with self.subTest(name):
                descriptor, then = feed(data)
                command = (lambda inject: lambda *descriptors: traced(inject, descriptors[:1]))(
                    inject) if inject else None
                try:
                    process, drain = spawn(command, stdin=descriptor)
                    if then:
                        then(process)
                finally:
                    os.close(descriptor)
                returncode, stderr, output = finish(process, drain)
                self.assertEqual((returncode, stderr), (0, b""))
                self.assertIn(report_tail(int(code)) + position, output)



ITEM = re.compile(rb"^ *1\. ", re.M)


class Terminal(unittest.TestCase):
    """The program at a pseudo-terminal that is its controlling terminal, in
    the terminal's ordinary line mode."""

    def test_ctrl_d_ends_the_input_at_the_start_of_a_line_and_hands_over_a_line_elsewhere(self):
        # Each group is typed once the items shown number as given; then the
        # run ends with the report given.
        cases = [
            ("at the start of the input", [(1, b"\x04")], 1103, b"0002"),
            ("at the start of a reply", [(1, script("2", "")), (50, b"\x04")], 1103, b"0005"),
            # Right after an answer, the next item finds no number.
            ("after an answer", [(1, b"1\n"), (2, b"\x04")], 1114, b"0002"),
            # The line goes on after Ctrl-D: "2" and " 1" answer two items. A
            # second Ctrl-D right after the first ends the input: the line
            # "1" is the last, and the next item finds no number.
            ("in the middle of a line", [(1, b"2\x04"), (1, b" 1\n"), (3, b"1\x04\x04")], 1114,
             b"0002"),
        ]
        for name, groups, code, phase in cases:
            with self.subTest(name), TerminalSession() as terminal:
                for items, typed in groups:
                    terminal.read_until(ITEM, items)
                    terminal.read_until_quiet(0.3)
                    self.assertEqual(len(ITEM.findall(terminal.screen())), items)
                    terminal.write(typed)
                self.assertEqual(terminal.finish(), (0, b""))
                self.assertIn(report_tail(code).replace(b"\r", b"") + phase + b":",
                              terminal.screen())

    def test_ctrl_c_ends_the_program_at_once(self):
        with TerminalSession() as terminal:
            terminal.read_until(ITEM, 1)
            terminal.write(b"\x03")
            self.assertEqual(terminal.finish(), (-signal.SIGINT, b""))
            self.assertNotIn(b"Error", terminal.screen())


class TypedLineEnds(unittest.TestCase):
    """However a typed line ends, it stands on its own line and what follows
    starts on the next: the screen is the one that Enter gives."""

    def session(self, prefix, line, modes="", output=None):
        """Starts the program at a fresh terminal in `modes` (as stty takes
        them), with its output to `output` if given, types `prefix` and
        waits, types `line`; returns what the screen showed after the
        prefix, bytes as they came, and the exit status if the program has
        ended."""
        with TerminalSession(modes, output) as terminal:
            terminal.settle()
            if prefix:
                terminal.write(prefix)
                terminal.settle()
            shown = len(terminal.data)
            terminal.write(line)
            terminal.settle()
            return bytes(terminal.data[shown:]), terminal.process.poll()

    def test_a_line_ended_by_ctrl_d_shows_as_if_ended_by_enter(self):
        answers = script("2", "")
        cases = [
            # At an item: then the input has ended, and the next item's
            # number read fails after the screen that Enter gives.
            ("an answer", answers[:0], b"1\n", b"1\x04\x04", "prefix"),
            # A reply that asks for a description, then finds the end.
            ("a reply", answers, b"Y\n", b"Y\x04\x04", "prefix"),
            # The last reply: the shell prompt gets a line of its own.
            ("the last reply", answers, b"N\n", b"N\x04\x04", "same"),
            # Ctrl-D in the middle hands over part of a line, which goes on.
            ("part of a line", b"", b"2 1\n", b"2\x04 1\n", "same"),
        ]
        for name, prefix, by_enter, by_ctrl_d, relation in cases:
            with self.subTest(name):
                expected, _ = self.session(prefix, by_enter)
                typed = by_enter.rstrip(b"\n")
                self.assertTrue(expected.startswith(typed + b"\r\n"), expected[:40])
                screen, status = self.session(prefix, by_ctrl_d)
                if relation == "same":
                    self.assertEqual(screen, expected)
                else:
                    self.assertTrue(screen.startswith(expected) and len(screen) > len(expected),
                                    (screen[:80], expected[:80]))
                if name == "the last reply":
                    self.assertEqual(status, 0)
                    self.assertTrue(screen.endswith(b"N\r\n"), screen[-20:])

    def test_without_echo_the_line_end_shows_once(self):
        # Nothing typed shows, Enter included, so the program writes the line
        # feed, and the screen is the echoed one without the text. With
        # echonl the terminal shows the line feed itself.
        # /dev/tty is the same terminal under another name.
        expected, _ = self.session(b"", b"1\n")
        for modes, line, output in (("-echo", b"1\n", None), ("-echo", b"1\x04\x04", None),
                                    ("-echo echonl", b"1\n", None), ("-echo", b"1\n", "/dev/tty")):
            with self.subTest(modes, line=line, output=output):
                screen, _ = self.session(b"", line, modes, output)
                self.assertTrue(screen.startswith(expected[1:]), (screen[:40], expected[:40]))

    def test_output_elsewhere_gets_nothing_for_the_terminal_screen(self):
        # Input typed at a terminal, output to a pipe: the line end the
        # program would write for the screen is not part of the output,
        # which is that of the same lines from a pipe.
        cases = [("-echo", script("1"), script("1")), ("", b"1\x04\x04", b"1")]
        for modes, typed, piped in cases:
            with self.subTest(modes, typed=typed[-8:]):
                master, slave = pty.openpty()
                set_terminal_modes(slave, modes)
                echo = Drain(master)
                os.write(master, typed)
                try:
                    result = subprocess.run([e2e.BINARY], stdin=slave, capture_output=True,
                                            timeout=60)
                finally:
                    os.close(slave)
                echo.join(0)
                self.assertEqual((result.returncode, result.stderr), (0, b""))
                self.assertEqual(result.stdout, reference(piped))
        # Nor does another terminal get it, though the input is the
        # controlling terminal; the other one turns each line feed into a
        # carriage return and a line feed.
        master, slave = pty.openpty()
        shown = Drain(master)
        with TerminalSession("-echo", output=os.ttyname(slave)) as terminal:
            terminal.write(script("1"))
            self.assertEqual(terminal.finish(), (0, b""))
        os.close(slave)
        shown.join(10)
        self.assertEqual(bytes(shown.data), reference(script("1")).replace(b"\n", b"\r\n"))


if __name__ == "__main__":
    e2e.take_arguments()
    unittest.main(verbosity=2)
