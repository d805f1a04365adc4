#pragma once

// The card types of the table's second column.
enum CardType { kCardResource = 0, kCardVictory = 1, kCardAction = 2 };

// One card kind: the integers of its line in the card table, in file order (the third, which no
// rule reads, is skipped).
struct CardRecord {
  int id = 0;
  int type = 0;
  int cost = 0;
  int resource = 0;
  int victory = 0;
  int drawCount = 0;
  int actionCount = 0;
  int buyCount = 0;
};
