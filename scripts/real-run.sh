#!/usr/bin/env bash
# Walks the real game on the real backend: the SDL build under Xvfb with a window manager, driven
# by keys, the pointer and SDL's virtual controller, from the title through a story, matches
# quit and taken up again, a reward and the album, at several window shapes and full screen;
# each screen checked by a few pixels and by the game's own trace. Prints what it reached and
# ends with 0 when every step was reached. Screenshots are left in $VELMORA_RUN_SHOTS if set.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh xvfb xdotool imagemagick openbox python3
build=${VELMORA_BUILD_DIR:-build}
cmake --build "$build" -j"$(nproc)" --target velmora velmora-sim media content >/dev/null
exec python3 scripts/real_run.py "$build"
