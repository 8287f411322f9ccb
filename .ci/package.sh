#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the .deb, the tarball and the source tarball with CPack and checks
# them: lintian (pedantic included) on the .deb, the hardening of the binary,
# `cmake --install` into a prefix, the manual page, and two more builds from
# the source tarball, unpacked in two other folders (one of them under a
# folder named build), which must give the very same packages. Then installs
# the .deb with dpkg into a private root, runs the installed zpti on a
# scripted input and removes it again.
#
# Runs that overlap are safe: the machine's dpkg database is never touched,
# the work folders are private, and a lock keeps two runs out of the same
# build folder. Needs root only for apt-get.
# Usage: .ci/package.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/pkg}

source .ci/install-missing.sh
install_missing cmake g++ make binutils dpkg-dev file man-db groff-base mandoc lintian

fail() {
  echo "package.sh: $*" >&2
  exit 1
}

mkdir -p "$build"
exec 9>"$build.lock"
flock 9

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Packages are dated with the newest changelog entry, as Debian's tools do.
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(dpkg-parsechangelog -l cmake/debian/changelog -STimestamp)}
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-8}

# Configures and builds a Release zpti from SOURCE in BUILD, then makes the
# three packages in BUILD/packages.
build_packages() {
  local source=$1 build=$2
  rm -rf "$build/packages" "$build/_CPack_Packages"
  cmake -S "$source" -B "$build" -DCMAKE_BUILD_TYPE=Release -DZPTI_BUILD_TESTS=OFF \
    -DZPTI_WARNINGS_AS_ERRORS=ON >/dev/null
  cmake --build "$build" --parallel "$jobs" >/dev/null
  (cd "$build" && cpack -G "DEB;TGZ" >/dev/null && cpack --config CPackSourceConfig.cmake >/dev/null)
}

echo "== build and packages (SOURCE_DATE_EPOCH=$SOURCE_DATE_EPOCH)"
build_packages . "$build"
packages=$(realpath "$build/packages")
version=$(sed -n 's/^CPACK_PACKAGE_VERSION:[A-Z]*=//p' "$build/CMakeCache.txt")
[ -n "$version" ] || version=$(dpkg-parsechangelog -l cmake/debian/changelog -SVersion)
deb=$packages/zpti_${version}_amd64.deb
tgz=$packages/zpti-$version-Linux.tar.gz
src=$packages/zpti-$version-Source.tar.gz
for package in "$deb" "$tgz" "$src"; do
  [ -f "$package" ] || fail "cpack made no $package"
  echo "$package"
done

echo "== manual page lint"
page=$build/docs/zpti.1
grep -m 1 "^\.TH " "$page" | grep -qF "\"zpti $version\"" || fail "$page does not name version $version"
lint=$(mandoc -T lint -W warning "$page" 2>&1) || fail "mandoc -T lint: $lint"
[ -z "$lint" ] || fail "mandoc -T lint: $lint"
lint=$(groff -ww -man -z "$page" 2>&1) || fail "groff -ww: $lint"
[ -z "$lint" ] || fail "groff -ww: $lint"

echo "== lintian"
lintian --version
# Every tag lintian can show, informational and experimental included, must
# be absent; then the overrides in force are shown with their reasons.
lintian --pedantic --display-experimental --display-info \
  --fail-on error,warning,info,pedantic,experimental "$deb" >"$work/lintian.txt" ||
  { cat "$work/lintian.txt"; fail "lintian failed on $(basename "$deb")"; }
if [ -s "$work/lintian.txt" ]; then
  cat "$work/lintian.txt"
  fail "lintian has something to say on $(basename "$deb")"
fi
lintian --show-overrides "$deb" || true
changelog_version=$(dpkg-parsechangelog -l cmake/debian/changelog -SVersion)
[ "$changelog_version" = "$(dpkg-deb -f "$deb" Version)" ] ||
  fail "cmake/debian/changelog is at $changelog_version, the package at $(dpkg-deb -f "$deb" Version)"

echo "== package contents"
dpkg-deb -c "$deb" | awk '{ print $NF }' >"$work/deb.list"
for file in ./usr/bin/zpti ./usr/share/man/man1/zpti.1.gz ./usr/share/doc/zpti/copyright \
  ./usr/share/doc/zpti/changelog.gz ./usr/share/doc/zpti/README.md \
  ./usr/share/doc/zpti/scoring-key.md ./usr/share/lintian/overrides/zpti; do
  grep -qxF "$file" "$work/deb.list" || fail "$deb has no $file"
done
tar -tzf "$tgz" >"$work/tgz.list"
for file in bin/zpti share/man/man1/zpti.1.gz share/doc/zpti/LICENSE share/doc/zpti/README.md \
  share/doc/zpti/scoring-key.md; do
  grep -qx "zpti-[^/]*/$file" "$work/tgz.list" || fail "$tgz has no $file"
done
dpkg-deb -x "$deb" "$work/deb"
file "$work/deb/usr/bin/zpti" | grep -q ', stripped' || fail "the zpti in the .deb is not stripped"
depends=$(dpkg-deb -f "$deb" Depends)
built_using=$(dpkg-deb -f "$deb" Built-Using)
echo "Depends: $depends"
echo "Built-Using: $built_using"
# A static zpti needs no shared library but carries the C library's code;
# otherwise the C runtime must be named.
if readelf -d "$work/deb/usr/bin/zpti" | grep -q '(NEEDED)'; then
  [[ "$depends" == *libc6* ]] || fail "unexpected Depends: $depends"
