# SPDX-License-Identifier: MIT
"""Writes COUNT answer files into FOLDER, the same ones on every run: seven
in ten complete runs (random answers, blanks and signs among them, then the
replies), two in ten failing among the items (a word or a number run into
letters where an answer is awaited), one in ten ending before the yes/no
reply. Usage: make_answer_files.py FOLDER COUNT"""

import os
import random
import sys


def answer_file(rng):
    answers = [rng.choice("123") for _ in range(50)]
    kind = rng.random()
    if kind < 0.2:
        cut = rng.randrange(50)
        return ("\n".join(answers[:cut]) + "\n" + rng.choice(["x", "2a", "1.5", "9999999"]) +
                "\n").encode()
    lines = []
    for answer in answers:
        lines.append(rng.choice([answer, answer, answer, "+" + answer, "4 " + answer]))
    text = "\n".join(lines) + "\n"
    if kind >= 0.3:
        text += rng.choice(["N\n", "Y\nN\n", "Y\nY\nY\nY\nY\n"])
    return text.encode()


def main():
    folder, count = sys.argv[1], int(sys.argv[2])
    rng = random.Random(2026)
    os.makedirs(folder, exist_ok=True)
    for index in range(count):
        with open(os.path.join(folder, f"respondent-{index:06}.txt"), "wb") as file:
            file.write(answer_file(rng))


if __name__ == "__main__":
    main()
