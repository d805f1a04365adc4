#!/usr/bin/env bash
# Idle cost of the game: starts build/velmora under Xvfb with SDL's software renderer, brings it
# to four screens that wait for the player (the title, a story page waiting for a click, the
# selection screen, a match waiting for the human) and prints the CPU each uses over a
# measuring window (default 10 s), in percent of one core. Not a test: the figures depend on
# the machine. Also prints the time to the title's first frame and the peak resident memory.
#
#   scripts/bench-idle.sh [BUILD_DIR] [SECONDS]
#
# Needs xvfb and xdotool (apt-get install xvfb xdotool). Uses display :${BENCH_DISPLAY:-97}.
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

ticks=$(getconf CLK_TCK)
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

start_game() {
  cd "$work"
  VELMORA_TIMING=1 "$build/velmora" 2>"$work/stderr" &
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
  xdotool mousemove --window "$window" 5 5  # off every entry and card
  sleep 1
  local before after
  before=$(cpu_ticks "$game_pid")
  sleep "$seconds"
  after=$(cpu_ticks "$game_pid")
  awk -v n="$name" -v t=$((after - before)) -v hz="$ticks" -v s="$seconds" \
    'BEGIN { printf "%-28s %5.1f%% of a core\n", n, 100 * t / hz / s }'
}

peak_kb=0
note_peak() { [ "$1" -gt "$peak_kb" ] && peak_kb=$1 || true; }

start_game
first_frame=$(sed -n "s/.*frame 2 presented at \(.*\) (.*/\1/p" "$work/stderr" | head -1)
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
note_peak "$(stop_game)"

echo "title first frame           ${first_frame:-?}"
echo "peak resident memory        $((peak_kb / 1024)) MB (highest of the runs above)"
