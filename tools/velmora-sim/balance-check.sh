#!/usr/bin/env bash
# The balance bars of the card set and the rivals, measured with velmora-sim; run it after every
# change to content/data/cd.csv or ai.csv. Two-seat matches turn the seats every other match.
#   1. every level-2 rival beats money-first (baselines.csv, 9:0) at least 65%, every level-1 50%;
#   2. the ladder: level 2 beats level 1 at least 58%, level 1 beats level 0 at least 65%;
#   3. no single-card plan: money-first plus k copies (1 to 6) of one action card, bought before
#      or after gold, averages at most 55% against the five level-2 rivals;
#   4. level-2 mirrors, seats kept: the first seat wins at most 58% (over 5 x MATCHES matches);
#   5. four different level-1 rivals, turned through the seats: each wins 15-35%, matches last
#      14-25 rounds on average, none is unfinished at 200 rounds.
# usage: balance-check.sh [BUILD_DIR] [MATCHES] [JOBS] [SECTIONS]
#   (defaults: build, 2000, 1, "1 2 3 4 5")
# MATCHES is per measured pairing; a single-card plan plays MATCHES/5 against each rival.
# Prints one line per check (section 3: one per plan) and exits 1 when a bar fails.
set -euo pipefail
build=${1:-build}
matches=${2:-2000}
jobs=${3:-1}
sections=" ${4:-1 2 3 4 5} "
here=$(cd "$(dirname "$0")" && pwd)
sim="$build/velmora-sim"
data="$build/data"
baselines="$here/baselines.csv"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

# share P_INDEX ARGS...: the win share (0 to 1) of one player of a run, from the CSV summary.
share() {
  local player=$1
  shift
  "$sim" --data "$data" --jobs "$jobs" --format csv "$@" | awk -F, -v p="$player" '$1 == "player" && $2 == p { print $6 }'
}
# verdict NAME VALUE OP LIMIT: prints the line and remembers a failure.
verdict() {
  local ok
  ok=$(awk -v v="$2" -v l="$4" -v op="$3" 'BEGIN { print ((op == ">=" && v >= l) || (op == "<=" && v <= l)) ? "pass" : "FAIL" }')
  [ "$ok" = pass ] || failed=1
  printf '%-58s %7s %s %-5s %s\n' "$1" "$2" "$3" "$4" "$ok"
}

echo "# velmora-sim balance check: $matches matches per pairing, seeds as shown"
section() { [[ "$sections" == *" $1 "* ]]; }

if section 1; then
echo "## 1. rivals against money-first (seed 1000)"
for c in 1 2 3 4 5; do
  verdict "$c:2 beats money-first" "$(share 0 --lists "$baselines" --players "$c:2,9:0" --rotate --matches "$matches" --seed 1000)" ">=" 0.65
  verdict "$c:1 beats money-first" "$(share 0 --lists "$baselines" --players "$c:1,9:0" --rotate --matches "$matches" --seed 1000)" ">=" 0.50
done

fi

if section 2; then
echo "## 2. the ladder (seed 2000)"
for c in 1 2 3 4 5; do
  verdict "$c:2 beats $c:1" "$(share 0 --players "$c:2,$c:1" --rotate --matches "$matches" --seed 2000)" ">=" 0.58
  verdict "$c:1 beats $c:0" "$(share 0 --players "$c:1,$c:0" --rotate --matches "$matches" --seed 2000)" ">=" 0.65
done

fi

if section 3; then
echo "## 3. single-card plans against the five level-2 rivals (seed 3000, $((matches / 5)) matches each)"
money=$(grep '^9,0,BUY,' "$baselines" | cut -d, -f4-)
crowns=$(tr , '\n' <<<"$money" | grep -x 5 | paste -sd,)
golds=$(tr , '\n' <<<"$money" | grep -x 2 | paste -sd,)
silvers=$(tr , '\n' <<<"$money" | grep -x 1 | paste -sd,)
worst=0
worst_plan=
for card in 6 7 8 9 10 11 12 13 14 15; do
  for k in 1 2 3 4 5 6; do
    copies=$(for ((i = 0; i < k; ++i)); do printf '%s\n' "$card"; done | paste -sd,)
    for when in before after; do
      if [ "$when" = before ]; then list="$crowns,$copies,$golds,$silvers"; else list="$crowns,$golds,$copies,$silvers"; fi
      printf '9,1,BUY,%s\n9,1,ACT,%s\n' "$list" "$card" >"$work/plan.csv"
      total=0
      for c in 1 2 3 4 5; do
        s=$(share 0 --lists "$work/plan.csv" --players "9:1,$c:2" --rotate --matches $((matches / 5)) --seed 3000)
        total=$(awk -v t="$total" -v s="$s" 'BEGIN { print t + s }')
      done
      mean=$(awk -v t="$total" 'BEGIN { printf "%.4f", t / 5 }')
      if awk -v m="$mean" -v w="$worst" 'BEGIN { exit !(m > w) }'; then worst=$mean; worst_plan="$k x card $card $when gold"; fi
      verdict "money-first + $k x card $card $when gold" "$mean" "<=" 0.55
    done
  done
done
verdict "best single-card plan ($worst_plan)" "$worst" "<=" 0.55

fi

if section 4; then
# The first seat's share lies within a point or two of its bar, closer than the noise of MATCHES
# matches (about two points either way at 2,000): the mirrors play five times as many.
echo "## 4. level-2 mirrors, seats kept: the first seat's share (seed 4000, $((matches * 5)) matches each)"
for c in 1 2 3 4 5; do
  verdict "$c:2 mirror, first seat" "$(share 0 --players "$c:2,$c:2" --matches $((matches * 5)) --seed 4000)" "<=" 0.58
done

fi

if section 5; then
echo "## 5. four different level-1 rivals, turned through the seats (seed 5000)"
for left_out in 5 4 3 2 1; do
  players=$(for c in 1 2 3 4 5; do [ "$c" = "$left_out" ] || printf '%s:1,' "$c"; done)
  players=${players%,}
  out=$("$sim" --data "$data" --jobs "$jobs" --format csv --players "$players" --rotate --matches "$matches" --seed 5000)
  for p in 0 1 2 3; do
    s=$(awk -F, -v p="$p" '$1 == "player" && $2 == p { print $6 }' <<<"$out")
    rival=$(awk -F, -v p="$p" '$1 == "player" && $2 == p { print $3 }' <<<"$out")
    verdict "$players: $rival wins at least" "$s" ">=" 0.15
    verdict "$players: $rival wins at most" "$s" "<=" 0.35
  done
  verdict "$players: mean rounds at least" "$(awk -F, '$1 == "rounds" { print $2 }' <<<"$out")" ">=" 14
  verdict "$players: mean rounds at most" "$(awk -F, '$1 == "rounds" { print $2 }' <<<"$out")" "<=" 25
  verdict "$players: unfinished at 200 rounds" "$(awk -F, '$1 == "rounds" { print $6 }' <<<"$out")" "<=" 0
done

fi

if [ "$failed" = 0 ]; then echo "every bar holds"; else echo "some bars fail"; fi
exit "$failed"
