#!/usr/bin/env bash
# check_includes_test.sh CHECK-SCRIPT SOURCE-ROOT: a downward include passes, an upward one fails
# naming the file and line, and the game's own tree passes.
set -uo pipefail
check=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
fail() { echo "FAILED: $*"; exit 1; }

mkdir -p "$tree/src/draw" "$tree/src/core" "$tree/src/render"
printf '#include "platform/host.h"\n#include "draw/screen.h"\n' >"$tree/src/draw/screen.cpp"
printf '#include "draw/screen.h"\n#include <vector>\n' >"$tree/src/core/frame.h"
printf '#include "world/map_store.h"\n#include "other/thing.h"\n' >"$tree/src/render/paint.cpp"
printf '#include "trackpaint/all.h"\n' >"$tree/src/main.cpp"
"$check" "$tree/src" 2>"$tree/out" || fail "downward includes refused: $(cat "$tree/out")"

printf '#include "draw/palette.h"\n  #  include "core/park_state.h"\n' >"$tree/src/draw/palette.cpp"
if "$check" "$tree/src" 2>"$tree/out"; then fail "an upward include passed"; fi
grep -q 'src/draw/palette.cpp:2: draw/ includes "core/park_state.h"' "$tree/out" || fail "unclear message: $(cat "$tree/out")"
[[ $(grep -c 'includes "' "$tree/out") -eq 1 ]] || fail "more than the one upward include named: $(cat "$tree/out")"

"$check" "$2" || fail "the game's own tree reaches up"
echo "ok"
