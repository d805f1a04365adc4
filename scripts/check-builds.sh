#!/usr/bin/env bash
# Builds the game and its tools the way a user would (Release) and with clang, warnings as
# errors, so that warnings only an optimising build or another compiler reports reach
# developers first. Tests are not built or run here: the main suite covers behaviour.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh clang
targets=(velmora velmora-sim velmora-script sjisconv mediagen)
build_variant() {
  local dir=$1
  shift
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release -DVELMORA_WERROR=ON -DVELMORA_TESTS=OFF "$@" >/dev/null
  cmake --build "$dir" -j"$(nproc)" --target "${targets[@]}"
  echo "check-builds: $dir built"
}
build_variant build-release
build_variant build-clang -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
