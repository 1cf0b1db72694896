#!/usr/bin/env bash
# check_links_test.sh CHECK-SCRIPT BUILD-DIR COMPILER: a call into a lower folder passes, one into
# a higher folder fails naming both, and the game's own libraries pass.
set -uo pipefail
check=$1
compiler=$3
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
fail() { echo "FAILED: $*"; exit 1; }
cd "$tree" || exit 1

echo 'int Lower() { return 1; }' >low.cpp
echo 'int Lower(); int Higher() { return Lower(); }' >high.cpp
echo 'int Higher(); int Reaching() { return Higher(); }' >reach.cpp
"$compiler" -c low.cpp high.cpp reach.cpp || fail "cannot compile"
for sub in platform draw core world render ui park rides trackpaint; do ar rc "libvl_$sub.a"; done
ar rc libvl_draw.a low.o && ar rc libvl_world.a high.o
"$check" "$tree" 2>out || fail "a downward call refused: $(cat out)"
ar rc libvl_core.a reach.o
if "$check" "$tree" 2>out; then fail "an upward call passed"; fi
grep -q 'core/ needs Higher() from world/' out || fail "unclear message: $(cat out)"

"$check" "$2" || fail "the game's own libraries reach up"
echo ok
