"""End-to-end checks of the built zpti: exit status, standard error, the
memory check and the screen at a terminal."""

import os
import pty
import select
import subprocess
import sys
import time
import unittest

BINARY = os.environ.get("ZPTI_BINARY", "")
# Sanitizer runtimes reserve far more address space than any limit we set.
SANITIZED = os.environ.get("ZPTI_SANITIZED") == "1"


def script(answer, replies="N\n"):
    return (answer + "\n") * 50 + replies


def run(stdin_bytes, args=(), limit_kib=None):
    command = [BINARY, *args]
    if limit_kib is not None:
        command = ["sh", "-c", f'ulimit -v {limit_kib}; exec "$0"', BINARY]
    return subprocess.run(command, input=stdin_bytes, capture_output=True, timeout=60)


class ExitAndStreams(unittest.TestCase):
    def test_every_ending_exits_0_with_nothing_on_standard_error(self):
        for stdin in [script("1").encode(), b"", b"x\n", script("2", "Y\nY\nY\nY\nY\n").encode(),
                      script("3", "").encode(), bytes(range(256)) * 8]:
            with self.subTest(stdin=stdin[:20]):
                result = run(stdin)
                self.assertEqual(result.returncode, 0)
                self.assertEqual(result.stderr, b"")
                self.assertTrue(result.stdout.startswith(b" " * 24 + b"Zelvo-Pradun Type Indicator\r\n"))

    def test_arguments_are_ignored(self):
        plain = run(script("2").encode())
        with_args = run(script("2").encode(), args=("--help", "-v", "file.txt"))
        self.assertEqual(plain.stdout, with_args.stdout)

    def test_report_follows_the_output_in_the_same_stream(self):
        result = run(b"1\n2\nx\n")
        self.assertTrue(result.stdout.endswith(
            b"\r\n? Error: Data format error in file USER\r\n  Error Code 1114\r\n"
            b"PC = 0002: 0003; SS = 0003, FP = 0001, SP = 0001\r\n"))


@unittest.skipIf(SANITIZED, "address-space limits do not apply to sanitized builds")
class NotEnoughMemory(unittest.TestCase):
    def loads(self, limit):
        result = run(b"", limit_kib=limit)
        return b"error while loading" not in result.stderr and result.returncode == 0 \
            and result.stdout != b""

    def test_too_little_memory_writes_the_message_alone(self):
        # The smallest limit at which the process can start at all...
        low, high = 256, 1 << 20
        self.assertTrue(self.loads(high))
        while high - low > 4:
            middle = (low + high) // 2
            if self.loads(middle):
                high = middle
            else:
                low = middle
        # ...is too small for the run's own storage; a little more is enough,
        # and then the failure path still delivers its report.
        outputs = []
        for limit in range(high, high + 4096, 16):
            result = run(b"", limit_kib=limit)
            self.assertEqual(result.returncode, 0)
            self.assertEqual(result.stderr, b"")
            outputs.append(result.stdout)
            if result.stdout != b"Not Enough Memory":
                break
        self.assertEqual(outputs[0], b"Not Enough Memory")
        self.assertTrue(outputs[-1].endswith(
            b"? Error: Operation error in file USER\r\n  Error Code 1103\r\n"
            b"PC = 0002: 0001; SS = 0000, FP = 0000, SP = 0000\r\n"), outputs[-1][-120:])


class Terminal(unittest.TestCase):
    def read_until(self, master, marker, seconds=10):
        data = b""
        deadline = time.time() + seconds
        while marker not in data and time.time() < deadline:
            ready, _, _ = select.select([master], [], [], 0.2)
            if ready:
                try:
                    chunk = os.read(master, 4096)
                except OSError:
                    break
                if not chunk:
                    break
                data += chunk
        return data

    def test_an_answer_shows_once_followed_by_one_empty_line(self):
        master, slave = pty.openpty()
        process = subprocess.Popen([BINARY], stdin=slave, stdout=slave, stderr=subprocess.PIPE,
                                   close_fds=True)
        os.close(slave)
        try:
            first = self.read_until(master, b"\n   2. ")
            first += self.read_until(master, b"\n")
            self.assertIn(b"Zelvo-Pradun Type Indicator", first)
            os.write(master, b"1\n")
            after = self.read_until(master, b"\n    2. ")
            # The terminal echoes the answer and ends its line; the program
            # adds the one empty line. Carriage returns only move the cursor.
            screen = after.replace(b"\r", b"")
            self.assertTrue(screen.startswith(b"1\n\n"), screen[:60])
            self.assertNotEqual(screen[3:4], b"\n", screen[:60])
            # Ctrl-D at the start of a line ends the input.
            os.write(master, b"\x04")
            report = self.read_until(master, b"SP = ")
            self.assertIn(b"? Error: Data format error in file USER", report)
            self.assertEqual(process.wait(timeout=10), 0)
            self.assertEqual(process.stderr.read(), b"")
        finally:
            process.kill()
            process.wait()
            process.stderr.close()
            os.close(master)


if __name__ == "__main__":
    if len(sys.argv) > 1:
        BINARY = sys.argv.pop(1)
    unittest.main(verbosity=2)
