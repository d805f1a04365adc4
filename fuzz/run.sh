#!/bin/sh
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer)
# and runs each for the given number of seconds (default 600), one after another, from the
# repository root:
#
#   fuzz/run.sh [SECONDS] [TARGET...]
#
# Targets: card-table, rival-table, save, parser (the script line parser), novel (the script
# engine playing a fuzzed script headless for a few hundred frames), and the player's files and
# the archive: settings (settings.ini read, written and read again), records (records.txt read,
# a match added, read again), read-marks (a script's read marks read, written and read again)
# and archive (a fuzzed data.dat listed and every member read); all of them by default.
# Each corpus grows in build-fuzz/corpus/<target>, seeded with the game's own data, and is kept
# between runs; a crash leaves its input in build-fuzz/ and makes the script fail. The clang
# build lives in build-fuzz/obj, apart from the game's own (g++) build folder.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
seconds=${1:-600}
[ $# -gt 0 ] && shift
targets=${*:-card-table rival-table save parser novel settings records read-marks archive}
out="$root/build-fuzz"

# The game's own build under clang, which compiles copies of the sources with their Shift-JIS
# literals escaped (made by sjisconv, as every clang build of the game does).
CC=clang CXX=clang++ cmake -S "$root" -B "$out/obj" -DVELMORA_FUZZ=ON -DVELMORA_TESTS=OFF >/dev/null
cmake --build "$out/obj" -j"${FUZZ_JOBS:-2}" --target $(for t in $targets; do printf '%s-fuzzer ' "$t"; done)

# The game's text files as it reads them: Shift-JIS with CR LF line ends.
game_text() {
  iconv -f UTF-8 -t CP932 "$1" 2>/dev/null | sed 's/$/\r/' || cat "$1"
}

seed() {
  corpus="$out/corpus/$1"
  mkdir -p "$corpus"
  [ -n "$(ls -A "$corpus")" ] && return 0
  case $1 in
    card-table) game_text "$root/content/data/cd.csv" >"$corpus/cd.csv" ;;
    rival-table) game_text "$root/content/data/ai.csv" >"$corpus/ai.csv" ;;
    save)
      printf '\0\0\0\0\0\0\0\0\0\0' >"$corpus/none.sav"
      printf '\1\0\1\0\0\1\1\0\0\1' >"$corpus/some.sav" ;;
    parser | novel)
      for f in "$root"/content/script/*.txt; do game_text "$f" >"$corpus/$(basename "$f")"; done ;;
    settings)
      cp "$here/seeds/settings.ini" "$corpus/settings.ini"
      printf 'music_volume = 40\ntext_speed = fast\nwindow_width = 1024\n' >"$corpus/short.ini" ;;
    records) cp "$here/seeds/records.txt" "$corpus/records.txt" ;;
    read-marks) cp "$here/seeds/read-marks.txt" "$corpus/read-marks.txt" ;;
    archive)
      # Small archives of the game's own tables and scripts, packed as the build packs data.dat.
      tmp=$(mktemp -d)
      mkdir -p "$tmp/data" "$tmp/script"
      for f in data/cd.csv data/ai.csv script/explain.txt script/reward.txt; do game_text "$root/content/$f" >"$tmp/$f"; done
      (cd "$tmp" && cmake -E tar cf "$corpus/tables.zip" --format=zip -- data/cd.csv data/ai.csv &&
        cmake -E tar cf "$corpus/scripts.zip" --format=zip -- script/explain.txt script/reward.txt)
      rm -r "$tmp" ;;
  esac
}

# The longest input each target is given: an archive needs room for a few members.
max_len() {
  case $1 in archive) echo 65536 ;; *) echo 4096 ;; esac
}

dict() {
  case $1 in parser | novel) echo "-dict=$here/script.dict" ;; esac
}

# The system libraries' memory kept for the process's life (fontconfig's, for the engine's font)
# is not a finding; CI sets the same options.
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$root/.ci/lsan.supp:print_suppressions=0}"

# The targets of the player's files write a file every run and flush it to the disk; a scratch
# folder in memory keeps that from setting the pace.
[ -d /dev/shm ] && [ -w /dev/shm ] && export TMPDIR="${FUZZ_TMPDIR:-/dev/shm}"

status=0
for t in $targets; do
  seed "$t"
  echo "== $t: ${seconds}s"
  (cd "$out" && "./obj/fuzz/$t-fuzzer" -max_total_time="$seconds" -max_len=$(max_len "$t") -timeout=60 -rss_limit_mb=2048 \
    -artifact_prefix="$out/" $(dict "$t") -print_final_stats=1 "$out/corpus/$t") || status=1
done
exit $status
