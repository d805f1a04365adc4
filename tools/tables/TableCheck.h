// The checks of the card table and the rival table: what the game's loaders would cut, skip or
// misread, each as a finding with its line.
#pragma once

#include <set>
#include <string>
#include <vector>

struct TableFinding {
  int line = 0;
  std::string message;  // UTF-8
  // True for a line the game cuts or cannot read at all (the simulator reports only these).
  bool unreadable = false;
};

// Lines over 255 bytes, fields that are not numbers, lines of fewer than nine numbers, ids
// outside 0-15 and ids defined twice. cardIds receives the ids defined.
std::vector<TableFinding> CheckCardTable(const std::string& sjis, std::set<int>& cardIds);

// Lines over 255 bytes, fields that are not numbers, unknown kinds and rule words, rule lines
// with a wrong argument, list entries naming no card of cardIds, and rivals without an ACT or
// a BUY line (when wholeTable; a file of extra lists may hold one kind alone).
std::vector<TableFinding> CheckRivalTable(const std::string& sjis, const std::set<int>& cardIds, bool wholeTable);
