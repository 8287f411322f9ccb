#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the coverage preset from scratch, runs every test and prints the
# line and branch coverage of the console, driver and scoring code (gcovr).
# Branches that only the compiler adds, for exceptions and for code it
# proves unreachable, are left out of the count.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/coverage
export CMAKE_BUILD_PARALLEL_LEVEL="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
export CTEST_PARALLEL_LEVEL="${CTEST_PARALLEL_LEVEL:-$(nproc)}"

# Counts from an earlier run would add up with this one's.
find "$build" -name '*.gcda' -delete 2>/dev/null || true
cmake --workflow --preset coverage

filters=(
  --root .
  # The compiler checks of the configure step leave data of their own.
  --exclude-directories '.*/CMakeFiles/[0-9.]+$'
  --filter 'src/console/'
  --filter 'src/driver/'
  --filter 'src/scoring/'
  --exclude '.*_test\.cc$'
  --exclude-throw-branches
  --exclude-unreachable-branches
)
echo "== line coverage"
gcovr "${filters[@]}" "$build"
echo "== branch coverage"
gcovr "${filters[@]}" --branches "$build"
