# SPDX-License-Identifier: MIT
"""End-to-end tests of zpti-score against zpti itself: for every seed of the
corpus of inputs and for random answer sets, each row says what zpti prints for
the same bytes; then the table formats, the file walk, unreadable files,
standard input, --output and the command line.

Usage: score_test.py ZPTI_SCORE ZPTI CORPUS_FOLDER MANUAL_PAGE MAN_OR_EMPTY"""

import csv
import io
import json
import os
import random
import re
import signal
import subprocess
import sys
import tempfile
import time
import unittest

SCORER = ZPTI = CORPUS = MANUAL = MAN = ""
POLES = "EISNTFJP"
COLUMNS = (["file", "outcome", "code", "items", "type"] + list(POLES) +
           [f"a{number}" for number in range(1, 51)])


def score(*args, stdin=b"", cwd=None, user=None):
    """Runs zpti-score with `args`; returns (status, stdout bytes, stderr text)."""
    command = [SCORER, *args]
    if user is not None:
        command = ["setpriv", f"--reuid={user}", f"--regid={user}", "--clear-groups", *command]
    result = subprocess.run(command, input=stdin, capture_output=True, cwd=cwd, timeout=300)
    errors = result.stderr.decode("utf-8", "replace")
    if user is not None:
        # A coverage build run as another user cannot write its counts, and
        # says so on standard error; that is the build's, not the program's.
        errors = "".join(line for line in errors.splitlines(True)
                         if not line.startswith("profiling:"))
    return result.returncode, result.stdout, errors


def csv_rows(output):
    """The rows of a CSV table, as dictionaries, after checking its header and line ends."""
    text = output.decode("utf-8", "surrogateescape")
    reader = csv.reader(io.StringIO(text, newline=""), strict=True)
    header = next(reader)
    assert header == COLUMNS, header
    return [dict(zip(header, row)) for row in reader]


def zpti_result(stdin_bytes):
    """What zpti shows for `stdin_bytes`, as the row would say it."""
    output = subprocess.run([ZPTI], input=stdin_bytes, capture_output=True,
                            timeout=60).stdout.decode("ascii")
    lines = output.split("\r\n")
    table = next((index for index, line in enumerate(lines)
                  if line.startswith("Extraversion ")), None)
    failure = re.search(r"\r\n\? Error: [^\r]*\r\n  Error Code (\d+)\r\nPC = ([0-9A-F]{4}):",
                        output)
    shown = lines[:table] if table is not None else lines
    items = sum(1 for line in shown if re.match(r"^ *1\. ", line))
    result = {"outcome": "failed" if failure else "complete",
              "code": failure.group(1) if failure else ""}
    if failure and int(failure.group(2), 16) == 2:
        items -= 1
    result["items"] = str(items)
    result.update({pole: "" for pole in POLES}, type="")
    if table is not None:
        for offset, (left, right) in enumerate(("EI", "SN", "TF", "JP")):
            numbers = lines[table + offset].split()
            digits = [word for word in numbers if word.isdigit()]
            result[left], result[right] = digits[0], digits[-1]
        type_line = next(line for line in lines[table:]
                         if re.fullmatch(r"[EI] [SN] [TF] [JP]", line))
        result["type"] = type_line.replace(" ", "")
    return result


def random_session(rng):
    """Bytes of a random answer session, and the answers it gives the items."""
    answers = [rng.choice("123") for _ in range(50)]
    pieces = []
    for answer in answers:
        for _ in range(rng.choice([0, 0, 0, 1, 2])):
            pieces.append(rng.choice(["0", "4", "-1", "99", "+0"]))
        pieces.append(rng.choice([answer, "+" + answer, "10#" + answer, "0" + answer]))
    text = ""
    # Where the input may be cut without changing an answer: after a blank.
    cuts = [0]
    for piece in pieces:
        text += piece + rng.choice(["\n", "\n", " ", "\r\n", "\t", "\n\n"])
        cuts.append(len(text))
    replies = ["Y\n", "N\n", "y\n", "x\n", "YY\n"]
    text += "".join(rng.choice(replies) for _ in range(rng.randint(0, 6)))
    data = text.encode()
    if rng.random() < 0.3:
        data = data[:rng.choice(cuts)]
    return data, answers


