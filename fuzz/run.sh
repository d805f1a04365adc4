#!/bin/sh
# Builds the script parser fuzzer with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer)
# and runs it for the given number of seconds (default 600), from the repository root:
#
#   fuzz/run.sh [SECONDS]
#
# The corpus grows in build-fuzz/corpus (seeded with the game's scripts) and is kept between
# runs; a crash leaves its input in build-fuzz/ and makes the script fail. Kept apart from the
# CMake build, which uses g++.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
seconds=${1:-600}
out="$root/build-fuzz"
mkdir -p "$out/corpus"

clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
  -I"$root" "$here/ParserFuzzer.cpp" "$root/novel/ScriptParser.cpp" "$root/novel/SjisGlyphs.cpp" \
  "$root/novel/ScriptLines.cpp" "$root/novel/TagArgs.cpp" -o "$out/parser-fuzzer"

if [ -z "$(ls -A "$out/corpus")" ]; then
  cp "$root"/content/script/*.txt "$out/corpus/"
fi

cd "$out"
./parser-fuzzer -max_total_time="$seconds" -max_len=2048 -dict="$here/script.dict" -print_final_stats=1 corpus
