#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian source and binary packages with dpkg-buildpackage from a
# copy of the sources (with a build folder and npm's node_modules planted in
# it, which the source tarball must leave out), and the binary tarball with
# `cmake --build --target archive`, then checks them: lintian at its most
# demanding on the source and binary packages, the manual page, the
# hardening of the binary, and a second build of both from the source
# package unpacked under another folder, which must give the very same
# bytes. Then installs the .deb with dpkg into a private root, runs the
# installed zpti on a scripted input and removes it again.
#
# Runs that overlap are safe: the machine's dpkg database is never touched
# and the work folders are private. Needs root only for apt-get.
set -euo pipefail
cd "$(dirname "$0")/.."

source .ci/install-missing.sh
install_missing cmake g++ make debhelper dpkg-dev lintian binutils file man-db groff-base mandoc

fail() {
  echo "package.sh: $*" >&2
  exit 1
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
version=$(dpkg-parsechangelog -SVersion)
arch=$(dpkg --print-architecture)
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-8}
packages=(zpti_$version.dsc zpti_$version.tar.xz zpti_${version}_$arch.deb
  zpti-dbgsym_${version}_$arch.deb zpti-$version-Linux.tar.gz)
# Where dh builds, below the sources.
objects=zpti-$version/obj-$(dpkg-architecture -qDEB_HOST_GNU_TYPE)

# Builds every package from the sources in OUT/zpti-VERSION into OUT.
build_packages() {
  local out=$1
  (cd "$out/zpti-$version" && dpkg-buildpackage -us -uc -j"$jobs" >"$out/build.log" 2>&1) ||
    { tail -n 40 "$out/build.log"; fail "dpkg-buildpackage failed in $out"; }
  cmake -S "$out/zpti-$version" -B "$out/release" -DCMAKE_BUILD_TYPE=Release \
    -DZPTI_BUILD_TESTS=OFF -DZPTI_WARNINGS_AS_ERRORS=ON >/dev/null
  cmake --build "$out/release" --target archive --parallel "$jobs" >/dev/null
  mv "$out/release/packages/zpti-$version-Linux.tar.gz" "$out/"
}

echo "== packages from a copy of the sources"
one=$work/one
mkdir -p "$one/zpti-$version/web/node_modules/left-over" "$one/zpti-$version/build/left-over"
tar --exclude=./build --exclude=./.git --exclude=node_modules -cf - . |
  tar -xf - -C "$one/zpti-$version"
build_packages "$one"
(cd "$one" && ls "${packages[@]}")
if tar -tJf "$one/zpti_$version.tar.xz" | grep -E '/(node_modules|build|obj-[^/]*)/'; then
  fail "the source tarball holds what a build left behind"
fi

echo "== lintian $(lintian --version | sed 's/^lintian v//')"
# Every tag lintian can show, informational and experimental included, on
# the source and the binary packages, must be absent or overridden for a
# reason; the overrides (O:) are shown with their reasons (N:).
lintian --pedantic --display-experimental --display-info --show-overrides --fail-on none \
  "$one/zpti_${version}_$arch.changes" >"$work/lintian.txt" || fail "lintian failed"
cat "$work/lintian.txt"
grep -q '^[EWIPX]: ' "$work/lintian.txt" && fail "lintian has something to say"

echo "== package contents"
deb=$one/zpti_${version}_$arch.deb
dpkg-deb -c "$deb" | awk '{ print $NF }' >"$work/deb.list"
for file in bin/zpti bin/zpti-score share/man/man1/zpti.1.gz share/man/man1/zpti-score.1.gz \
  share/doc/zpti/copyright share/doc/zpti/changelog.gz share/doc/zpti/README.md \
  share/doc/zpti/scoring-key.md; do
  grep -qxF "./usr/$file" "$work/deb.list" || fail "$deb has no /usr/$file"
done
tar -tzf "$one/zpti-$version-Linux.tar.gz" >"$work/tgz.list"
for file in bin/zpti bin/zpti-score share/man/man1/zpti.1.gz share/man/man1/zpti-score.1.gz \
  share/doc/zpti/LICENSE share/doc/zpti/README.md share/doc/zpti/scoring-key.md; do
  grep -qxF "zpti-$version-Linux/$file" "$work/tgz.list" || fail "the tarball has no $file"
done
dpkg-deb -x "$deb" "$work/deb"
for program in zpti zpti-score; do
  file "$work/deb/usr/bin/$program" | grep -q ', stripped' || fail "the $program in the .deb is not stripped"
