#!/usr/bin/env bash
# Checks the game as it is installed: the desktop entry and the AppStream metadata validate, the
# install lays out the files a player's machine gets (data only as data.dat); the installed game
# started headless from an unrelated folder holding someone else's data/ folder, with a fresh
# HOME, reaches the title reading its data from the archive, and on quitting writes its save
# below that HOME and nothing in the folder it was started from; --help and --version need no
# window; without a display it says why in one line and ends with 1; the installed tools run on
# data.dat as it is; and the three Debian packages pass lintian.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh desktop-file-utils appstream lintian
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

grep -qx "StartupWMClass=example.velmora.Velmora" "$prefix/share/applications/example.velmora.Velmora.desktop" ||
  fail "the desktop entry's StartupWMClass is not the game's id"

# The installed game, from an unrelated folder holding a data/ folder of someone else's, with a
# fresh HOME.
mkdir "$scratch/home" "$scratch/work" "$scratch/work/data"
echo "not the game's" > "$scratch/work/data/notes.txt"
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
left=$(cd "$scratch/work" && find . -mindepth 1 | sort | tr '\n' ' ')
[ "$left" = "./data ./data/notes.txt " ] || fail "the game wrote into its working directory: $left"
[ "$(cat "$scratch/work/data/notes.txt")" = "not the game's" ] || fail "the game changed the stray data folder"
grep -q "^velmora 1" "$scratch/home/.local/state/velmora/last-run.log" || fail "no last-run.log in HOME/.local/state/velmora"

# No window is needed to ask, and without a display the game says why in one line, status 1.
nodisplay=(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR HOME="$scratch/home")
for option in --help --version; do
  status=0
  (cd "$scratch/work" && "${nodisplay[@]}" "$prefix/games/velmora" "$option") >"$scratch/out" 2>"$scratch/err" || status=$?
  [ "$status" -eq 0 ] && [ -s "$scratch/out" ] && [ ! -s "$scratch/err" ] || fail "velmora $option: status $status"
done
grep -qx "velmora 1\.[0-9.]*" "$scratch/out" || fail "velmora --version printed $(cat "$scratch/out")"
status=0
(cd "$scratch/work" && "${nodisplay[@]}" "$prefix/games/velmora") >"$scratch/out" 2>"$scratch/err" || status=$?
[ "$status" -eq 1 ] || fail "without a display the game ended with $status"
[ "$(wc -l <"$scratch/err")" -eq 1 ] && grep -q "^velmora: cannot open a window" "$scratch/err" ||
  fail "without a display the game said: $(cat "$scratch/err")"
status=0
(cd "$scratch/work" && "${nodisplay[@]}" "$prefix/games/velmora" --bogus) >/dev/null 2>"$scratch/err" || status=$?
[ "$status" -eq 2 ] && grep -q "^usage: velmora" "$scratch/err" || fail "an unknown option gave $status"

# The installed tools on the installed data.dat, from a folder of no data.
mkdir "$scratch/tools"
(cd "$scratch/tools" && env HOME="$scratch/home" "$prefix/bin/velmora-sim" --players 1:1,2:1 --matches 20) \
  >"$scratch/out" 2>"$scratch/err" || { cat "$scratch/err" >&2; fail "the installed velmora-sim did not run"; }
grep -q "^20 matches" "$scratch/out" || fail "velmora-sim printed: $(head -3 "$scratch/out")"
(cd "$scratch/tools" && "$prefix/bin/velmora-script" check) >"$scratch/out" 2>&1 ||
  { cat "$scratch/out" >&2; fail "the installed velmora-script check found something"; }
[ -z "$(ls -A "$scratch/tools")" ] || fail "the tools wrote into their working directory"

# The three packages, and what lintian says of them. Any error, or a warning not accepted here,
# fails the check. Accepted, and why:
#   initial-upload-closes-no-bugs: the packages are made for the game's own releases, not for
#   Debian's archive, so there is no bug asking for them to close.
accepted_warnings='^W: velmora(-data|-tools)?: initial-upload-closes-no-bugs '
(cd "$build" && rm -f velmora*_*.deb && cpack -G DEB >/dev/null)
debs=("$build"/velmora_*.deb "$build"/velmora-data_*.deb "$build"/velmora-tools_*.deb)
for deb in "${debs[@]}"; do [ -f "$deb" ] || fail "cpack made no ${deb##*/}"; done
dpkg-deb -f "$build"/velmora-data_*.deb Architecture | grep -qx all || fail "velmora-data is not Architecture: all"
lintian_out=$scratch/lintian.txt
lintian -EviIL +pedantic "${debs[@]}" >"$lintian_out" 2>&1 || true
cat "$lintian_out"
! grep -q "^E: " "$lintian_out" || fail "lintian found errors"
unexplained=$(grep "^W: " "$lintian_out" | grep -Ev "$accepted_warnings" || true)
[ -z "$unexplained" ] || fail "lintian warnings nobody explained: $unexplained"
echo "install-check: installed layout, desktop entry, metadata, the installed game's first run, its command line, the tools on data.dat and the packages are fine"
