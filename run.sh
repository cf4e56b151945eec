#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
# Only the program and what it loads; ./test.sh builds the tests and benchmarks.
cmake --build build -j "$(nproc)" --target zentrob
exec ./build/app/zentrob "$@"
