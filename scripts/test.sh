#!/usr/bin/env bash
# Builds the game, its tools and its tests, then runs the tests headless.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh libgtest-dev googletest xvfb
build=${VELMORA_BUILD_DIR:-build}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_WERROR=ON ${VELMORA_CMAKE_ARGS:-} >/dev/null
cmake --build "$build" -j"$(nproc)"
cd "$build"
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ctest -j"$(nproc)" --timeout 300 --output-on-failure
