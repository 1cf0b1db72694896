#!/usr/bin/env bash
# Builds and runs every test: the normal build, the sound tests under ThreadSanitizer, a short
# fuzzing run of the saved-game loader, then the AddressSanitizer and UndefinedBehaviorSanitizer
# build.
set -euo pipefail
cd "$(dirname "$0")"
scripts/ensure-packages.sh
# No folder includes a header of a folder above it.
scripts/check-includes.sh
jobs=$(nproc)

build() {   # build DIR [cmake options...]; with $target set, only that target
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
  if ! cmake --build "$dir" -j "$jobs" ${target:+--target "$target"} >"$dir/build.log" 2>&1; then
    grep -v '^\[' "$dir/build.log" | tail -n 200
    echo "Build failed in $dir (full log: $dir/build.log)"
    exit 1
  fi
}

build build -DCMAKE_BUILD_TYPE=RelWithDebInfo
# Runs CTest in DIR with the environment given before it, keeping the output for the summary.
run_tests() {   # run_tests DIR TIMEOUT
  ctest --test-dir "$1" -j "$jobs" --output-on-failure --timeout "$2" | tee "$1/ctest.log"
}
run_tests build 600

# The sound tests alone under ThreadSanitizer: the stream timer, the mixer and the main thread.
target=sound_tests build build-tsan -DCMAKE_BUILD_TYPE=Debug -DVELLORAMA_BENCH=OFF \
      -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g -fsanitize=thread" -DCMAKE_EXE_LINKER_FLAGS=-fsanitize=thread
VELLORAMA_PLATFORM=headless TSAN_OPTIONS=halt_on_error=1 build-tsan/tests/platform/sound_tests --gtest_brief=1

# The saved-game loader under libFuzzer (clang, ASan and UBSan) for a short run; a crash fails.
fuzz=build-fuzz
cmake -S . -B "$fuzz" -G Ninja -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=Debug \
      -DVELLORAMA_SANITIZE=ON -DVELLORAMA_BENCH=OFF -DVELLORAMA_FUZZ=ON -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" \
      -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link -fno-sanitize-coverage=trace-cmp" >/dev/null
if ! cmake --build "$fuzz" --target saved_game_fuzz -j "$jobs" >"$fuzz/build.log" 2>&1; then
  grep -v '^\[' "$fuzz/build.log" | tail -n 200
  echo "Build failed in $fuzz (full log: $fuzz/build.log)"
  exit 1
fi
rm -rf "$fuzz/corpus" && mkdir -p "$fuzz/corpus" && cp tests/fuzz/seeds/* "$fuzz/corpus/"
VELLORAMA_PLATFORM=headless "$fuzz/tests/fuzz/saved_game_fuzz" -runs=3000 -max_len=4096 \
  -artifact_prefix="$fuzz/" "$fuzz/corpus" >"$fuzz/fuzz.log" 2>&1 || { tail -n 60 "$fuzz/fuzz.log"; exit 1; }
tail -n 1 "$fuzz/fuzz.log"

build build-asan -DCMAKE_BUILD_TYPE=Debug -DVELLORAMA_SANITIZE=ON -DVELLORAMA_BENCH=OFF \
      -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 run_tests build-asan 900

# One line for both CTest runs: cases passed, failed and skipped (skipped: run only inside another
# test, or needing what this machine lacks).
summary() {
  local total=0 failed=0 skipped=0 log
  for log in build/ctest.log build-asan/ctest.log; do
    total=$((total + $(sed -n 's/.*tests failed out of \([0-9]*\).*/\1/p' "$log")))
    failed=$((failed + $(sed -n 's/.*, \([0-9]*\) tests failed out of.*/\1/p' "$log")))
    skipped=$((skipped + $(grep -c -E '\((Skipped|Disabled)\)$' "$log" || true)))
  done
  echo "tests: $((total - failed - skipped)) passed, $failed failed, $skipped skipped"
}
summary
