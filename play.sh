#!/usr/bin/env bash
# Builds the game (release), generates its data set and starts it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/ensure-packages.sh
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELLORAMA_BENCH=OFF >/dev/null
if ! cmake --build build-release -j "$(nproc)" --target vellorama game_data >build-release/build.log 2>&1; then
  grep -v '^\[' build-release/build.log | tail -n 200
  echo "Build failed (full log: build-release/build.log)"
  exit 1
fi
# The build generates the data set into build-release/data, with the setup file that names it.
export VELLORAMA_SETUP="$PWD/build-release/data/vellorama-setup.ini"
exec build-release/vellorama "$@"
