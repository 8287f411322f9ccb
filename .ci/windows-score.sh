#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks zpti-score.exe under Wine on a folder of answer files (the fuzz
# seeds, answer files made here, a subfolder, a name with a comma): it
# imports only system DLLs, is in the .zip, and its rows, JSON lines and
# summary are byte for byte those of the Linux zpti-score, but for the
# folder separator; --output replaces a file, a missing file is a row and
# exit status 1, and standard input is read binary.
# Usage: .ci/windows-score.sh MINGW_BUILD LINUX_ZPTI_SCORE
# Uses the Wine prefix in WINEPREFIX, as .ci/windows.sh leaves it set up;
# without one it makes its own.
set -euo pipefail
cd "$(dirname "$0")/.."

fail() {
  echo "windows-score.sh: $*" >&2
  exit 1
}

[ $# = 2 ] || fail "usage: $0 MINGW_BUILD LINUX_ZPTI_SCORE"
exe=$(realpath "$1/src/scorer/zpti-score.exe")
linux=$(realpath "$2")
[ -x "$linux" ] || fail "$2 is not an executable"

work=$(mktemp -d)
if [ -z "${WINEPREFIX:-}" ]; then
  export WINEPREFIX=$work/wineprefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  timeout 300 wineboot -i </dev/null >/dev/null 2>&1 || fail "wineboot -i failed"
  trap 'wineserver -k >/dev/null 2>&1 || true; rm -rf "$work"' EXIT
else
  trap 'rm -rf "$work"' EXIT
fi

echo "== zpti-score.exe"
dlls=$(x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/^[[:space:]]*DLL Name: //p')
[ -n "$dlls" ] || fail "objdump found no imports in $exe"
foreign=$(grep -viE \
  '^(kernel32|msvcrt|ucrtbase|ntdll|advapi32|user32|api-ms-win-[a-z0-9-]+)\.dll$' <<<"$dlls" || true)
[ -z "$foreign" ] || fail "zpti-score.exe needs DLLs that Windows does not ship: $foreign"
for zip in "$1"/packages/zpti-*-win64.zip; do
  [ -e "$zip" ] || continue
  unzip -Z1 "$zip" | grep -q '/zpti-score\.exe$' || fail "$zip has no zpti-score.exe"
done

cd "$work"
mkdir -p answers/sub
cp "$OLDPWD"/tests/corpus/*.in answers/
python3 - <<'PYTHON'
answers = ["123"[(item * 7) % 3] for item in range(50)]
open("answers/sub/complete", "w").write("\n".join(answers) + "\nY\nY\nY\nY\nY\n")
open("answers/sub/no reply", "w").write("\n".join(answers) + "\n")
open("answers/a, b.txt", "wb").write(b"2\r\n" * 50 + b"N\r\n")
PYTHON

# Runs both programs with the same arguments in this folder; the rows must
# be the same once the Windows separators are turned round.
passed=0
compare() {
  local name=$1
  shift
  local linux_status=0 wine_status=0
  "$linux" "$@" >linux.out 2>/dev/null || linux_status=$?
  wine "$exe" "$@" >wine.out 2>/dev/null || wine_status=$?
  [ "$linux_status" = "$wine_status" ] ||
    fail "$name: exit status $wine_status under Wine, $linux_status on Linux"
  # A separator is \ in CSV and \\ in JSON.
  sed -e 's#\\\\#/#g' -e 's#\\#/#g' wine.out | cmp -s - linux.out ||
    fail "$name: the output differs from the Linux zpti-score's"
  echo "ok   $name (exit status $wine_status, $(wc -l <wine.out) lines)"
  passed=$((passed + 1))
}
compare "CSV rows of a folder" answers
compare "JSON lines" --format=jsonl answers
compare "summary" -s answers
compare "a missing file among others" answers/sub missing.txt

echo old >table.csv
wine "$exe" -o table.csv answers || fail "--output: exit status $?"
wine "$exe" answers >expected.csv
cmp -s table.csv expected.csv || fail "--output did not replace table.csv with the rows"
leftovers=(table.csv?*)
[ ! -e "${leftovers[0]}" ] || fail "--output left a temporary file: ${leftovers[*]}"
echo "ok   --output replaces a file"
passed=$((passed + 1))

wine "$exe" -o answers/table.csv answers || fail "--output into answers: exit status $?"
cmp -s answers/table.csv expected.csv || fail "the table being written was scored itself"
rm answers/table.csv
echo "ok   --output into the folder scored"
passed=$((passed + 1))

printf '1\r\n2\r\n' | wine "$exe" - >stdin.out
"$linux" - <<<$'1\r\n2\r' >linux.out
cmp -s stdin.out linux.out || fail "standard input is not read as on Linux"
echo "ok   standard input"
passed=$((passed + 1))

echo "windows-score: $passed passed"
