# SPDX-License-Identifier: MIT
"""End-to-end checks of the built zpti: exit status, standard error, the
memory check and the screen at a terminal."""

import unittest

import zpti_e2e as e2e
from zpti_e2e import ALL_DESCRIPTIONS, SANITIZED, TerminalSession, run, script


class ExitAndStreams(unittest.TestCase):
    def test_every_ending_exits_0_with_nothing_on_standard_error(self):
        for stdin in [script("1"), b"", b"x\n", script("2", ALL_DESCRIPTIONS), script("3", ""),
                      bytes(range(256)) * 8]:
            with self.subTest(stdin=stdin[:20]):
                result = run(stdin)
                self.assertEqual(result.returncode, 0)
                self.assertEqual(result.stderr, b"")
                self.assertTrue(result.stdout.startswith(b" " * 24 + b"Zelvo-Pradun Type Indicator\r\n"))

    def test_arguments_are_ignored(self):
        plain = run(script("2"))
        with_args = run(script("2"), args=("--help", "-v", "file.txt"))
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
    def test_an_answer_shows_once_followed_by_one_empty_line(self):
        with TerminalSession() as terminal:
            terminal.read_until(rb"\n   2\. .*\n")
            self.assertIn(b"Zelvo-Pradun Type Indicator", terminal.screen())
            answered = len(terminal.data)
            terminal.write(b"1\n")
            terminal.read_until(rb"\n    2\. ", start=answered)
            # The terminal echoes the answer and ends its line; the program
            # adds the one empty line. Carriage returns only move the cursor.
            screen = terminal.screen(answered)
            self.assertTrue(screen.startswith(b"1\n\n"), screen[:60])
            self.assertNotEqual(screen[3:4], b"\n", screen[:60])


if __name__ == "__main__":
    e2e.take_arguments()
    unittest.main(verbosity=2)
