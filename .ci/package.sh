#!/usr/bin/env bash
# Builds the .deb and .tar.gz with CPack, checks `cmake --install` into a
# prefix, lints the manual page, installs the .deb with dpkg, runs the
# installed zpti on a scripted input and removes the package again, also when
# a step fails. Needs root for apt-get and dpkg. Usage: .ci/package.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=${1:-build/pkg}

source .ci/install-missing.sh
install_missing cmake g++ make dpkg-dev file man-db groff-base mandoc

work=$(mktemp -d)
installed_by_us=0
cleanup() {
  if [ "$installed_by_us" = 1 ] && dpkg-query -W zpti >/dev/null 2>&1; then
    echo "== removing the package"
    dpkg -r zpti >/dev/null || echo "package.sh: dpkg -r zpti failed" >&2
  fi
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "package.sh: $*" >&2
  exit 1
}

echo "== manual page lint"
lint=$(mandoc -T lint -W warning docs/zpti.1 2>&1) || fail "mandoc -T lint: $lint"
[ -z "$lint" ] || fail "mandoc -T lint: $lint"
lint=$(groff -ww -man -z docs/zpti.1 2>&1) || fail "groff -ww: $lint"
[ -z "$lint" ] || fail "groff -ww: $lint"

echo "== build"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DZPTI_BUILD_TESTS=OFF \
  -DZPTI_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build "$build" --parallel "$(nproc)" >/dev/null

echo "== cmake --install into a prefix"
cmake --install "$build" --prefix "$work/prefix" >/dev/null
for file in bin/zpti share/man/man1/zpti.1 share/doc/zpti/scoring-key.md; do
  [ -f "$work/prefix/$file" ] || fail "cmake --install left no $file"
done
[ -x "$work/prefix/bin/zpti" ] || fail "the installed zpti is not executable"

echo "== cpack"
rm -rf "$build/packages"
(cd "$build" && cpack -G "DEB;TGZ" >/dev/null)
deb=$(ls "$build"/packages/zpti_*.deb)
tgz=$(ls "$build"/packages/zpti-*.tar.gz)
echo "$deb"
echo "$tgz"
tar -tzf "$tgz" >"$work/tgz.list"
for file in bin/zpti share/man/man1/zpti.1; do
  grep -q "^zpti-[^/]*/$file\$" "$work/tgz.list" || fail "$tgz has no $file"
done
dpkg-deb -c "$deb" | grep -q ' \./usr/share/man/man1/zpti\.1$' || fail "$deb has no manual page"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
# A static zpti needs no shared library; otherwise the C runtime must be named.
unpacked=$(mktemp -d)
dpkg-deb -x "$deb" "$unpacked"
if readelf -d "$unpacked/usr/bin/zpti" | grep -q '(NEEDED)'; then
  [[ "$depends" == *libc6* ]] || fail "unexpected Depends: $depends"
else
  [[ -z "$depends" ]] || fail "a static zpti should depend on nothing: $depends"
fi
rm -rf "$unpacked"

echo "== dpkg -i"
if dpkg-query -W -f='${Status}' zpti 2>/dev/null | grep -q "install ok installed"; then
  fail "a zpti package is installed already; remove it first (dpkg -r zpti)"
fi
installed_by_us=1
dpkg -i "$deb"
[ -x /usr/bin/zpti ] || fail "/usr/bin/zpti is missing after dpkg -i"

echo "== the installed zpti on a scripted input"
{ printf '1\n%.0s' $(seq 50); printf 'N\n'; } >"$work/in"
status=0
/usr/bin/zpti <"$work/in" >"$work/out" 2>"$work/err" || status=$?
[ "$status" = 0 ] || fail "zpti exited with $status"
[ ! -s "$work/err" ] || fail "zpti wrote to standard error: $(cat "$work/err")"
for line in "Extraversion  13  9  4  Introversion" "     Sensing  12 10  2  iNtuition" \
  "    Thinking  12  6  6  Feeling" "     Judging  17 17  0  Perceptive" "E S T J"; do
  grep -qxF "$line"$'\r' "$work/out" || fail "output lacks the line '$line'"
done
grep -q "Error Code" "$work/out" && fail "a complete script gave a failure report"
status=0
printf 'x\n' | /usr/bin/zpti >"$work/out" || status=$?
[ "$status" = 0 ] || fail "zpti exited with $status on a failure"
tail -n 2 "$work/out" | grep -q '^  Error Code 1114' || fail "no failure report for 'x'"

echo "== the installed manual page"
page=/usr/share/man/man1/zpti.1
if [ -f "$page" ]; then
  [ "$(man -w zpti)" = "$page" ] || fail "man -w zpti gives $(man -w zpti)"
else
  # A dpkg configured to leave out manual pages: read the one in the package.
  echo "dpkg left out $page; reading the page from the package"
  dpkg-deb -x "$deb" "$work/deb"
  page=$work/deb/usr/share/man/man1/zpti.1
fi
MANWIDTH=80 man -l "$page" 2>"$work/man.err" >"$work/man.txt" || fail "man -l failed"
[ ! -s "$work/man.err" ] || fail "man -l warned: $(cat "$work/man.err")"
grep -q '^EXIT STATUS' "$work/man.txt" || fail "man -l rendered no EXIT STATUS section"
grep -q 'Error Code 1114' "$work/man.txt" || fail "man -l rendered no failure report"

echo "package checks passed: $(basename "$deb"), $(basename "$tgz")"
