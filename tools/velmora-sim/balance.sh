#!/usr/bin/env bash
# The balance figures of the card set and the rival lists, measured with velmora-sim:
#   1. four different rivals at level 1, turned through the seats: rounds and each one's wins;
#   2. each rival at level 2 against itself at level 0, seats swapped every other match;
#   3. unfinished matches for mixes of levels (alone, pairs, fours);
#   4. the action cards the level-2 shopping lists buy and the effect cards the action lists play.
# usage: balance.sh [BUILD_DIR] [MATCHES]   (defaults: build, 1000)
set -euo pipefail
build=${1:-build}
matches=${2:-1000}
sim="$build/velmora-sim"
data="$build/data"
seed=1

run() { "$sim" --data "$data" --matches "$matches" --seed "$seed" "$@"; }

echo "## Four rivals at level 1, turned through the seats ($matches matches each)"
echo "| rivals | mean rounds | sd | min | max | unfinished | wins of each (share %) |"
echo "|---|---:|---:|---:|---:|---:|---|"
for left_out in 5 4 3 2 1; do
  players=$(for c in 1 2 3 4 5; do [ "$c" = "$left_out" ] || printf '%s:1,' "$c"; done)
  players=${players%,}
  out=$(run --players "$players" --rotate)
  rounds=$(sed -n 's/^rounds: mean \([0-9.]*\), sd \([0-9.]*\), min \([0-9]*\), max \([0-9]*\)$/\1 | \2 | \3 | \4/p' <<<"$out")
  unfinished=$(sed -n 's/^unfinished: \([0-9]*\) of.*/\1/p' <<<"$out")
  shares=$(awk '/^player/{p=1;next} /^seat/{p=0} p{printf "%s %s, ", $2, $4}' <<<"$out")
  echo "| $players | $rounds | $unfinished | ${shares%, } |"
done

echo
echo "## Level 2 against level 0 of the same rival, two seats, swapped every other match"
echo "| rival | level 2 wins % | level 0 wins % | mean rounds | unfinished |"
echo "|---|---:|---:|---:|---:|"
for c in 1 2 3 4 5; do
  out=$(run --players "$c:2,$c:0" --rotate)
  read -r strong weak < <(awk '/^player/{p=1;next} /^seat/{p=0} p{printf "%s ", $4} END{print ""}' <<<"$out")
  mean=$(sed -n 's/^rounds: mean \([0-9.]*\),.*/\1/p' <<<"$out")
  unfinished=$(sed -n 's/^unfinished: \([0-9]*\) of.*/\1/p' <<<"$out")
  echo "| $c | $strong | $weak | $mean | $unfinished |"
done

echo
echo "## Unfinished matches by mix of levels ($matches matches each, round limit 200)"
echo "| players | mean rounds | max rounds | unfinished |"
echo "|---|---:|---:|---:|"
mixes=()
for c in 1 2 3 4 5; do for l in 0 1 2; do mixes+=("$c:$l"); done; done
mixes+=("1:0,2:0,3:0,4:0" "2:0,3:0,4:0,5:0" "1:0,3:0,4:0,5:0" "1:0,2:0,4:0,5:0" "1:0,2:0,3:0,5:0")
mixes+=("1:2,2:2,3:2,4:2" "2:2,3:2,4:2,5:2" "1:2,3:2,4:2,5:2")
mixes+=("1:0,2:1,3:2,4:0" "5:2,4:1,3:0,2:2" "3:2,3:0,3:1,3:0" "4:0,1:2,5:0,2:1" "1:0,3:0" "2:0,4:0" "5:0,1:0")
for players in "${mixes[@]}"; do
  out=$(run --players "$players")
  mean=$(sed -n 's/^rounds: mean \([0-9.]*\),.*/\1/p' <<<"$out")
  max=$(sed -n 's/^rounds: .*max \([0-9]*\)$/\1/p' <<<"$out")
  unfinished=$(sed -n 's/^unfinished: \([0-9]*\) of.*/\1/p' <<<"$out")
  echo "| $players | $mean | $max | $unfinished |"
done

echo
echo "## Cards in the rival lists (content/data/ai.csv)"
ai=$(dirname "$0")/../../content/data/ai.csv
for id in 6 7 8 9 10 11 12 13 14 15; do
  buyers=$(awk -F, -v id="$id" '$2 == 2 && $3 == "BUY" { for (i = 4; i <= NF; ++i) if ($i == id) { printf "%s ", $1; break } }' "$ai")
  players=$(awk -F, -v id="$id" '$3 == "ACT" { for (i = 4; i <= NF; ++i) if ($i == id) { printf "%s:%s ", $1, $2; break } }' "$ai")
  echo "card $id: bought at level 2 by rivals [${buyers% }]; in the action lists of [${players% }]"
done
