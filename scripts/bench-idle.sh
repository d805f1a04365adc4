#!/usr/bin/env bash
# The game's costs, under Xvfb with SDL's software renderer, in the four figures it is held to:
#  - idle: the CPU of four screens that wait for the player (the title, a story page waiting for
#    a click, the selection screen, a match waiting for the human), and of the X server beside it;
#  - a rival's turn: the CPU over the rivals' turns while the human passes, X server included;
#  - start: the time to the title's first frame, from loose files and from data.dat alone;
#  - memory: the peak resident memory over one whole session (title, the prologue skipped
#    through, selection, a full match with the human passing, the album);
#  - cut-ins: the CPU, X server included, over the frames that show a card's cut-in alone, in a
#    match against the rival who plays obstructions most, the human passing (the game says when
#    each cut-in begins and ends).
# Each measuring window lasts SECONDS (default 10); CPU is in percent of one core. Not a test:
# the figures depend on the machine (scripts/bench-peer.sh measures a peer engine the same way).
#
#   scripts/bench-idle.sh [BUILD_DIR] [SECONDS]
#
# Needs xvfb, xdotool and imagemagick (apt-get install xvfb xdotool imagemagick) and the data
# archive (the build's data_archive target). Uses display :${BENCH_DISPLAY:-97}.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
seconds=${2:-10}
display=:${BENCH_DISPLAY:-97}
work=$(mktemp -d)
xvfb_pid=
game_pid=
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do xdpyinfo -display "$display" >/dev/null 2>&1 && break; sleep 0.1; done
export DISPLAY=$display SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy
# A player of its own, so that the runs see the same screens whatever the machine's player left
# (full screen, a kept match that adds a title entry) and leave that player's files alone: the
# window unscaled, and Ctrl skipping the story whether it was read or not.
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/share XDG_STATE_HOME=$work/state
mkdir -p "$XDG_CONFIG_HOME/velmora"
printf 'fullscreen = false\nwindow_width = 800\nwindow_height = 600\nskip_read_only = false\n' \
  >"$XDG_CONFIG_HOME/velmora/settings.ini"

ticks=$(getconf CLK_TCK)
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

# Starts the game (with any arguments given) and waits for its window and the title.
start_game() {
  cd "$work"
  VELMORA_TIMING=1 VELMORA_TIMING_MARK=cg_cic "$build/velmora" "$@" 2>"$work/stderr" &
  game_pid=$!
  cd - >/dev/null
  for _ in $(seq 100); do
    window=$(xdotool search --sync --onlyvisible --pid "$game_pid" 2>/dev/null | head -1) && [ -n "$window" ] && break
    sleep 0.1
  done
  sleep 2  # loading and the title's first frames
}

stop_game() {
  peak=$(awk '/VmHWM/ {print $2}' "/proc/$game_pid/status")
  kill "$game_pid"
  wait "$game_pid" 2>/dev/null || true
  game_pid=
  echo "$peak"
}

# Game pixels to the window (the window opens at 800x600, unscaled).
click() {
  xdotool mousemove --window "$window" "$1" "$2" click 1
  sleep "${3:-1}"
}

measure() {
  local name=$1
  [ "${2:-}" = still ] || { xdotool mousemove --window "$window" 5 5; sleep 1; }  # off every entry and card
  local before after xbefore xafter
  before=$(cpu_ticks "$game_pid")
  xbefore=$(cpu_ticks "$xvfb_pid")
  sleep "$seconds"
  after=$(cpu_ticks "$game_pid")
  xafter=$(cpu_ticks "$xvfb_pid")
  awk -v n="$name" -v t=$((after - before)) -v x=$((xafter - xbefore)) -v hz="$ticks" -v s="$seconds" \
    'BEGIN { printf "%-28s %5.1f%% of a core, %5.1f%% with the X server\n", n, 100 * t / hz / s, 100 * (t + x) / hz / s }'
}

# Clicks the human's pass area every second for the given seconds: each click ends the human's
# action or buy phase, so the rivals play their turns in between.
pass_turns() {
  local end=$((SECONDS + $1))
  while [ $SECONDS -lt $end ]; do
    xdotool mousemove --window "$window" 40 585 click 1
    sleep 1
  done
}

# Whether the screen shows the title again (compared with the title's own screenshot).
at_title() {
  import -window "$window" "$work/now.png" 2>/dev/null
  [ "$(compare -metric AE -fuzz 5% "$work/title.png" "$work/now.png" null: 2>&1 | cut -d' ' -f1)" -lt 20000 ] 2>/dev/null
}

resident() { awk '/VmRSS/ {print $2}' "/proc/$game_pid/status"; }

