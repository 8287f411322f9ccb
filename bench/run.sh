#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Measures a complete scripted run of zpti (all 50 answers and all four
# descriptions), from a file and through a pipe, and a run that fails at the
# first item, each beside cat printing the very same output from a file:
# instructions executed (callgrind), peak memory (GNU time) and write calls
# (strace). Then shows
# how the instructions grow with the length of one line and with the number
# of empty lines. Run on demand; exits non-zero if a target is missed.
#
# Targets: at most half of cat's instructions, no more peak memory than
# cat, at most one write call per console line read plus one.
set -euo pipefail
cd "$(dirname "$0")/.."

source .ci/install-missing.sh
install_missing cmake g++ make valgrind strace time

build=build/bench
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DZPTI_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target zpti --parallel >/dev/null
zpti="$PWD/$build/zpti"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Every program is measured in the same small environment, since the C
# library's start-up reads all of it, with Debian's default locale, which
# cat loads (in the plain C locale it has none to load; see the README).
locale=${BENCH_LANG:-C.UTF-8}
measured() { env -i PATH=/usr/bin:/bin LANG="$locale" "$@"; }

instructions() {  # command... < input
  measured valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null |
    sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
}
peak_kib() {
  measured /usr/bin/time -f %M -o "$work/time" "$@" >/dev/null
  cat "$work/time"
}
write_calls() {
  measured strace -f -c -e trace=write -o "$work/strace" "$@" >/dev/null
  awk '$NF == "write" { print $4 }' "$work/strace"
}

{
  for item in $(seq 50); do echo $((item % 2 + 1)); done
  printf 'Y\nY\nY\nY\nY\n'
} >"$work/complete.in"
printf 'x\n' >"$work/failure.in"

missed=0
verdict() {  # value limit; prints met or MISSED, and counts the misses
  if [ "$1" -le "$2" ]; then
    echo "met"
  else
    echo "MISSED"
    echo x >>"$work/missed"
  fi
}

echo "LANG=$locale; $(nproc) cores; $(uname -r)"
printf '%-22s %12s %12s %14s  %s\n' "" "zpti" "cat" "target" ""
# The complete script is given from a file and, once more, through a pipe,
# which zpti reads differently so as to leave what it does not use.
cp "$work/complete.in" "$work/piped.in"
fed() {  # command...: runs it on the run's input, from a file or a pipe
  if [ "$run" = piped ]; then
    cat "$input" | "$@"
  else
    "$@" <"$input"
  fi
}
for run in complete piped failure; do
  input="$work/$run.in"
  fed "$zpti" >"$work/$run.out"
  lines=$(tr -cd '\n' <"$input" | wc -c)
  if [ "$run" = piped ]; then
    echo "== complete run through a pipe: $lines input lines, $(wc -c <"$work/$run.out") output bytes"
  else
    echo "== $run run: $lines input lines, $(wc -c <"$work/$run.out") output bytes"
  fi

  zpti_instructions=$(fed instructions "$zpti")
  cat_instructions=$(instructions cat "$work/$run.out")
  limit=$((cat_instructions / 2))
  printf '%-22s %12s %12s %14s  %s\n' "instructions" "$zpti_instructions" "$cat_instructions" \
    "<= $limit" "$(verdict "$zpti_instructions" "$limit")"

  zpti_peak=$(fed peak_kib "$zpti")
  cat_peak=$(peak_kib cat "$work/$run.out")
  printf '%-22s %12s %12s %14s  %s\n' "peak memory (KiB)" "$zpti_peak" "$cat_peak" \
    "<= $cat_peak" "$(verdict "$zpti_peak" "$cat_peak")"

  zpti_writes=$(fed write_calls "$zpti")
  cat_writes=$(write_calls cat "$work/$run.out")
  limit=$((lines + 1))
  printf '%-22s %12s %12s %14s  %s\n' "write calls" "$zpti_writes" "$cat_writes" \
    "<= $limit" "$(verdict "$zpti_writes" "$limit")"
done

echo "== growth: instructions of a complete run with one long first line, or empty lines before it"
tail -n +2 "$work/complete.in" >"$work/rest.in"
printf '%-22s %12s %12s %12s\n' "" "x1" "x2" "x4"
for shape in "line of MiB" "empty lines (x100000)"; do
  figures=()
  for factor in 1 2 4; do
    {
      if [ "$shape" = "line of MiB" ]; then
        printf '2'
        head -c $((factor << 20)) /dev/zero | tr '\0' ' '
        echo
      else
        head -c $((factor * 100000)) /dev/zero | tr '\0' '\n'
        echo 2
      fi
      cat "$work/rest.in"
    } >"$work/grown.in"
    figures+=("$(instructions "$zpti" <"$work/grown.in")")
  done
  printf '%-22s %12s %12s %12s\n' "$shape" "${figures[@]}"
done
if [ -e "$work/missed" ]; then
  echo "targets missed: $(wc -l <"$work/missed")"
  missed=1
fi
exit "$missed"
