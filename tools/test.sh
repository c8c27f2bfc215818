#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test,
# then builds the fuzz targets with clang and runs each for a short, fixed number of runs.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh
jobs=$(nproc)
cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSYLVANOR_SANITIZE=ON
cmake --build build/asan -j "$jobs"
(
  cd build/asan
  export QT_QPA_PLATFORM=offscreen
  ctest --output-on-failure -j "$jobs"
)
cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DSYLVANOR_FUZZ=ON -DSYLVANOR_TESTS=OFF
cmake --build build/fuzz -j "$jobs" --target fuzz_targets
bash fuzz/run.sh build/fuzz 4000
