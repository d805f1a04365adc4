#!/usr/bin/env bash
# Checks that the game as it ships holds no part of the test driver or the headless backend:
# those are linked into the tests and tools only. Takes the game binary (default build/velmora).
set -euo pipefail
cd "$(dirname "$0")/.."
game=${1:-${VELMORA_BUILD_DIR:-build}/velmora}
symbols=$(nm -C "$game")
[ -n "$symbols" ] || { echo "check-ship-symbols: $game has no symbol table to check" >&2; exit 1; }
if found=$(grep -i -E 'testdriver|headless' <<<"$symbols"); then
  echo "check-ship-symbols: $game holds test-only code:" >&2
  echo "$found" >&2
  exit 1
fi
echo "check-ship-symbols: $game holds no test driver or headless backend"
