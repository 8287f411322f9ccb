#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Cross-builds zpti.exe with MinGW-w64 and checks it: it imports only system
# DLLs; a second build from a copy of the sources in another folder gives the
# same zpti.exe and .zip to the byte (with SOURCE_DATE_EPOCH, which dates the
# PE header); the .zip holds the stripped program with the README, scoring
# key and licence in CR LF. Then runs it under Wine: fed from pipes, for every
# input of tests/corpus its output must be byte for byte the expected output
# beside it, and its exit status 0; and at a Wine console on a
# pseudo-terminal, where it reads with ReadConsoleA, Ctrl+Z then Enter must
# end the input as byte 26 does from a pipe. Wine that cannot start fails
# the run. Needs root for apt-get.
# Usage: .ci/windows.sh [LINUX_ZPTI]   (without it, the Linux zpti is built too)
set -euo pipefail
cd "$(dirname "$0")/.."

source .ci/install-missing.sh
install_missing cmake g++ make dpkg-dev g++-mingw-w64-x86-64-posix wine wine64 python3 unzip zip

fail() {
  echo "windows.sh: $*" >&2
  exit 1
}

# Two runs at once would share the build folders.
mkdir -p build
exec 9>build/windows.lock
flock 9

# zpti.exe is dated with the newest changelog entry, as the packages are.
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(dpkg-parsechangelog -STimestamp)}
export SOURCE_DATE_EPOCH

jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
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

# Configures and builds zpti.exe from SOURCE in BUILD, and its .zip.
cross_build() {
  local source=$1 build=$2
  cmake --fresh -S "$source" -B "$build" --toolchain "$source/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DZPTI_BUILD_TESTS=OFF -DZPTI_WARNINGS_AS_ERRORS=ON >/dev/null
  cmake --build "$build" --target all archive --parallel "$jobs" >/dev/null
}

