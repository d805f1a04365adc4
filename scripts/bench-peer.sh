#!/usr/bin/env bash
# The yardstick for scripts/bench-idle.sh: a visual-novel engine of Debian's written in C++ and
# SDL (onscripter), given two scripts of its own made here (a still 800x600 picture waiting for
# a click; the same picture with one sprite moving at 60 frames a second), measured the same way
# under Xvfb with the same window size: CPU of the engine and of the X server over a measuring
# window (default 10 s) in percent of one core, the time from start to the window showing the
# picture, and the peak resident memory. Not a test: the figures depend on the machine.
#
#   scripts/bench-peer.sh [SECONDS]
#
# Needs onscripter, xvfb, xdotool and imagemagick (apt-get install onscripter xvfb xdotool
# imagemagick). Uses display :${BENCH_DISPLAY:-98}.
set -euo pipefail
seconds=${1:-10}
display=:${BENCH_DISPLAY:-98}
engine=/usr/games/onscripter
work=$(mktemp -d)
xvfb_pid=
peer_pid=
cleanup() {
  [ -n "$peer_pid" ] && kill "$peer_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

[ -x "$engine" ] || { echo "no $engine: apt-get install onscripter" >&2; exit 1; }
echo "peer: onscripter $(dpkg-query -W -f='${Version}' onscripter 2>/dev/null || echo '?')"

# The two games: a still picture, and the picture with a sprite stepped 4 pixels each 16 ms.
mkdir -p "$work/still" "$work/sprite"
convert -size 800x600 gradient:navy-darkgreen "$work/still/bg.bmp"
cp "$work/still/bg.bmp" "$work/sprite/bg.bmp"
convert -size 96x128 xc:orange -fill white -draw "circle 48,64 48,20" "$work/sprite/spr.bmp"
printf ';mode800\r\n*define\r\ngame\r\n*start\r\nbg "bg.bmp",1\r\n*idle\r\nclick\r\ngoto *idle\r\n' >"$work/still/0.txt"
printf ';mode800\r\n*define\r\ngame\r\n*start\r\nbg "bg.bmp",1\r\nlsp 1,"spr.bmp",0,200\r\nprint 1\r\nmov %%0,0\r\n*loop\r\nadd %%0,4\r\nif %%0>700 mov %%0,0\r\namsp 1,%%0,200\r\nprint 1\r\nwait 16\r\ngoto *loop\r\n' >"$work/sprite/0.txt"

Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do xdpyinfo -display "$display" >/dev/null 2>&1 && break; sleep 0.1; done
export DISPLAY=$display SDL_AUDIODRIVER=dummy

ticks=$(getconf CLK_TCK)
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
now_ms() { echo $(($(date +%s%N) / 1000000)); }

# Starts the engine on a script folder and waits for its window; startup_ms is the time from
# start to the window being shown.
start_peer() {
  local started shown
  started=$(now_ms)
  (cd "$1" && exec "$engine" -r . >/dev/null 2>&1) &
  peer_pid=$!
  for _ in $(seq 1000); do
    xdotool search --onlyvisible --pid "$peer_pid" >/dev/null 2>&1 && break
    sleep 0.005
  done
  shown=$(now_ms)
  startup_ms=$((shown - started))
}

stop_peer() {
  local peak
  [ -e "/proc/$peer_pid/status" ] || { echo "the peer ended by itself (no display?)" >&2; exit 1; }
  peak=$(awk '/VmHWM/ {print $2}' "/proc/$peer_pid/status")
  kill "$peer_pid"
  wait "$peer_pid" 2>/dev/null || true
  peer_pid=
  [ "$peak" -gt "$peak_kb" ] && peak_kb=$peak || true
}

measure() {
  local name=$1 before after xbefore xafter
  sleep 2
  before=$(cpu_ticks "$peer_pid")
  xbefore=$(cpu_ticks "$xvfb_pid")
  sleep "$seconds"
  after=$(cpu_ticks "$peer_pid")
  xafter=$(cpu_ticks "$xvfb_pid")
  awk -v n="$name" -v t=$((after - before)) -v x=$((xafter - xbefore)) -v hz="$ticks" -v s="$seconds" \
    'BEGIN { printf "%-28s %5.1f%% of a core, %5.1f%% with the X server\n", n, 100 * t / hz / s, 100 * (t + x) / hz / s }'
}

peak_kb=0
starts=()
for _ in 1 2 3; do
  start_peer "$work/still"
  starts+=("$startup_ms")
  sleep 1
  stop_peer
done
start_peer "$work/still"
measure "peer: still picture"
stop_peer
start_peer "$work/sprite"
measure "peer: one sprite at 60 fps"
stop_peer
median=$(printf '%s\n' "${starts[@]}" | sort -n | sed -n 2p)
echo "peer: start to window shown  ${median} ms (median of 3: ${starts[*]})"
echo "peer: peak resident memory   $((peak_kb / 1024)) MB"
