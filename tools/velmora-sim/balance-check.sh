#!/usr/bin/env bash
# The balance bars of the card set and the rivals, measured with velmora-sim; run it after every
# change to content/data/cd.csv or ai.csv. Two-seat matches turn the seats every match unless said.
#   1. every level-2 rival beats money-first (baselines.csv, 9:0) at least 65%, every level-1 50%;
#   2. the ladder: level 2 beats its level 1 at least 60%, level 1 beats level 0 at least 65%, and
#      money-first beats every level-0 rival at least 60%, so a newcomer can win;
#   3. no fixed plan wins more than 50% on average against the five level-2 rivals, nor more than
#      60% against any one of them. The plans (baselines.csv explains them): money-first with
#      FINISH and GREEN at every threshold; with one to three copies of one action card; with
#      two action cards of up to two copies each; obstruction plans with LEADER; each bought
#      before or after gold;
#   4. first seat: of two-seat level-2 games of different rivals, seats kept, the first seat wins
#      at most 56%; level-2 mirrors at most 58%;
#   5. four-seat matches: of four different rivals, level 1 or level 2, turned through the seats,
#      each wins 15-35%, none is unfinished at 200 rounds, and level-1 matches last 14-25 rounds
#      on average;
#   6. the counter-search (30 steps from money-first) against every level-2 rival and the five
#      together: its best list, measured again on fresh seeds, wins at most 60% against one rival
#      and 50% against the five;
#   7. the look-ahead level (3): it beats every level-2 rival at least 65% (LOOK matches each),
#      and the best list a counter-search finds against the five at level 3 (LOOK_STEPS steps,
#      LOOK/25 matches a rival to judge a plan against a look-ahead of SEARCH_ROLLOUTS copies a
#      decision) wins at most 45% of LOOK/5 matches a rival on fresh seeds, at the full budget;
#   8. the personalities (personalities.sh): what each level-2 rival buys and plays per match in
#      the four-seat mixes, each leads the five in its own mark, and how alike their purchases are.
# usage: balance-check.sh [BUILD_DIR] [MATCHES] [JOBS] [SECTIONS]
#   (defaults: build, 2000, 1, "1 2 3 4 5 6 7 8"); environment LOOK (default 200), LOOK_STEPS
#   (default 30) and SEARCH_ROLLOUTS (default 32) size section 7, whose matches are slow; VERBOSE=1 prints every plan of section 3.
# MATCHES is per measured pairing; a fixed plan plays MATCHES/5 against each rival in section 3.
# Prints one line per check, the seeds with each section, and exits 1 when a bar fails.
set -euo pipefail
build=${1:-build}
matches=${2:-2000}
jobs=${3:-1}
sections=" ${4:-1 2 3 4 5 6 7 8} "
look=${LOOK:-200}
look_steps=${LOOK_STEPS:-30}
search_rollouts=${SEARCH_ROLLOUTS:-32}
verbose=${VERBOSE:-0}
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
  printf '%-64s %7s %s %-5s %s\n' "$1" "$2" "$3" "$4" "$ok"
}
# interval WINS PLAYED: the 95% Wilson interval as "low-high".
interval() {
  awk -v w="$1" -v n="$2" 'BEGIN { z = 1.96; p = w / n; d = 1 + z * z / n; c = p + z * z / (2 * n);
    h = z * sqrt(p * (1 - p) / n + z * z / (4 * n * n)); printf "%.3f-%.3f", (c - h) / d, (c + h) / d }'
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
  verdict "$c:2 beats $c:1" "$(share 0 --players "$c:2,$c:1" --rotate --matches "$matches" --seed 2000)" ">=" 0.60
  verdict "$c:1 beats $c:0" "$(share 0 --players "$c:1,$c:0" --rotate --matches "$matches" --seed 2000)" ">=" 0.65
  verdict "money-first beats $c:0" "$(share 0 --lists "$baselines" --players "9:0,$c:0" --rotate --matches "$matches" --seed 2000)" ">=" 0.60
done
fi

