#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the fuzz preset (Clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer), replays the seed corpus, then fuzzes each
# target for FUZZ_SECONDS (default 60) from a copy of its seed corpus, the
# targets side by side.
# Fails on any finding: a crash, a broken invariant, a sanitizer report, a
# leak, a time-out or running out of memory.
set -euo pipefail
cd "$(dirname "$0")/.."

source .ci/install-missing.sh
install_missing cmake make clang libclang-rt-14-dev

seconds="${FUZZ_SECONDS:-60}"
export CMAKE_BUILD_PARALLEL_LEVEL="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"

echo "== fuzz build and seed corpus replay"
cmake --workflow --preset fuzz

work=build/fuzz/run
rm -rf "$work"
targets=(console inventory)
# The targets fuzz side by side, one core each.
declare -A pid_of
for target in "${targets[@]}"; do
  corpus="$work/$target/corpus"
  mkdir -p "$corpus" "$work/$target/artifacts"
  if [ "$target" = inventory ]; then
    cp tests/corpus/*.in "$corpus"/
  else
    cp fuzz/corpus/"$target"/* "$corpus"/
  fi
  echo "== fuzzing $target for ${seconds} s"
  build/fuzz/fuzz/fuzz_"$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$work/$target/artifacts"/ "$corpus" \
    >"$work/$target/log" 2>&1 &
  pid_of[$target]=$!
done
failed=0
for target in "${targets[@]}"; do
  status=0
  wait "${pid_of[$target]}" || status=$?
  artifacts="$work/$target/artifacts"
  echo "== $target"
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|Done )' "$work/$target/log" || true
  if [ "$status" -ne 0 ] || [ -n "$(ls -A "$artifacts")" ]; then
    tail -n 60 "$work/$target/log"
    echo "fuzzing $target found a problem; inputs are in $artifacts" >&2
    failed=1
  fi
done
[ "$failed" -eq 0 ] || exit 1
echo "== fuzzing found nothing"