else
  [[ -z "$depends" ]] || fail "a static zpti should depend on nothing: $depends"
  [[ "$built_using" == *glibc* ]] || fail "a static zpti should name glibc in Built-Using"
fi

echo "== hardening"
bash .ci/check-hardening.sh "$build" "$work/deb/usr/bin/zpti"

echo "== cmake --install into a prefix"
cmake --install "$build" --prefix "$work/prefix" >/dev/null
for file in bin/zpti share/man/man1/zpti.1.gz share/doc/zpti/scoring-key.md \
  share/doc/zpti/README.md share/doc/zpti/LICENSE; do
  [ -f "$work/prefix/$file" ] || fail "cmake --install left no $file"
done
[ -x "$work/prefix/bin/zpti" ] || fail "the installed zpti is not executable"
file "$work/prefix/bin/zpti" | grep -q ', stripped' || fail "cmake --install left zpti unstripped"
cmp -s "$work/prefix/bin/zpti" "$work/deb/usr/bin/zpti" ||
  fail "cmake --install and the .deb installed different binaries"

echo "== reproducible: two more builds from the source tarball, in other folders"
# One under a folder named build, built in a folder inside it; the other
# built outside its source folder.
one=$work/build/one/zpti-$version
two=$work/two/sources
mkdir -p "$one" "$two"
# -m: dated now, not with SOURCE_DATE_EPOCH, which make could take for later.
tar -xmzf "$src" -C "$one" --strip-components=1
tar -xmzf "$src" -C "$two" --strip-components=1
build_packages "$one" "$one/build/release"
build_packages "$two" "$work/two/out-of-tree"
(cd "$packages" && sha256sum "$(basename "$deb")" "$(basename "$tgz")" "$(basename "$src")") \
  >"$work/sums"
cat "$work/sums"
for other in "$one/build/release/packages" "$work/two/out-of-tree/packages"; do
  (cd "$other" && sha256sum --quiet -c "$work/sums") ||
    fail "the packages built in $other differ from those in $packages"
done
echo "all three packages are bit-identical across the three builds"

echo "== dpkg -i into a private root"
root=$work/root
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/status" "$root/var/lib/dpkg/available"
pkg() { dpkg --root="$root" --log="$work/dpkg.log" "$@"; }
pkg -i "$deb"
pkg-query() { dpkg-query --admindir="$root/var/lib/dpkg" "$@"; }
pkg-query -W -f='${Package} ${Version} ${Status}\n' zpti | grep -q ' install ok installed$' ||
  fail "dpkg does not list zpti as installed in $root"
zpti=$root/usr/bin/zpti
[ -x "$zpti" ] || fail "$zpti is missing after dpkg -i"

echo "== the installed zpti on a scripted input"
{ printf '1\n%.0s' $(seq 50); printf 'N\n'; } >"$work/in"
status=0
"$zpti" <"$work/in" >"$work/out" 2>"$work/err" || status=$?
[ "$status" = 0 ] || fail "zpti exited with $status"
[ ! -s "$work/err" ] || fail "zpti wrote to standard error: $(cat "$work/err")"
for line in "Extraversion  13  9  4  Introversion" "     Sensing  12 10  2  iNtuition" \
  "    Thinking  12  6  6  Feeling" "     Judging  17 17  0  Perceptive" "E S T J"; do
  grep -qxF "$line"$'\r' "$work/out" || fail "output lacks the line '$line'"
done
grep -q "Error Code" "$work/out" && fail "a complete script gave a failure report"
status=0
printf 'x\n' | "$zpti" >"$work/out" || status=$?
[ "$status" = 0 ] || fail "zpti exited with $status on a failure"
tail -n 2 "$work/out" | grep -q '^  Error Code 1114' || fail "no failure report for 'x'"

echo "== the installed manual page"
page=$root/usr/share/man/man1/zpti.1.gz
if [ -f "$page" ]; then
  [ "$(man -M "$root/usr/share/man" -w zpti)" = "$page" ] ||
    fail "man -w zpti gives $(man -M "$root/usr/share/man" -w zpti)"
else
  # A dpkg configured to leave out manual pages: read the one in the package.
  echo "dpkg left out $page; reading the page from the package"
  page=$work/deb/usr/share/man/man1/zpti.1.gz
fi
MANWIDTH=80 man -l "$page" 2>"$work/man.err" >"$work/man.txt" || fail "man -l failed"
[ ! -s "$work/man.err" ] || fail "man -l warned: $(cat "$work/man.err")"
grep -q '^EXIT STATUS' "$work/man.txt" || fail "man -l rendered no EXIT STATUS section"
grep -q 'Error Code 1114' "$work/man.txt" || fail "man -l rendered no failure report"
tail -n 1 "$work/man.txt" | grep -q "^zpti $version .* ZPTI(1)$" ||
  fail "the manual's footer lacks the version: $(tail -n 1 "$work/man.txt")"

echo "== dpkg -r"
pkg -r zpti
[ ! -e "$zpti" ] || fail "$zpti is still there after dpkg -r"

echo "package checks passed: $(basename "$deb"), $(basename "$tgz"), $(basename "$src")"
