#!/usr/bin/env bash
# What each level-2 rival buys and plays per match, and how alike the five are: the check that the
# rival table's personalities stay recognisable after any change to ai.csv. Plays every four-seat
# mix of the five rivals (seats turned), adds up each rival's cards, and prints:
#   - per rival, the cards it buys and plays per match, most bought first;
#   - each rival's mark, with the rival that comes nearest in it: タヴォ buys the most victory
#     cards, オルラ the most 金 and にわか雨, ケシュ the most aimed obstructions (いたずら妖精 and
#     こそどろ猫), ルネ plays the most drawing actions (広場, 身軽な旅, 古い書庫, 星読み), イヴロ
#     spreads its action purchases over the most kinds (the exponent of their entropy);
#   - the cosine similarity of every two rivals' action purchases (cards 6 to 15).
# usage: personalities.sh [BUILD_DIR] [MATCHES] [LEVEL]   (defaults: build, 2000 per mix, 2)
# Exits 1 when a rival does not lead in its own mark.
set -euo pipefail
build=${1:-build}
matches=${2:-2000}
level=${3:-2}
sim="$build/velmora-sim"
names=(- タヴォ オルラ ケシュ ルネ イヴロ)
cards=(銅 銀 金 野の花 花かご 花の冠 広場 行商人 逆転の風 身軽な旅 錬金釜 古い書庫 にわか雨 いたずら妖精 星読み こそどろ猫)
rows=$(for out in 1 2 3 4 5; do
  seats=$(for c in 1 2 3 4 5; do [ "$c" = "$out" ] || printf '%s:%s,' "$c" "$level"; done)
  "$sim" --data "$build/data" --format csv --rotate --matches "$matches" --seed $((40000 + out)) --players "${seats%,}" |
    awk -F, -v m="$matches" '$1 == "player" { rival[$2] = substr($3, 1, 1) }
      $1 == "card" { print rival[$2], $3, $4 / m, $5 / m }'
done)
awk -v names="${names[*]}" -v cards="${cards[*]}" '
  BEGIN { split(names, nm, " "); split(cards, cd, " ") }
  # each rival meets four of the five mixes
  { bought[$1, $2] += $3 / 4; played[$1, $2] += $4 / 4 }
  END {
    failed = 0
    for (r = 1; r <= 5; r++) {
      line = sprintf("%d %s:", r, nm[r + 1])
      delete used
      for (n = 0; n < 6; n++) {
        best = -1
        for (c = 0; c < 16; c++) if (!(c in used) && (best < 0 || bought[r, c] > bought[r, best])) best = c
        used[best] = 1
        line = line sprintf("  %s %.2f/%.2f", cd[best + 1], bought[r, best], played[r, best])
      }
      print line
    }
    print "(bought/played per match, the six most bought)"
    for (r = 1; r <= 5; r++) {
      mark[r, 1] = bought[r, 3] + bought[r, 4] + bought[r, 5]
      mark[r, 2] = bought[r, 2] + bought[r, 12]
      mark[r, 3] = bought[r, 13] + bought[r, 15]
      mark[r, 4] = played[r, 6] + played[r, 9] + played[r, 11] + played[r, 14]
      total = 0; h = 0
      for (c = 6; c < 16; c++) total += bought[r, c]
      for (c = 6; c < 16; c++) if (bought[r, c] > 0) { p = bought[r, c] / total; h -= p * log(p) }
      mark[r, 5] = exp(h)
    }
    split("victory cards bought|金 and にわか雨 bought|aimed obstructions bought|drawing actions played|kinds of action bought", what, "|")
    for (r = 1; r <= 5; r++) {
      next_best = 0; who = 0
      for (o = 1; o <= 5; o++) if (o != r && mark[o, r] > next_best) { next_best = mark[o, r]; who = o }
      ok = mark[r, r] > next_best ? "leads" : "DOES NOT LEAD"
      if (mark[r, r] <= next_best) failed = 1
      printf "%s: %s %.2f, next %s %.2f: %s\n", nm[r + 1], what[r], mark[r, r], nm[who + 1], next_best, ok
    }
    print "cosine similarity of action purchases:"
    for (a = 1; a <= 5; a++) {
      line = sprintf("  %-6s", nm[a + 1])
      for (b = 1; b <= 5; b++) {
        dot = 0; na = 0; nb = 0
        for (c = 6; c < 16; c++) { dot += bought[a, c] * bought[b, c]; na += bought[a, c] ^ 2; nb += bought[b, c] ^ 2 }
        line = line sprintf(" %.2f", dot / sqrt(na * nb))
      }
      print line
    }
    exit failed
  }' <<<"$rows"
