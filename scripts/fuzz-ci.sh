#!/usr/bin/env bash
# CI: every fuzz target for 60 seconds each (fuzz/run.sh builds them with clang first). A crash
# fails the run and leaves its input in build-fuzz/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh clang libclang-rt-14-dev
sh fuzz/run.sh 60
