#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Reads the hardening of a Release build off what it produced, since
# hardening-check misreads a static-pie executable:
#   - every binary given: full RELRO (GNU_RELRO and BIND_NOW), position
#     independence, and the IBT and SHSTK marking where the C library allows;
#   - the unstripped BUILD_DIR/zpti: the program's own functions (main and
#     those in namespace zpti) check a stack canary (calls to
#     __stack_chk_fail) and start with endbr64; fortified calls and stack
#     clash probes of its own are counted;
#   - every object in BUILD_DIR: the IBT and SHSTK property note, and the
#     compile commands: the hardening flags.
# Usage: .ci/check-hardening.sh BUILD_DIR [BINARY...]   (default BUILD_DIR/zpti)
set -euo pipefail

fail() {
  echo "check-hardening.sh: $*" >&2
  exit 1
}

build=${1:?usage: check-hardening.sh BUILD_DIR [BINARY...]}
shift
binaries=("$@")
[ ${#binaries[@]} -gt 0 ] || binaries=("$build/zpti")
[ -f "$build/zpti" ] || fail "no $build/zpti"

# Debian 12 builds its C library without CET, so nothing linked with it can be
# marked: the linker keeps the marking only if every object has it.
libc=$(${CXX:-c++} -print-file-name=libc.a)
libc_has_cet=0
readelf -nW "$libc" 2>/dev/null | grep -q 'x86 feature: IBT, SHSTK' && libc_has_cet=1

for binary in "${binaries[@]}"; do
  echo "-- $binary"
  headers=$(readelf -lW "$binary")
  dynamic=$(readelf -dW "$binary")
  grep -q 'GNU_RELRO' <<<"$headers" || fail "$binary: no GNU_RELRO segment"
  grep -Eq '\(FLAGS\).*BIND_NOW|\(FLAGS_1\).*NOW' <<<"$dynamic" ||
    fail "$binary: no BIND_NOW (RELRO only partial)"
  grep -Eq '\(FLAGS_1\).*PIE' <<<"$dynamic" || fail "$binary: not position-independent"
  echo "full RELRO (GNU_RELRO, BIND_NOW), PIE"
  if readelf -nW "$binary" | grep -q 'x86 feature: IBT, SHSTK'; then
    echo "marked for IBT and SHSTK"
  elif [ "$libc_has_cet" = 1 ]; then
    fail "$binary: no IBT and SHSTK marking, though $libc has it"
  else
    echo "not marked for IBT and SHSTK: $libc is built without them"
  fi
done

echo "-- the program's own code in $build/zpti"
disassembly=$(objdump -d --no-show-raw-insn -C "$build/zpti")
[ -n "$disassembly" ] || fail "objdump read nothing from $build/zpti"
own=$'^[0-9a-f]+ <(zpti::|main>)'
own_functions=$(grep -cE "$own" <<<"$disassembly" || true)
[ "$own_functions" -gt 1 ] || fail "$build/zpti has no symbols of its own: stripped?"
# For each of our functions: its first instruction, each checking call it
# makes, and each stack probe: an or of 0 into the stack, or the push and pop
# that probes before a call that does not return.
calls=$(awk -v own="$own" '/^[0-9a-f]+ <.*>:$/ { mine = ($0 ~ own); first = mine; last = ""; next }
  mine && first && NF > 1 { print "first", $2; first = 0 }
  mine && /call/ && /_chk/ { sub(/.*</, ""); sub(/[+>].*/, ""); print "call", $0 }
  mine && /or[bwlq]? +\$0x0,([0-9a-fx]*)?\(%rsp\)/ { print "probe" }
  mine && last ~ /push +%rax$/ && /pop +%rax$/ { print "probe" }
  mine && NF > 1 { last = $0 }' <<<"$disassembly")
canaries=$(grep -c '^call __stack_chk_fail$' <<<"$calls" || true)
branch_targets=$(grep -c '^first endbr64$' <<<"$calls" || true)
fortified=$(grep '^call ' <<<"$calls" | grep -v '__stack_chk_fail' | sort -u | sed 's/^call //' |
  tr '\n' ' ' || true)
probes=$(grep -c '^probe$' <<<"$calls" || true)
[ "$canaries" -gt 0 ] || fail "no function of zpti's own checks a stack canary"
[ "$branch_targets" -gt 0 ] || fail "no function of zpti's own starts with endbr64"
echo "$own_functions functions: $canaries canary checks, $branch_targets start with endbr64"
echo "fortified calls: ${fortified:-none (no call of its own has a size the compiler knows)}"
echo "stack clash probes: $probes (frames over a page, and calls that do not return)"

echo "-- objects and compile commands in $build"
objects=$(find "$build" -path '*/CMakeFiles/*.dir/*' -name '*.o')
[ -n "$objects" ] || fail "no object files in $build"
unmarked=0
for object in $objects; do
  readelf -nW "$object" | grep -q 'x86 feature: IBT, SHSTK' ||
    { echo "not marked: $object"; unmarked=$((unmarked + 1)); }
done
[ "$unmarked" = 0 ] || fail "$unmarked objects lack the IBT and SHSTK property"
echo "$(wc -l <<<"$objects") objects, all marked for IBT and SHSTK"
commands=$build/compile_commands.json
[ -f "$commands" ] || fail "no $commands"
for flag in -fstack-protector-strong -fstack-clash-protection -fcf-protection \
  -D_FORTIFY_SOURCE=2 -Werror=format-security; do
  missing=$(grep '"command"' "$commands" | grep -cv -- "$flag" || true)
  [ "$missing" = 0 ] || fail "$missing compile commands lack $flag"
done
echo "every compile command has the hardening flags"
