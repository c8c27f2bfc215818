#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh
jobs=$(nproc)
cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSYLVANOR_SANITIZE=ON
cmake --build build/asan -j "$jobs"
cd build/asan
export QT_QPA_PLATFORM=offscreen
ctest --output-on-failure -j "$jobs"
