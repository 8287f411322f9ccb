#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Measures zpti-score on 100 000 answer files (made by
# make_answer_files.py: complete runs and failures) against a shell loop that
# starts zpti once per file on the same files, and reports the ratio of
# their times; then the peak memory of zpti-score on 1 000, 10 000 and
# 100 000 files. Checks that both give the same types. Run on demand; exits
# non-zero if a target is missed.
#
# Targets: at least 50 times faster than the loop; the same peak memory,
# within 1 MiB, at 10 000 and 100 000 files as at 1 000.
set -euo pipefail
cd "$(dirname "$0")/.."

source .ci/install-missing.sh
install_missing cmake g++ make python3 time

build=build/bench
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DZPTI_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target zpti zpti-score --parallel 6 >/dev/null
zpti="$PWD/$build/zpti"
scorer="$PWD/$build/src/scorer/zpti-score"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
count=${BENCH_FILES:-100000}

echo "== making $count answer files"
python3 bench/make_answer_files.py "$work/answers" "$count"
for size in 1000 10000; do
  if [ "$size" -lt "$count" ]; then
    python3 - "$work" "$size" <<'PYTHON'
import os, sys
work, size = sys.argv[1], int(sys.argv[2])
os.mkdir(f"{work}/answers-{size}")
for name in sorted(os.listdir(f"{work}/answers"))[:size]:
    os.link(f"{work}/answers/{name}", f"{work}/answers-{size}/{name}")
PYTHON
  fi
done

seconds() { python3 -c 'import sys; print(f"{float(sys.argv[1]):.2f}")' "$1"; }
now() { date +%s.%N; }

echo "== zpti-score on $count files"
start=$(now)
"$scorer" -o "$work/scores.csv" "$work/answers"
scorer_time=$(python3 -c "import sys; print($(now) - $start)")
echo "zpti-score: $(seconds "$scorer_time") s"

echo "== a shell loop of zpti on the same files"
start=$(now)
for file in "$work"/answers/*; do
  "$zpti" <"$file" | grep -x $'[EI] [SN] [TF] [JP]\r' || echo
done >"$work/loop-types.txt"
loop_time=$(python3 -c "import sys; print($(now) - $start)")
echo "loop: $(seconds "$loop_time") s"

# The types, in the same file order, must agree.
python3 - "$work/scores.csv" "$work/loop-types.txt" <<'PYTHON'
import csv, sys
with open(sys.argv[1], newline="") as table:
    scored = [row["type"] for row in csv.DictReader(table)]
with open(sys.argv[2]) as loop:
    shown = [line.strip().replace(" ", "") for line in loop]
if scored != shown:
    sys.exit("zpti-score and zpti disagree on a type")
complete = sum(1 for kind in scored if kind)
print(f"types agree: {complete} with a type, {len(scored) - complete} without")
PYTHON

ratio=$(python3 -c "print(f'{$loop_time / $scorer_time:.0f}')")
echo "zpti-score is $ratio times as fast as the loop"

echo "== peak memory of zpti-score"
peaks=()
for size in 1000 10000 "$count"; do
  folder="$work/answers-$size"
  [ "$size" = "$count" ] && folder="$work/answers"
  [ -d "$folder" ] || continue
  /usr/bin/time -f %M -o "$work/time" "$scorer" "$folder" >/dev/null
  peak=$(cat "$work/time")
  peaks+=("$peak")
  echo "$size files: $peak KiB"
done

status=0
if [ "$ratio" -lt 50 ]; then
  echo "MISSED: less than 50 times as fast as the loop" >&2
  status=1
fi
for peak in "${peaks[@]}"; do
  if [ $((peak - peaks[0])) -gt 1024 ]; then
    echo "MISSED: peak memory grows with the number of files" >&2
    status=1
  fi
done
exit $status