# Every 50 ms until stopped: wall-clock milliseconds, the game's and the X server's CPU ticks
# (builtins only, so the sampler's own forks stay few).
sample_cpu() {
  local game xs
  while [ -r "/proc/$game_pid/stat" ]; do
    read -r -a game <"/proc/$game_pid/stat" || break
    read -r -a xs <"/proc/$xvfb_pid/stat" || break
    echo "${EPOCHREALTIME/./} $((game[13] + game[14])) $((xs[13] + xs[14]))"
    sleep 0.05
  done
}

# The CPU over the times the game said a cut-in was on the screen (and 50 ms after each, for the
# X server's share of the last frame), from the samples taken meanwhile.
cutin_cpu() {
  awk -v hz="$ticks" '
    FNR == NR { if ($1 == "mark" && $3 == "shown") { on[++n] = $5 } else if ($1 == "mark" && $3 == "gone") off[n] = $5 + 50; next }
    { t = $1 / 1000
      if (seen) {
        mid = (t + lt) / 2
        for (i = 1; i <= n; ++i) if (mid >= on[i] && (!(i in off) || mid <= off[i])) { g += $2 - lg; x += $3 - lx; ms += t - lt; break }
      }
      seen = 1; lt = t; lg = $2; lx = $3 }
    END {
      if (ms <= 0) { print "no cut-in was shown"; exit }
      printf "%5.1f%% of a core, %5.1f%% with the X server (%d shown, %.1f s in all)\n", 100 * g / hz / (ms / 1000), 100 * (g + x) / hz / (ms / 1000), n, ms / 1000 }
  ' "$work/stderr" "$work/samples"
}

peak_kb=0
note_peak() { [ "$1" -gt "$peak_kb" ] && peak_kb=$1 || true; }

echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
start_game
first_frame=$(sed -n "s/.*frame 2 presented at \(.*\) (.*/\1/p" "$work/stderr" | head -1)
xdotool mousemove --window "$window" 5 5
sleep 1
import -window "$window" "$work/title.png"
measure "title"
note_peak "$(stop_game)"

start_game
click 640 300 4            # the prologue; its first page types out, then waits for a click
measure "story page (waiting)"
note_peak "$(stop_game)"

start_game
click 600 360 3            # the card game: the selection screen
measure "selection screen"
click 150 160 2            # the first rival
click 98 536 10           # start: the deal, then the human is to play
measure "match (human to play)"
# The human passes each phase as soon as it comes, so the window is filled with the rivals'
# turns (their slides, banners and cut-ins) and the short hand-overs between them.
pass_turns "$((seconds + 1))" &
passer=$!
measure "rivals' turns (in motion)" still
wait "$passer"
note_peak "$(stop_game)"

# Cut-ins: the rival fond of obstructions at the first level, for six measuring windows.
start_game
click 600 360 3
click 150 320 1
click 570 177 1
sample_cpu >"$work/samples" &
sampler=$!
click 98 536 8
pass_turns "$((seconds * 6))"
kill "$sampler" 2>/dev/null || true
cutins=$(cutin_cpu)
note_peak "$(stop_game)"

# Start from data.dat alone: a folder holding nothing else.
archive_first=
if [ -f "$build/data.dat" ]; then
  mkdir -p "$work/archived"
  ln -sf "$build/data.dat" "$work/archived/data.dat"
  firsts=()
  for _ in 1 2 3; do
    start_game --data "$work/archived"
    firsts+=("$(sed -n "s/.*frame 2 presented at \([0-9.]*\) ms.*/\1/p" "$work/stderr" | head -1)")
    note_peak "$(stop_game)"
  done
  archive_first="$(printf '%s\n' "${firsts[@]}" | sort -n | sed -n 2p) ms (median of 3: ${firsts[*]})"
fi

# One whole session for the peak memory: the prologue skipped through with Ctrl held, the card
# game played to its end with the human passing, then the album.
session_peak=0
skip_story() { xdotool keydown ctrl; sleep "$1"; xdotool keyup ctrl; }
start_game
click 640 300 2
skip_story 20
click 150 486 1            # the prologue's choice: straight to a match
skip_story 15
for _ in $(seq 30); do at_title && break; click 400 300 1; done
sleep 2
title_before_kb=$(resident)
click 600 360 3
click 150 160 2
click 98 536 10
# The match ends in a question: the last answer goes back to the title, after a farewell.
for _ in $(seq 60); do
  at_title && break
  pass_turns 5
  click 150 528 1
done
sleep 2
title_after_kb=$(resident)
click 600 480 4            # the album
click 400 300 2
session_peak=$(stop_game)

echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "title first frame           ${first_frame:-?} (loose files)"
echo "title first frame           ${archive_first:-? (no data.dat in the build)} (data.dat)"
echo "peak resident memory        $((session_peak / 1024)) MB over a whole session ($((peak_kb / 1024)) MB the highest of the runs above)"
echo "cut-ins                     $cutins"
echo "resident at the title        $((title_before_kb / 1024)) MB before the match, $((title_after_kb / 1024)) MB after it"
