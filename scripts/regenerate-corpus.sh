#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Rewrites tests/corpus/NAME.out, the expected output of each NAME.in: the
# bytes the native program writes for it through a pipe. Run it after a
# change to what the program writes, then review the diff it prints: every
# changed word shows there. Expected outputs without an input are removed.
# Usage: scripts/regenerate-corpus.sh [ZPTI]   (without it, builds the default preset's zpti)
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -ge 1 ]; then
  zpti=$(realpath "$1")
else
  cmake --preset default >/dev/null
  cmake --build --preset default --target zpti >/dev/null
  zpti=build/default/zpti
fi

for input in tests/corpus/*.in; do
  status=0
  "$zpti" <"$input" >"${input%.in}.out" || status=$?
  if [ "$status" != 0 ]; then
    echo "regenerate-corpus.sh: $zpti exited with $status for $input" >&2
    exit 1
  fi
done
for output in tests/corpus/*.out; do
  [ -e "${output%.out}.in" ] || rm -v "$output"
done
git --no-pager diff --stat -- tests/corpus
