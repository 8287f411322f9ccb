#!/usr/bin/env bash
# Cross-builds zpti.exe with MinGW-w64, checks that it imports only system
# DLLs, and runs it under Wine fed from pipes: for every input its output must
# be byte for byte that of the Linux zpti, and its exit status 0. Wine that
# cannot start fails the run. Needs root for apt-get.
# Usage: .ci/windows.sh [LINUX_ZPTI]   (without it, the Linux zpti is built too)
set -euo pipefail
cd "$(dirname "$0")/.."

source .ci/install-missing.sh
install_missing cmake g++ make g++-mingw-w64-x86-64-posix wine wine64

fail() {
  echo "windows.sh: $*" >&2
  exit 1
}

jobs=$(nproc)
if [ $# -ge 1 ]; then
  linux_zpti=$(realpath "$1")
  [ -x "$linux_zpti" ] || fail "$1 is not an executable"
else
  echo "== Linux build"
  cmake --fresh -S . -B build/wine-linux -DCMAKE_BUILD_TYPE=Release -DZPTI_BUILD_TESTS=OFF \
    >/dev/null
  cmake --build build/wine-linux --parallel "$jobs" >/dev/null
  linux_zpti=$(realpath build/wine-linux/zpti)
fi

echo "== MinGW-w64 cross-build"
cmake --fresh -S . -B build/mingw --toolchain "$(pwd)/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DZPTI_BUILD_TESTS=OFF -DZPTI_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build build/mingw --parallel "$jobs" >/dev/null
exe=$(realpath build/mingw/zpti.exe)

echo "== imported DLLs"
dlls=$(x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/^[[:space:]]*DLL Name: //p')
[ -n "$dlls" ] || fail "objdump found no imports in $exe"
echo "$dlls"
# System DLLs only: the C++ runtime, libgcc and winpthread must be linked in.
foreign=$(grep -viE '^(kernel32|msvcrt|ucrtbase|ntdll|advapi32|user32|api-ms-win-[a-z0-9-]+)\.dll$' \
  <<<"$dlls" || true)
[ -z "$foreign" ] || fail "zpti.exe needs DLLs that Windows does not ship: $foreign"

work=$(mktemp -d)
export WINEPREFIX=$work/wineprefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
cleanup() {
  # Ends the wine server of this prefix alone, then drops the prefix.
  wineserver -k >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT

echo "== starting Wine"
mkdir -p "$WINEPREFIX"
started=$(date +%s)
status=0
timeout 300 wineboot -i </dev/null >"$work/wineboot.log" 2>&1 || status=$?
if [ "$status" != 0 ]; then
  cat "$work/wineboot.log" >&2
  fail "wineboot -i failed with status $status (124: it took longer than 300 s)"
fi
echo "prefix ready in $(($(date +%s) - started)) s"

# Runs one input through both programs, each reading a pipe and writing one.
passed=0
failed=0
check() {
  local name=$1 input=$2
  local linux_status=0 wine_status=0
  cat "$input" | "$linux_zpti" | cat >"$work/linux.out" || linux_status=$?
  cat "$input" | timeout 120 wine "$exe" 2>"$work/wine.err" | cat >"$work/wine.out" ||
    wine_status=$?
  if [ ! -s "$work/wine.out" ]; then
    cat "$work/wine.err" >&2
    fail "Wine ran zpti.exe on '$name' with status $wine_status and no output"
  fi
  if [ "$linux_status" != 0 ] || [ "$wine_status" != 0 ]; then
    echo "FAIL $name: exit status $linux_status on Linux, $wine_status under Wine"
    failed=$((failed + 1))
  elif ! cmp -s "$work/linux.out" "$work/wine.out"; then
    echo "FAIL $name: outputs differ ($(wc -c <"$work/linux.out") bytes on Linux," \
      "$(wc -c <"$work/wine.out") under Wine)"
    cmp "$work/linux.out" "$work/wine.out" | head -n 1 || true
    failed=$((failed + 1))
  else
    echo "ok   $name ($(wc -c <"$work/wine.out") bytes)"
    passed=$((passed + 1))
  fi
}

# The inputs. answers N writes N answer lines cycling through 1, 2 and 3.
answers() {
  local count=$1 index
  for ((index = 0; index < count; index++)); do printf '%d\n' $((index % 3 + 1)); done
}
in=$work/in
mkdir -p "$in"
{
  answers 50
  printf 'Y\nY\nY\nY\nY\n'
} >"$in/complete"
{
  printf '1 2 1 2 1 2 1 2 1 2 1 2 1 2 1 2 1 2 1 2 1 2 1 2 1 2\n'
  printf '2 1 2 1 2 1 2 1 2 1 2 1 2 1 2 1 2 1 2 1 2 1 2 1\nN\n'
} >"$in/two-lines"
sed 's/$/\r/' "$in/complete" >"$in/crlf"
{
  printf '0 -7 4 +2 2#11 16#3 \t\f\n\n'
  answers 47
  printf 'y n YN\n'
} >"$in/passed-over"
{
  head -c 200000 /dev/zero | tr '\0' ' '
  printf '\n'
  answers 50
  printf 'N'
} >"$in/long-input"
printf 'x\n' >"$in/x"
: >"$in/empty"
printf '\032\n' >"$in/byte-26"
printf '1 2\0323\n' >"$in/byte-26-in-line"
printf '1\r\n2\r\nx\r\n' >"$in/crlf-x"
printf '1 2 3' >"$in/no-line-end"
printf '1234567890123456789012345678901\n' >"$in/long-token"
answers 50 >"$in/no-reply"

echo "== zpti.exe under Wine against $linux_zpti"
for input in "$in"/*; do check "$(basename "$input")" "$input"; done

# A run leaves what follows its last line to the next reader of the same
# file or pipe. (Wine's pipes from a Unix shell cannot be looked into, so
# zpti.exe reads them a byte at a time there.)
echo "== input left to the next reader"
printf 'rest 1\r\n\032\nlast' >"$work/rest"
for input in complete x; do
  cat "$in/$input" "$work/rest" >"$work/with-rest"
  leave='timeout 120 wine "$0" >/dev/null 2>&1; exec cat'
  sh -c "$leave" "$exe" <"$work/with-rest" >"$work/file.rest"
  cat "$work/with-rest" | sh -c "$leave" "$exe" >"$work/pipe.rest"
  for kind in file pipe; do
    if cmp -s "$work/rest" "$work/$kind.rest"; then
      echo "ok   rest after $input, from a $kind"
      passed=$((passed + 1))
    else
      echo "FAIL rest after $input, from a $kind: $(od -c "$work/$kind.rest" | head -n 2)"
      failed=$((failed + 1))
    fi
  done
done
echo "windows: $passed passed, $failed failed"
[ "$failed" = 0 ]