work=$(mktemp -d)
export WINEPREFIX=$work/wineprefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
cleanup() {
  # Ends the wine server of this prefix alone, then drops the prefix.
  wineserver -k >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT

echo "== MinGW-w64 cross-build (SOURCE_DATE_EPOCH=$SOURCE_DATE_EPOCH)"
cross_build "$(pwd)" build/mingw
exe=$(realpath build/mingw/zpti.exe)
zip=$(ls "$(pwd)"/build/mingw/packages/zpti-*-win64.zip)
echo "$zip"

echo "== the .zip"
unzip -Z1 "$zip" | sed 's#^[^/]*/##' >"$work/zip.list"
printf '%s\n' LICENSE.txt README.md scoring-key.md zpti-score.exe zpti.exe >"$work/zip.expected"
diff "$work/zip.expected" "$work/zip.list" || fail "the .zip should hold just these files, sorted"
mkdir "$work/zip"
unzip -q "$zip" -d "$work/zip"
unpacked=$(echo "$work"/zip/zpti-*-win64)
for text in LICENSE.txt README.md scoring-key.md; do
  lines=$(tr -cd '\n' <"$unpacked/$text" | wc -c)
  crlf=$(grep -c $'\r$' "$unpacked/$text" || true)
  [ "$lines" -gt 0 ] && [ "$lines" = "$crlf" ] || fail "$text in the .zip is not all CR LF"
done
# Beside the scoring key, the README links it there rather than under docs/.
cmp -s <(tr -d '\r' <"$unpacked/README.md") \
  <(sed -e 's|](docs/scoring-key.md)|](scoring-key.md)|g' \
    -e 's|\[zpti-score(1)\](docs/zpti-score.1.in)|zpti-score(1)|g' README.md) ||
  fail "the .zip's README is not README.md with the scoring key beside it"
x86_64-w64-mingw32-objdump -h "$unpacked/zpti.exe" | grep -q '\.debug' &&
  fail "the zpti.exe in the .zip has debug sections"
[ -z "$(x86_64-w64-mingw32-nm "$unpacked/zpti.exe" 2>/dev/null)" ] ||
  fail "the zpti.exe in the .zip has a symbol table"
echo "zpti.exe stripped ($(wc -c <"$unpacked/zpti.exe") bytes, $(wc -c <"$exe") unstripped);" \
  "README.md, scoring-key.md and LICENSE.txt in CR LF"

echo "== reproducible: a second build from a copy of the sources in another folder"
copy=$work/elsewhere/sources
mkdir -p "$copy"
tar --exclude=./build --exclude=./.git -cf - . | tar -xf - -C "$copy"
cross_build "$copy" "$work/elsewhere/build"
for file in zpti.exe "packages/$(basename "$zip")"; do
  cmp "build/mingw/$file" "$work/elsewhere/build/$file" ||
    fail "$file differs between the two builds"
done
# The PE header's time stamp is SOURCE_DATE_EPOCH and its checksum is right.
python3 - "$exe" "$unpacked/zpti.exe" <<'PYTHON' || fail "wrong PE time stamp or checksum"
import os, struct, sys
for path in sys.argv[1:]:
    data = bytearray(open(path, "rb").read())
    header = struct.unpack_from("<I", data, 0x3C)[0]
    stamp = struct.unpack_from("<I", data, header + 8)[0]
    field = header + 24 + 64
    stored = struct.unpack_from("<I", data, field)[0]
    data[field:field + 4] = bytes(4)
    if len(data) % 2:
        data += b"\0"
    total = 0
    for (word,) in struct.iter_unpack("<H", data):
        total = (total & 0xFFFF) + (total >> 16) + word
    total = (total & 0xFFFF) + (total >> 16)
    computed = ((total & 0xFFFF) + (total >> 16) + os.path.getsize(path)) & 0xFFFFFFFF
    print(f"{os.path.basename(os.path.dirname(path))}/{os.path.basename(path)}: "
          f"time stamp {stamp}, checksum {stored:#x} (computed {computed:#x})")
    if stamp != int(os.environ["SOURCE_DATE_EPOCH"]) or stored != computed:
        sys.exit(1)
PYTHON
sha256sum "$exe" "$zip" | sed "s#$(pwd)/##"
echo "zpti.exe and the .zip are bit-identical across the two builds"

echo "== imported DLLs"
dlls=$(x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/^[[:space:]]*DLL Name: //p')
[ -n "$dlls" ] || fail "objdump found no imports in $exe"
echo "$dlls"
# System DLLs only: the C++ runtime, libgcc and winpthread must be linked in.
foreign=$(grep -viE '^(kernel32|msvcrt|ucrtbase|ntdll|advapi32|user32|api-ms-win-[a-z0-9-]+)\.dll$' \
  <<<"$dlls" || true)
[ -z "$foreign" ] || fail "zpti.exe needs DLLs that Windows does not ship: $foreign"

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

# Runs one input of the corpus through zpti.exe, reading a pipe and writing
# one, and compares what it writes with the expected output beside the input.
passed=0
failed=0
check() {
  local name=$1 input=$2 expected=${2%.in}.out
  local wine_status=0
  cat "$input" | timeout 120 wine "$exe" 2>"$work/wine.err" | cat >"$work/wine.out" ||
    wine_status=$?
  if [ ! -s "$work/wine.out" ]; then
    cat "$work/wine.err" >&2
    fail "Wine ran zpti.exe on '$name' with status $wine_status and no output"
  fi
  if [ "$wine_status" != 0 ]; then
    echo "FAIL $name: exit status $wine_status under Wine"
    failed=$((failed + 1))
  elif ! cmp -s "$expected" "$work/wine.out"; then
    echo "FAIL $name: outputs differ ($(wc -c <"$expected") bytes expected," \
      "$(wc -c <"$work/wine.out") under Wine)"
    cmp "$expected" "$work/wine.out" | head -n 1 || true
    failed=$((failed + 1))
  else
    echo "ok   $name ($(wc -c <"$work/wine.out") bytes)"
    passed=$((passed + 1))
  fi
}

# answers N writes N answer lines cycling through 1, 2 and 3.
answers() {
  local count=$1 index
  for ((index = 0; index < count; index++)); do printf '%d\n' $((index % 3 + 1)); done
}
in=$work/in
mkdir -p "$in"

echo "== zpti.exe under Wine against tests/corpus"
for input in tests/corpus/*.in; do check "$(basename "$input" .in)" "$input"; done

# A run leaves what follows its last line to the next reader of the same
# file or pipe. (Wine's pipes from a Unix shell cannot be looked into, so
# zpti.exe reads them a byte at a time there.)
echo "== input left to the next reader"
printf 'rest 1\r\n\032\nlast' >"$work/rest"
for input in complete fail-x; do
  cat "tests/corpus/$input.in" "$work/rest" >"$work/with-rest"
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

echo "== zpti.exe at a Wine console"
# Wine gives a program a console when it starts on a terminal. Keys written
# into that console's input go through its line editing as typed keys do, so
# ReadConsoleA gets what a Windows console would hand over; for each input
# the failure report (its last three lines), or the score table and type of
# a complete run, must be the Linux zpti's from a pipe. Blanks and line ends
# are left out of the comparison, since the console draws the screen with
# cursor movements. Wine's ReadFile on a console hands byte 26 over as well,
# so this shows that the console path reads and counts a Ctrl+Z line as a
# pipe does, not that ReadFile would have ended the input there, as Windows
# documents.
feed=$work/wine_console_feed.exe
x86_64-w64-mingw32-g++-posix -std=c++20 -O2 -Wall -Wextra -Werror -static \
  .ci/wine_console_feed.cc -o "$feed"
squeeze() { tr -d ' \t\r\n'; }

probe=$(python3 tests/e2e/pseudo_terminal.py show --plain wine "$feed" probe | squeeze) ||
  fail "the console probe failed: $probe"
for keys in ctrl+z char-26; do
  [[ "$probe" == *"$keys:ReadConsoleAok,611a0d0a"* ]] ||
    fail "ReadConsoleA did not return a, byte 26, CR, LF for $keys: $probe"
done
echo "ok   ReadConsoleA returns 61 1a 0d 0a for a, Ctrl+Z, Enter (as keys and as the character)"

mkdir -p "$in/console"
{
  answers 50
  printf 'Y\nY\nY\nY\nY\n'
} >"$in/console/complete"
printf '\032\n' >"$in/console/ctrl-z"
printf '1\n2\n\032\n' >"$in/console/ctrl-z-after-answers"
printf '1 2\0323\n' >"$in/console/ctrl-z-in-line"
printf '1 2\n  \032\n' >"$in/console/ctrl-z-after-blanks"
for input in "$in"/console/*; do
  name=console/$(basename "$input")
  "$linux_zpti" <"$input" >"$work/linux.out"
  if grep -q 'Error Code' "$work/linux.out"; then
    expected=$(tail -n 3 "$work/linux.out" | squeeze)
  else
    # The score table's four rows and the type line.
    expected=$(grep -E '^ *[A-Za-z]+ +[0-9]+ +[0-9]+ +[0-9]+  [A-Za-z]+'$'\r''$|^[EI] [SN] [TF] [JP]'$'\r''$' \
      "$work/linux.out" | squeeze)
  fi
  status=0
  shown=$(python3 tests/e2e/pseudo_terminal.py show --plain wine "$feed" run "$(winepath -w "$input")" \
    "$(winepath -w "$exe")" | squeeze) || status=$?
  if [ "$status" != 0 ]; then
    echo "FAIL $name: exit status $status at the console"
    failed=$((failed + 1))
  elif [[ "$shown" != *"$expected"* ]]; then
    echo "FAIL $name: the console run does not end as the Linux run:"
    echo "  Linux:   ...$expected"
    echo "  console: ...${shown: -${#expected}}"
    failed=$((failed + 1))
  else
    echo "ok   $name"
    passed=$((passed + 1))
  fi
done

# Byte 26 typed at the terminal itself is another matter: Wine's terminal
# input takes it for an editing key and hands over an empty line, so there
# zpti.exe goes on waiting. Shown, not judged: only Wine is at fault.
status=0
python3 tests/e2e/pseudo_terminal.py show --plain --timeout 20 --type "$in/console/ctrl-z-after-answers" \
  wine "$exe" >"$work/typed.out" || status=$?
if [ "$status" = 124 ]; then
  echo "note Ctrl-Z typed at the terminal does not reach zpti.exe under Wine ($(wine --version))"
else
  echo "note Ctrl-Z typed at the terminal ended zpti.exe under Wine with status $status"
fi

echo "windows: $passed passed, $failed failed"
[ "$failed" = 0 ]
.ci/windows-score.sh build/mingw "$(dirname "$linux_zpti")/src/scorer/zpti-score"
