#!/usr/bin/env bash
# Builds the game (release), generates its data set and starts it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/ensure-packages.sh
echo "play.sh: building the game and generating its data in build-release/ (log: build-release/build.log)..."
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELLORAMA_BENCH=OFF >/dev/null
build() {
  if ! cmake --build build-release -j "$(nproc)" --target vellorama vellorama-headless game_data >build-release/build.log 2>&1; then
    grep -v '^\[' build-release/build.log | tail -n 200
    echo "Build failed (full log: build-release/build.log)"
    exit 1
  fi
}
build
# The data set is checked the way the game starts on it (a short headless run, with a lock folder
# of its own so that a game already running does not count against it); when a file is missing or
# damaged, it is generated again.
data="$PWD/build-release/data"
check_lock=$(mktemp -d)
if ! XDG_RUNTIME_DIR="$check_lock" build-release/tools/headless/vellorama-headless --root "$data" --frames 2 \
     >/dev/null 2>&1; then
  echo "play.sh: the data set in build-release/data is missing or damaged; generating it again..."
  rm -f "$data/.generated"
  build
fi
rm -rf "$check_lock"
# The build generates the data set into build-release/data, with the setup file that names it.
export VELLORAMA_SETUP="$data/vellorama-setup.ini"
exec build-release/vellorama "$@"
