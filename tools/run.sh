#!/usr/bin/env bash
# Builds the editor and the converters, then starts the editor.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DSYLVANOR_TESTS=OFF
cmake --build build/release
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  exec xvfb-run -a build/release/bin/Sylvanor "$@"
fi
exec build/release/bin/Sylvanor "$@"
