# SPDX-License-Identifier: MIT
"""The static zpti under tight address-space and data-size limits: every
process whose exec succeeded either runs to its end or writes only "Not
Enough Memory", and either way exits 0 with nothing on standard error.
Limits are tried in steps of 10 KiB from below where the kernel refuses to
load the program up to where every input runs to its end; strace tells a
refused exec from a started process.

Usage: address_space_test.py ZPTI; with ZPTI_SHOW_LIMITS=1 in the environment
it prints the outcome at each limit."""

import os
import platform
import re
import shlex
import subprocess
import sys
import tempfile
import time
import unittest

import zpti_e2e as e2e
from zpti_e2e import (ALL_DESCRIPTIONS, SANITIZED, STRACE, Drain, command_line, is_static, script,
                      set_nonblocking)

STEP_KIB = 10
# Past the first limit at which every input ran to its end, this many more
# steps must give the same.
STEPS_BEYOND = 5
INPUTS = {"complete script": script("2", ALL_DESCRIPTIONS), "empty input": b""}
# Each outcome may be followed only by itself or one further on.
OUTCOMES = ["exec refused", "Not Enough Memory", "complete run"]
# The C library's start-up takes memory for each directory in the search
# path and for each $ORIGIN in it, and copies GLIBC_TUNABLES. Two-letter
# directories cost the most per byte; these 4356 take more than the rest of
# the start-up, so a check that overlooked them would let it fail.
LETTERS = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_.+"
TWO_LETTERS = [first + second for first in LETTERS for second in LETTERS]
SEARCH_PATH = ":".join(TWO_LETTERS + ["$ORIGIN/" + name for name in TWO_LETTERS[:40]])
VARIABLES = {
    "inherited environment": [],
    "long LD_LIBRARY_PATH": ["LD_LIBRARY_PATH=" + SEARCH_PATH],
    "GLIBC_TUNABLES": ["GLIBC_TUNABLES=" + ":".join(["glibc.malloc.check=0"] * 200)],
}
EXECVE = re.compile(r"^\d+ +execve\(.*\) = (-?\d+)", re.M)


def reason_not_to_run():
    """Why the test does not apply to this build, or None if it does."""
    if not sys.platform.startswith("linux") or platform.machine() != "x86_64":
        return "the entry point that checks the limit is for x86-64 Linux"
    if SANITIZED or not is_static(e2e.BINARY):
        return "only the static executable has that entry point"
    if STRACE is None:
        return "needs strace, allowed to trace"
    return None


def start(option, limit_kib, stdin, variables):
    """Runs the program under `ulimit -<option> limit_kib` with `variables`
    ("NAME=value") added to its environment, traced so that a refused exec
    shows as such; returns None for a refused exec, else (status, standard
    output, standard error)."""
    with tempfile.NamedTemporaryFile() as trace, tempfile.NamedTemporaryFile() as errors:
        # The shell adds the variables only for the program, as they would
        # slow down the loading of the shell; and it keeps the program's
        # standard error apart from strace's.
        shell = (f'ulimit -{option} {limit_kib}; for v; do export "$v"; done; '
                 f'exec "$0" 2>{shlex.quote(errors.name)}')
        command = [STRACE, "--seccomp-bpf", "-f", "-q", "-e", "trace=execve", "-e", "signal=none",
                   "-o", trace.name, "sh", "-c", shell, e2e.BINARY, *variables]
        result = subprocess.run(command, input=stdin, capture_output=True, timeout=60)
        calls = EXECVE.findall(trace.read().decode(errors="replace"))
        stderr = errors.read()
    # The second exec, the shell's of the program, is the one that counts.
    if len(calls) != 2:
        raise AssertionError(f"unexpected trace of {command}: {calls}")
    if calls[1] != "0":
        return None
    return result.returncode, result.stdout, stderr


def describe(outcome, complete):
    if outcome is None:
        return "exec refused"
    if outcome == (0, b"Not Enough Memory", b""):
        return "Not Enough Memory"
    if outcome == (0, complete, b""):
        return "complete run"
    status, stdout, stderr = outcome
    return f"status {status}, output {stdout[:20]!r}...{stdout[-20:]!r}, stderr {stderr[:60]!r}"