if section 3; then
each=$((matches / 5))
echo "## 3. fixed plans against the five level-2 rivals (seed 3000, $each matches against each)"
money=$(grep '^9,0,BUY,' "$baselines" | cut -d, -f4-)
crowns=$(tr , '\n' <<<"$money" | grep -x 5 | paste -sd,)
golds=$(tr , '\n' <<<"$money" | grep -x 2 | paste -sd,)
silvers=$(tr , '\n' <<<"$money" | grep -x 1 | paste -sd,)
copies() { for ((i = 0; i < $2; ++i)); do printf '%s\n' "$1"; done | paste -sd,; }
# One plan per line: its name, then its rival lines for character 9 level 1, joined by ';'.
plans="$work/plans.txt"
: >"$plans"
for green in none 6 8 10 12 14 16 18 20 22 24 26 28; do
  rules="9,1,FINISH"
  [ "$green" = none ] || rules="$rules;9,1,GREEN,$green"
  echo "money-first, FINISH, GREEN $green|9,1,BUY,$crowns,$golds,$silvers;$rules" >>"$plans"
done
rules="9,1,FINISH;9,1,GREEN,12"
for card in 6 7 8 9 10 11 12 13 14 15; do
  for k in 1 2 3; do
    for when in before after; do
      if [ "$when" = before ]; then list="$crowns,$(copies $card $k),$golds,$silvers"; else list="$crowns,$golds,$(copies $card $k),$silvers"; fi
      echo "$k x $card $when gold|9,1,BUY,$list;9,1,ACT,$card;$rules" >>"$plans"
      case $card in 13 | 15) echo "$k x $card $when gold, LEADER|9,1,BUY,$list;9,1,ACT,$card;$rules;9,1,LEADER" >>"$plans" ;; esac
    done
  done
done
for a in 6 7 8 9 10 11 12 13 14 15; do
  for b in 6 7 8 9 10 11 12 13 14 15; do
    [ "$a" -lt "$b" ] || continue
    for ka in 1 2; do
      for kb in 1 2; do
        for when in before after; do
          both="$(copies $a $ka),$(copies $b $kb)"
          if [ "$when" = before ]; then list="$crowns,$both,$golds,$silvers"; else list="$crowns,$golds,$both,$silvers"; fi
          # Extra actions first, so a terminal card is played with an action left.
          echo "$ka x $a + $kb x $b $when gold|9,1,BUY,$list;9,1,ACT,$a,$b;$rules;9,1,LEADER" >>"$plans"
        done
      done
    done
  done
done
worst=0
worst_plan=
worst_one=0
worst_one_plan=
count=0
while IFS='|' read -r name lines; do
  tr ';' '\n' <<<"$lines" >"$work/plan.csv"
  total=0
  most=0
  for c in 1 2 3 4 5; do
    s=$(share 0 --lists "$work/plan.csv" --players "9:1,$c:2" --rotate --matches "$each" --seed 3000)
    total=$(awk -v t="$total" -v s="$s" 'BEGIN { print t + s }')
    most=$(awk -v m="$most" -v s="$s" 'BEGIN { print (s > m) ? s : m }')
    if awk -v s="$s" -v w="$worst_one" 'BEGIN { exit !(s > w) }'; then worst_one=$s; worst_one_plan="$name against $c:2"; fi
  done
  mean=$(awk -v t="$total" 'BEGIN { printf "%.4f", t / 5 }')
  count=$((count + 1))
  if awk -v m="$mean" -v w="$worst" 'BEGIN { exit !(m > w) }'; then worst=$mean; worst_plan=$name; fi
  if [ "$verbose" = 1 ]; then printf '%-64s %7s  most %s\n' "$name" "$mean" "$most"; fi
done <"$plans"
echo "$count plans"
verdict "best on average ($worst_plan)" "$worst" "<=" 0.50
verdict "best against one ($worst_one_plan)" "$worst_one" "<=" 0.60
fi

if section 4; then
echo "## 4. first seat, seats kept (seed 4000; $matches matches for each ordered pair, $((matches * 5)) for mirrors)"
first=0
played=0
for a in 1 2 3 4 5; do
  for b in 1 2 3 4 5; do
    [ "$a" != "$b" ] || continue
    s=$(share 0 --players "$a:2,$b:2" --matches "$matches" --seed 4000)
    first=$(awk -v f="$first" -v s="$s" -v n="$matches" 'BEGIN { printf "%d", f + s * n + 0.5 }')
    played=$((played + matches))
  done
