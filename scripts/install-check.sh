#!/usr/bin/env bash
# Checks the game as it is installed: the desktop entry and the AppStream metadata validate, the
# install lays out the files a player's machine gets (data only as data.dat), and the installed
# game started headless from an unrelated folder with a fresh HOME reaches the title, reading
# its data from the archive, and on quitting writes its save below that HOME and nothing in the
# folder it was started from.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh desktop-file-utils appstream
build=${VELMORA_BUILD_DIR:-build}
cmake --build "$build" -j"$(nproc)" --target velmora velmora-sim velmora-script data_archive package_files
scratch=$(mktemp -d)
game_pid=
cleanup() {
  if [ -n "$game_pid" ]; then kill "$game_pid" 2>/dev/null || true; fi
  rm -rf "$scratch"
}
trap cleanup EXIT
prefix=$scratch/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "install-check: $*" >&2; exit 1; }

desktop-file-validate "$prefix/share/applications/example.velmora.Velmora.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/example.velmora.Velmora.metainfo.xml"

for f in games/velmora bin/velmora-sim bin/velmora-script share/games/velmora/data.dat \
         share/applications/example.velmora.Velmora.desktop share/metainfo/example.velmora.Velmora.metainfo.xml \
         share/man/man6/velmora.6.gz share/man/man1/velmora-sim.1.gz share/man/man1/velmora-script.1.gz; do
  [ -f "$prefix/$f" ] || fail "$f is not installed"
done
for size in 16 24 32 48 64 128 256; do
  [ -f "$prefix/share/icons/hicolor/${size}x$size/apps/velmora.png" ] || fail "no ${size}px icon"
done
[ ! -e "$prefix/share/games/velmora/data" ] || fail "loose data is installed"

# The installed game, from an unrelated folder with a fresh HOME.
mkdir "$scratch/home" "$scratch/work"
log=$scratch/game.log
(cd "$scratch/work" && exec env -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME="$scratch/home" \
   SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy VELMORA_TIMING=1 "$prefix/games/velmora") 2>"$log" &
game_pid=$!
# The title picture is read once loading is over and the title starts.
for _ in $(seq 1 600); do
  grep -q "data/graphic/title.png read from data.dat" "$log" && break
  kill -0 "$game_pid" 2>/dev/null || break
  sleep 0.1
done
grep -q "data/graphic/title.png read from data.dat" "$log" || { cat "$log" >&2; fail "the title was not reached"; }
! grep -q "read from a loose file" "$log" || fail "the installed game read a loose file"
# SDL turns SIGTERM into a quit request: the game ends through its normal close.
kill -TERM "$game_pid"
status=0
wait "$game_pid" || status=$?
game_pid=
[ "$status" -eq 0 ] || { cat "$log" >&2; fail "the game exited with $status"; }
save=$scratch/home/.local/share/velmora/save000.sav
[ -f "$save" ] && [ "$(stat -c %s "$save")" -eq 10 ] || fail "no ten-byte save in HOME/.local/share/velmora"
[ -z "$(ls -A "$scratch/work")" ] || fail "the game wrote into its working directory: $(ls -A "$scratch/work")"
echo "install-check: installed layout, desktop entry, metadata and the installed game's first run are fine"