def random_bytes(rng):
    alphabet = b"0123456789 \n\r\t+-#xYNa\x1a."
    if rng.random() < 0.3:
        return bytes(rng.randrange(256) for _ in range(rng.randint(0, 300)))
    return bytes(rng.choice(alphabet) for _ in range(rng.randint(0, 300)))


class SameResultAsZpti(unittest.TestCase):
    def check_folder(self, sets):
        """Scores {name: bytes} as one folder and compares each row with zpti."""
        with tempfile.TemporaryDirectory() as folder:
            for name, data in sets.items():
                with open(os.path.join(folder, name), "wb") as file:
                    file.write(data)
            status, output, errors = score(folder)
            self.assertEqual((status, errors), (0, ""))
            rows = csv_rows(output)
            status, jsonl, _ = score("--format=jsonl", folder)
            objects = [json.loads(line) for line in jsonl.decode().splitlines()]
        self.assertEqual([row["file"] for row in rows],
                         [os.path.join(folder, name) for name in sorted(sets)])
        for row, name, record in zip(rows, sorted(sets), objects):
            with self.subTest(name):
                expected = zpti_result(sets[name])
                self.assertEqual({key: row[key] for key in expected}, expected)
                self.assertEqual([str(v) if v is not None else "" for v in record.values()],
                                 list(row.values()))
                self.assertEqual(list(record), COLUMNS)
        return {name: row for name, row in zip(sorted(sets), rows)}

    def test_every_seed_of_the_corpus(self):
        sets = {}
        for name in sorted(os.listdir(CORPUS)):
            if not name.endswith(".in"):
                continue
            with open(os.path.join(CORPUS, name), "rb") as file:
                sets[name] = file.read()
        self.assertTrue(sets)
        self.check_folder(sets)

    def test_random_sessions_and_random_bytes(self):
        seed = int(os.environ.get("ZPTI_SCORE_SEED", time.time_ns() % 100000))
        print(f"seed {seed}", file=sys.stderr)
        rng = random.Random(seed)
        sessions = {f"session-{index:03}": random_session(rng) for index in range(60)}
        noise = {f"noise-{index:03}": random_bytes(rng) for index in range(60)}
        rows = self.check_folder({**{name: data for name, (data, _) in sessions.items()}, **noise})
        for name, (_, answers) in sessions.items():
            row = rows[name]
            items = int(row["items"])
            self.assertEqual([row[f"a{n}"] for n in range(1, 51)],
                             answers[:items] + [""] * (50 - items), name)


def write(path, data=b"1\n"):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as file:
        file.write(data)


COMPLETE = b"1\n" * 50 + b"N\n"


