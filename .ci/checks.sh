#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the whole test suite under AddressSanitizer (with leak checking) and
# UndefinedBehaviorSanitizer, then clang-tidy over the sources with the
# committed .clang-tidy, then the coverage script, which prints line and
# branch coverage of the console, driver and scoring code.
set -euo pipefail
cd "$(dirname "$0")/.."

source .ci/install-missing.sh
install_missing cmake make g++ clang clang-tidy libgtest-dev python3 gcovr strace

export CMAKE_BUILD_PARALLEL_LEVEL="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
export CTEST_PARALLEL_LEVEL="${CTEST_PARALLEL_LEVEL:-$(nproc)}"

echo "== sanitizers"
cmake --workflow --preset asan

echo "== clang-tidy"
# Configured only, for the compile commands: clang-tidy parses each file itself.
cmake -S . -B build/tidy -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug >/dev/null
run-clang-tidy -quiet -p build/tidy -j "$(nproc)" "^$PWD/(src|fuzz|tests)/" >build/tidy/report.txt 2>&1 ||
  { cat build/tidy/report.txt; echo "clang-tidy has findings" >&2; exit 1; }
echo "clang-tidy: no findings in $(grep -c '"file"' build/tidy/compile_commands.json) files"

echo "== coverage"
scripts/coverage.sh