class TightLimits(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        reason = reason_not_to_run()
        if reason:
            raise unittest.SkipTest(reason)

    def lowest_start(self, option, variables):
        """The smallest limit, in KiB, at which the kernel loads the program."""
        low, high = 0, 1 << 20
        self.assertIsNotNone(start(option, high, b"", variables))
        while high - low > 1:
            middle = (low + high) // 2
            if start(option, middle, b"", variables) is None:
                low = middle
            else:
                high = middle
        return high

    def outcomes_over_the_range(self, option, variables):
        """Tries the limits from a little below the lowest that loads the
        program up to a little above the lowest at which every input runs to
        its end; returns the table of outcomes, one line per limit."""
        environment = dict(os.environ, **dict(v.split("=", 1) for v in variables))
        complete = {}
        for name, stdin in INPUTS.items():
            result = subprocess.run([e2e.BINARY], input=stdin, capture_output=True,
                                    env=environment, timeout=60)
            self.assertEqual((result.returncode, result.stderr), (0, b""))
            complete[name] = result.stdout
        first = (self.lowest_start(option, variables) // STEP_KIB - 3) * STEP_KIB
        table, seen, complete_since = [], {name: [] for name in INPUTS}, None
        limit = first
        while complete_since is None or limit < complete_since + STEPS_BEYOND * STEP_KIB:
            self.assertLess(limit, first + 64 * 1024, "\n".join(table))
            outcomes = {name: describe(start(option, limit, stdin, variables), complete[name])
                        for name, stdin in INPUTS.items()}
            table.append(f"{limit:6} KiB: " + "; ".join(f"{name}: {outcome}"
                                                      for name, outcome in outcomes.items()))
            for name, outcome in outcomes.items():
                self.assertIn(outcome, OUTCOMES, "\n".join(table))
                seen[name].append(OUTCOMES.index(outcome))
            if complete_since is None and set(outcomes.values()) == {"complete run"}:
                complete_since = limit
            limit += STEP_KIB
        report = "\n".join(table)
        for ranks in seen.values():
            self.assertEqual(ranks, sorted(ranks), report)
            # The range begins below the refused exec and goes through the
            # limits at which the message is the whole output.
            self.assertEqual(ranks[0], 0, report)
            self.assertIn(1, ranks, report)
        return table

    def test_each_started_process_runs_or_reports_not_enough_memory(self):
        for option, limit in (("v", "address space"), ("d", "data size")):
            for name, variables in VARIABLES.items():
                with self.subTest(limit=limit, environment=name):
                    table = self.outcomes_over_the_range(option, variables)
                    if os.environ.get("ZPTI_SHOW_LIMITS"):
                        print(f"\n== {limit}, {name}\n" + "\n".join(table), file=sys.stderr)

    def test_the_message_is_written_as_any_output(self):
        # At the lowest limit that loads the program, the message comes from
        # the entry point, before the C library has started.
        limit = self.lowest_start("v", [])
        command = command_line(limit_kib=limit)
        for stdout in ("closed", "/dev/full"):
            with self.subTest(stdout=stdout):
                if stdout == "closed":
                    result = subprocess.run(["sh", "-c", command[2] + " >&-", e2e.BINARY],
                                            capture_output=True, timeout=60)
                else:
                    with open(stdout, "wb") as sink:
                        result = subprocess.run(command, stdout=sink, stderr=subprocess.PIPE,
                                                timeout=60)
                self.assertEqual((result.returncode, result.stderr), (0, b""))
        with self.subTest(stdout="a full non-blocking pipe"):
            read_end, write_end = os.pipe()
            set_nonblocking(write_end)
            filler = b"x" * 65536
            written = 0
            try:
                while True:
                    written += os.write(write_end, filler)
            except BlockingIOError:
                pass
            process = subprocess.Popen(command, stdout=write_end, stderr=subprocess.PIPE)
            os.close(write_end)
            # Long enough for the program to find the pipe full.
            time.sleep(0.3)
            drain = Drain(read_end)
            _, stderr = process.communicate(timeout=60)
            drain.join(60)
            self.assertEqual((process.returncode, stderr), (0, b""))
            self.assertEqual(bytes(drain.data), b"x" * written + b"Not Enough Memory")


if __name__ == "__main__":
    e2e.take_arguments()
    unittest.main(verbosity=2)