class Paths(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp()
        os.chmod(self.folder, 0o755)

    def tearDown(self):
        subprocess.run(["chmod", "-R", "u+rwx", self.folder])
        subprocess.run(["rm", "-rf", self.folder])

    def path(self, *names):
        return os.path.join(self.folder, *names)

    def test_folders_are_walked_in_name_order_and_names_round_trip(self):
        odd = 'comma, "quote"\nand a line feed.txt'
        for name in ["b/2", "b/1", "a", odd, "c/d/e", "c/d/.hidden"]:
            write(self.path("answers", name), COMPLETE)
        os.makedirs(self.path("answers", "empty"))
        os.makedirs(self.path("nothing"))
        status, output, errors = score("answers", "nothing", cwd=self.folder)
        self.assertEqual((status, errors), (0, ""))
        self.assertEqual([row["file"] for row in csv_rows(output)],
                         ["answers/a", "answers/b/1", "answers/b/2", "answers/c/d/.hidden",
                          "answers/c/d/e", "answers/" + odd])
        self.assertIn(b'"answers/comma, ""quote""\nand a line feed.txt"', output)
        status, output, _ = score("-f", "jsonl", self.path("answers", odd))
        self.assertEqual(json.loads(output)["file"], self.path("answers", odd))
        # The name as given, and the file it names, can be scored again.
        status, output, _ = score(csv_rows(score("answers", cwd=self.folder)[1])[-1]["file"],
                                  cwd=self.folder)
        self.assertEqual(csv_rows(output)[0]["outcome"], "complete")

    def test_an_empty_folder_gives_the_header_alone(self):
        os.makedirs(self.path("empty"))
        self.assertEqual(score(self.path("empty")), (0, ",".join(COLUMNS).encode() + b"\r\n", ""))
        self.assertEqual(score("-f", "jsonl", self.path("empty")), (0, b"", ""))

    def test_unreadable_files_are_rows_and_messages_and_the_rest_is_scored(self):
        write(self.path("good.txt"), COMPLETE)
        write(self.path("locked", "inside.txt"), COMPLETE)
        write(self.path("secret.txt"), COMPLETE)
        os.chmod(self.path("locked"), 0)
        os.chmod(self.path("secret.txt"), 0)
        os.chmod(self.folder, 0o755)
        # Root reads everything: the permission cases run as nobody then.
        user = 65534 if os.geteuid() == 0 else None
        status, output, errors = score("missing.txt", "good.txt", "good.txt/", "secret.txt",
                                       "locked", cwd=self.folder, user=user)
        self.assertEqual(status, 1)
        rows = csv_rows(output)
        self.assertEqual([(row["file"], row["outcome"]) for row in rows],
                         [("missing.txt", "unreadable"), ("good.txt", "complete"),
                          ("good.txt/", "unreadable"), ("secret.txt", "unreadable"),
                          ("locked", "unreadable")])
        self.assertEqual(set(rows[0].values()) - {"missing.txt", "unreadable"}, {""})
        self.assertEqual(errors.splitlines(),
                         ["zpti-score: missing.txt: No such file or directory",
                          "zpti-score: good.txt/: Not a directory",
                          "zpti-score: secret.txt: Permission denied",
                          "zpti-score: locked: Permission denied"])

    def test_standard_input_as_dash_and_without_paths(self):
        write(self.path("a.txt"), b"x\n")
        for args in (["-"], []):
            status, output, errors = score(*args, stdin=COMPLETE)
            self.assertEqual((status, errors), (0, ""))
            row = csv_rows(output)[0]
            self.assertEqual((row["file"], row["outcome"], row["items"]), ("-", "complete", "50"))
        status, output, _ = score(self.path("a.txt"), "-", stdin=b"1\n2\n")
        rows = csv_rows(output)
        self.assertEqual([(row["outcome"], row["code"], row["items"]) for row in rows],
                         [("failed", "1114", "0"), ("failed", "1114", "2")])

    def test_a_gigabyte_line_is_read_in_constant_memory(self):
        def peak_kib(generator):
            producer = subprocess.Popen([sys.executable, "-c", generator], stdout=subprocess.PIPE)
            scorer = subprocess.Popen([SCORER, "-"], stdin=producer.stdout, stdout=subprocess.PIPE)
            producer.stdout.close()
            output = scorer.stdout.read()
            scorer.stdout.close()
            _, status, usage = os.wait4(scorer.pid, 0)
            scorer.returncode = os.waitstatus_to_exitcode(status)
            producer.wait()
            self.assertEqual(status, 0)
            return csv_rows(output)[0], usage.ru_maxrss

        rest = 'out.write(b"1\\n" * 49 + b"N\\n")'
        short_row, short_peak = peak_kib("import sys\nout = sys.stdout.buffer\n"
                                         'out.write(b"1\\n")\n' + rest)
        huge_row, huge_peak = peak_kib("import sys\nout = sys.stdout.buffer\nout.write(b\"1\")\n"
                                       'block = b" " * (1 << 20)\n'
                                       "for _ in range(1024): out.write(block)\n"
                                       'out.write(b"\\n")\n' + rest)
        self.assertEqual(huge_row, short_row)
        self.assertEqual(short_row["outcome"], "complete")
        self.assertLess(huge_peak, short_peak + 4096)


class Output(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp()
        write(os.path.join(self.folder, "answers", "one.txt"), COMPLETE)
        write(os.path.join(self.folder, "answers", "two.txt"), b"1\n2\n")

    def tearDown(self):
        subprocess.run(["chmod", "-R", "u+rwx", self.folder])
        subprocess.run(["rm", "-rf", self.folder])

    def test_output_file_holds_what_standard_output_would(self):
        for args in ([], ["--format=jsonl"], ["--summary"]):
            _, expected, _ = score(*args, "answers", cwd=self.folder)
            status, output, errors = score(*args, "-o", "table", "answers", cwd=self.folder)
            self.assertEqual((status, output, errors), (0, b"", ""))
            with open(os.path.join(self.folder, "table"), "rb") as file:
                self.assertEqual(file.read(), expected)
            self.assertEqual(sorted(os.listdir(self.folder)), ["answers", "table"])

    def test_output_into_the_folder_scored_is_not_scored_itself(self):
        status, _, errors = score("-o", "answers/table.csv", "answers", cwd=self.folder)
        self.assertEqual((status, errors), (0, ""))
        with open(os.path.join(self.folder, "answers", "table.csv"), "rb") as file:
            self.assertEqual([row["file"] for row in csv_rows(file.read())],
                             ["answers/one.txt", "answers/two.txt"])

    def test_output_to_a_folder_that_cannot_be_written(self):
        os.makedirs(os.path.join(self.folder, "closed"))
        os.chmod(os.path.join(self.folder, "closed"), 0o555)
        user = 65534 if os.geteuid() == 0 else None
        os.chmod(self.folder, 0o755)
        # Root writes everywhere: the permission case runs as nobody then.
        cases = [("closed/table.csv", "Permission denied", user),
                 ("missing/table.csv", "No such file or directory", None),
                 ("answers", "Is a directory", None)]
        for target, reason, as_user in cases:
            with self.subTest(target):
                status, output, errors = score("-o", target, "answers", cwd=self.folder,
                                               user=as_user)
                self.assertEqual((status, output), (1, b""))
                self.assertRegex(errors,
                                 f"^zpti-score: cannot .*{re.escape(target)}.*: {reason}\n$")
        self.assertEqual(os.listdir(os.path.join(self.folder, "closed")), [])
        self.assertEqual(sorted(os.listdir(os.path.join(self.folder, "answers"))),
                         ["one.txt", "two.txt"])

    def test_an_interrupted_run_leaves_the_old_file_and_no_part_of_a_new_one(self):
        target = os.path.join(self.folder, "table.csv")
        write(target, b"old\n")
        scorer = subprocess.Popen([SCORER, "-o", target, "answers", "-"], cwd=self.folder,
                                  stdin=subprocess.PIPE, stderr=subprocess.PIPE)
        # It waits for standard input, after the two files.
        deadline = time.time() + 30
        while len(os.listdir(self.folder)) < 3 and time.time() < deadline:
            time.sleep(0.05)
        time.sleep(0.2)
        scorer.send_signal(signal.SIGINT)
        self.assertEqual(scorer.wait(timeout=30), -signal.SIGINT)
        scorer.stdin.close()
        scorer.stderr.close()
        with open(target, "rb") as file:
            self.assertEqual(file.read(), b"old\n")
        self.assertEqual(sorted(os.listdir(self.folder)), ["answers", "table.csv"])


class CommandLine(unittest.TestCase):
    def test_wrong_options_name_the_option(self):
        for args, message in ((["--colour"], "unknown option '--colour'"),
                              (["-x"], "unknown option '-x'"),
                              (["--format=xls"], "option '--format' takes csv or jsonl, not 'xls'"),
                              (["-o"], "option '-o' needs a value")):
            with self.subTest(args):
                self.assertEqual(score(*args), (2, b"", f"zpti-score: {message}\n"
                                                "Try 'zpti-score --help' for more information.\n"))

    def test_help_and_version(self):
        status, output, errors = score("--help")
        self.assertEqual((status, errors), (0, ""))
        self.assertTrue(output.startswith(b"Usage: zpti-score [OPTION]... [PATH]...\n"))
        self.assertEqual(score("-h"), (status, output, errors))
        status, output, errors = score("--version")
        self.assertEqual((status, errors), (0, ""))
        self.assertRegex(output.decode(), r"^zpti-score \d+\.\d+\.\d+\n$")

    def test_summary_agrees_with_the_rows(self):
        with tempfile.TemporaryDirectory() as folder:
            rng = random.Random(7)
            for index in range(40):
                write(os.path.join(folder, f"{index:02}"), random_session(rng)[0])
            write(os.path.join(folder, "zz-broken"), b"x")
            rows = csv_rows(score(folder)[1])
            status, output, _ = score("--summary", folder)
        self.assertEqual(status, 0)
        lines = list(csv.DictReader(io.StringIO(output.decode(), newline="")))
        self.assertEqual([line["section"] for line in lines],
                         ["outcome"] * 3 + ["type"] * 16 + ["pole"] * 8)
        by_name = {(line["section"], line["name"]): line for line in lines}
        for outcome in ("complete", "failed", "unreadable"):
            self.assertEqual(int(by_name["outcome", outcome]["count"]),
                             sum(row["outcome"] == outcome for row in rows))
        typed = [row for row in rows if row["type"]]
        self.assertGreater(len(typed), 0)
        for name, line in by_name.items():
            if name[0] == "type":
                self.assertEqual(int(line["count"]), sum(row["type"] == name[1] for row in rows))
        for pole in POLES:
            totals = [int(row[pole]) for row in typed]
            line = by_name["pole", pole]
            self.assertEqual(int(line["count"]), len(totals))
            self.assertEqual(line["mean"], f"{sum(totals) / len(totals) + 1e-9:.2f}")
            self.assertEqual((int(line["min"]), int(line["max"])), (min(totals), max(totals)))


class ManualPage(unittest.TestCase):
    def setUp(self):
        if not MAN:
            self.skipTest("man (man-db) is not installed")
        self.environment = dict(os.environ, LC_ALL="C.UTF-8", MANWIDTH="80")

    def test_it_renders_without_warnings(self):
        result = subprocess.run([MAN, "--warnings", "-l", MANUAL], env=self.environment,
                                capture_output=True, text=True)
        self.assertEqual((result.returncode, result.stderr), (0, ""))

    def test_the_examples_work_when_pasted(self):
        page = subprocess.run([MAN, "-l", MANUAL], env=self.environment, capture_output=True,
                              text=True, check=True).stdout
        section = re.search(r"^EXAMPLES\n(.*?)^\S", page, re.M | re.S).group(1)
        examples = [line.strip() for line in section.splitlines() if line.startswith(" " * 11)]
        self.assertEqual(len(examples), 4)
        with tempfile.TemporaryDirectory() as folder:
            os.mkdir(os.path.join(folder, "bin"))
            for program in (SCORER, ZPTI):
                os.symlink(program, os.path.join(folder, "bin", os.path.basename(program)))
            write(os.path.join(folder, "answers", "ada.txt"), COMPLETE)
            write(os.path.join(folder, "answers", "more", "bob.txt"), b"2\n" * 50)
            path = os.path.join(folder, "bin") + os.pathsep + os.environ["PATH"]
            for example in examples:
                with self.subTest(example):
                    result = subprocess.run(["sh", "-c", example], cwd=folder, capture_output=True,
                                            env=dict(os.environ, PATH=path), timeout=60)
                    self.assertEqual((result.returncode, result.stderr), (0, b""))
            with open(os.path.join(folder, "results.csv"), "rb") as file:
                rows = csv_rows(file.read())
            self.assertEqual([(row["file"], row["outcome"]) for row in rows],
                             [("answers/ada.txt", "complete"), ("answers/more/bob.txt", "failed")])
            with open(os.path.join(folder, "results.jsonl"), "rb") as file:
                self.assertEqual(len(file.read().splitlines()), 2)
            with open(os.path.join(folder, "summary.csv"), "rb") as file:
                self.assertIn(b"outcome,complete,1,,,\r\n", file.read())
        self.assertEqual(csv_rows(result.stdout)[0]["outcome"], "complete")


if __name__ == "__main__":
    SCORER, ZPTI, CORPUS, MANUAL = (os.path.realpath(argument) for argument in sys.argv[1:5])
    MAN = sys.argv[5]
    del sys.argv[1:6]
    unittest.main(verbosity=2)