done
verdict "different level-2 rivals: first seat ($first of $played, $(interval "$first" "$played"))" \
  "$(awk -v f="$first" -v n="$played" 'BEGIN { printf "%.4f", f / n }')" "<=" 0.56
for c in 1 2 3 4 5; do
  verdict "$c:2 mirror, first seat" "$(share 0 --players "$c:2,$c:2" --matches $((matches * 5)) --seed 4000)" "<=" 0.58
done
fi

if section 5; then
echo "## 5. four different rivals, turned through the seats (seed 5000)"
for level in 1 2; do
  for left_out in 5 4 3 2 1; do
    players=$(for c in 1 2 3 4 5; do [ "$c" = "$left_out" ] || printf '%s:%s,' "$c" "$level"; done)
    players=${players%,}
    out=$("$sim" --data "$data" --jobs "$jobs" --format csv --players "$players" --rotate --matches "$matches" --seed 5000)
    for p in 0 1 2 3; do
      s=$(awk -F, -v p="$p" '$1 == "player" && $2 == p { print $6 }' <<<"$out")
      rival=$(awk -F, -v p="$p" '$1 == "player" && $2 == p { print $3 }' <<<"$out")
      verdict "$players: $rival wins at least" "$s" ">=" 0.15
      verdict "$players: $rival wins at most" "$s" "<=" 0.35
    done
    rounds=$(awk -F, '$1 == "rounds" { print $2 }' <<<"$out")
    # The length bars are the level-1 table's; level 2's obstructions make longer matches.
    if [ "$level" = 1 ]; then
      verdict "$players: mean rounds at least" "$rounds" ">=" 14
      verdict "$players: mean rounds at most" "$rounds" "<=" 25
    else
      printf '%-64s %7s\n' "$players: mean rounds" "$rounds"
    fi
    verdict "$players: unfinished at 200 rounds" "$(awk -F, '$1 == "rounds" { print $6 }' <<<"$out")" "<=" 0
  done
done
fi

# search LIMIT NAME SEED ARGS...: runs a counter-search, prints its best list and judges its share
# on fresh seeds.
search() {
  local limit=$1 name=$2 seed=$3
  shift 3
  local out
  out=$("$sim" --data "$data" --jobs "$jobs" --search --seed "$seed" "$@")
  sed -n '/^best plan/,/^on fresh/p' <<<"$out" | sed 's/^/    /'
  verdict "$name" "$(sed -n 's/^on fresh seeds: \([0-9]*\) of \([0-9]*\) won.*/\1 \2/p' <<<"$out" | awk '{ printf "%.4f", $1 / $2 }')" "<=" "$limit"
}

if section 6; then
echo "## 6. the counter-search against the level-2 rivals (30 steps of 8 plans, 200 matches a rival to judge a plan, $matches on fresh seeds; seeds 6001-6006)"
for c in 1 2 3 4 5; do
  search 0.60 "counter-search against $c:2" $((6000 + c)) --players "$c:2" --steps 30 --matches 200 --confirm "$matches"
done
search 0.50 "counter-search against the five" 6006 --players 1:2,2:2,3:2,4:2,5:2 --steps 30 --matches 200 --confirm $((matches / 5))
fi

if section 7; then
echo "## 7. the look-ahead level ($look matches a pairing, seed 7000; counter-search seed 7001)"
for c in 1 2 3 4 5; do
  verdict "$c:3 beats $c:2" "$(share 0 --players "$c:3,$c:2" --rotate --matches "$look" --seed 7000)" ">=" 0.65
done
# Judging a plan against the full look-ahead takes about a second a match: the search judges its
# plans against a lighter one ($search_rollouts copies a decision), and its best plan is measured
# against the full one on fresh seeds.
search 0.45 "counter-search against the five at level 3 ($look_steps steps)" 7001 --players 1:3,2:3,3:3,4:3,5:3 \
  --steps "$look_steps" --matches $((look / 25)) --search-rollouts "$search_rollouts" --confirm $((look / 5))
fi

if section 8; then
echo "## 8. the personalities ($matches matches a four-seat mix, seeds 40001-40005)"
"$here/personalities.sh" "$build" "$matches" 2 || failed=1
fi

if [ "$failed" = 0 ]; then echo "every bar holds"; else echo "some bars fail"; fi
exit "$failed"