done
echo "Depends: $(dpkg-deb -f "$deb" Depends)"
echo "Built-Using: $(dpkg-deb -f "$deb" Built-Using)"
# Static programs need no shared library but carry the C library's code.
if ! readelf -d "$work/deb/usr/bin/zpti" "$work/deb/usr/bin/zpti-score" | grep -q '(NEEDED)'; then
  [ -z "$(dpkg-deb -f "$deb" Depends)" ] || fail "static programs should depend on nothing"
  dpkg-deb -f "$deb" Built-Using | grep -q glibc || fail "Built-Using should name glibc"
fi

echo "== manual page lint"
page=$one/$objects/docs/zpti.1
grep -m 1 "^\.TH " "$page" | grep -qF "\"zpti $version\"" || fail "$page does not name $version"
lint=$(mandoc -T lint -W warning "$page" 2>&1; groff -ww -man -z "$page" 2>&1) || true
[ -z "$lint" ] || fail "manual page lint: $lint"

echo "== hardening"
bash .ci/check-hardening.sh "$one/$objects" "$work/deb/usr/bin/zpti"

echo "== reproducible: the same packages from the source package, in another folder"
two=$work/build/two
mkdir -p "$two"
dpkg-source -x "$one/zpti_$version.dsc" "$two/zpti-$version" >/dev/null 2>&1
build_packages "$two"
(cd "$one" && sha256sum "${packages[@]}") | tee "$work/sums"
(cd "$two" && sha256sum --quiet -c "$work/sums") || fail "the packages built in $two differ"
echo "all packages are bit-identical across the two builds"

echo "== dpkg -i into a private root"
root=$work/root
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/status" "$root/var/lib/dpkg/available"
pkg() { dpkg --root="$root" --log="$work/dpkg.log" "$@"; }
pkg -i "$deb"
dpkg-query --admindir="$root/var/lib/dpkg" -W -f='${Status}\n' zpti |
  grep -qx 'install ok installed' || fail "dpkg does not list zpti as installed in $root"
zpti=$root/usr/bin/zpti

echo "== the installed zpti on a scripted input"
{ printf '1\n%.0s' $(seq 50); printf 'N\n'; } >"$work/in"
"$zpti" <"$work/in" >"$work/out" 2>"$work/err" || fail "zpti exited with $?"
[ ! -s "$work/err" ] || fail "zpti wrote to standard error: $(cat "$work/err")"
for line in "Extraversion  13  9  4  Introversion" "     Sensing  12 10  2  iNtuition" \
  "    Thinking  12  6  6  Feeling" "     Judging  17 17  0  Perceptive" "E S T J"; do
  grep -qxF "$line"$'\r' "$work/out" || fail "output lacks the line '$line'"
done
grep -q "Error Code" "$work/out" && fail "a complete script gave a failure report"
printf 'x\n' | "$zpti" >"$work/out" || fail "zpti exited with $? on a failure"
tail -n 2 "$work/out" | grep -q '^  Error Code 1114' || fail "no failure report for 'x'"

echo "== the installed zpti-score on the same input"
"$root/usr/bin/zpti-score" "$work/in" >"$work/scores" || fail "zpti-score exited with $?"
tail -n 1 "$work/scores" | grep -q ',complete,,50,ESTJ,13,4,12,2,12,6,17,0,' ||
  fail "zpti-score's row differs from zpti's table: $(tail -n 1 "$work/scores")"
MANWIDTH=80 man -l "$work/deb/usr/share/man/man1/zpti-score.1.gz" >/dev/null 2>"$work/man.err" &&
  [ ! -s "$work/man.err" ] || fail "man -l zpti-score(1): $(cat "$work/man.err")"

echo "== the installed manual page"
page=$root/usr/share/man/man1/zpti.1.gz
# A dpkg configured to leave out manual pages: read the one in the package.
[ -f "$page" ] || page=$work/deb/usr/share/man/man1/zpti.1.gz
MANWIDTH=80 man -l "$page" 2>"$work/man.err" >"$work/man.txt" || fail "man -l failed"
[ ! -s "$work/man.err" ] || fail "man -l warned: $(cat "$work/man.err")"
grep -q 'Error Code 1114' "$work/man.txt" || fail "man -l rendered no failure report"
tail -n 1 "$work/man.txt" | grep -q "^zpti $version .* ZPTI(1)$" ||
  fail "the manual's footer lacks the version: $(tail -n 1 "$work/man.txt")"

echo "== dpkg -r"
pkg -r zpti
[ ! -e "$zpti" ] || fail "$zpti is still there after dpkg -r"

echo "package checks passed: ${packages[*]}"
