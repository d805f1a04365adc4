#pragma once

#include <string>
#include <vector>

// What a card face shows about one card id.
struct CardInfo {
  int id = 0;
  int type = 0;          // 0 resource, 1 victory, 2 action
  int cost = 0, resource = 0, victory = 0, draw = 0, actions = 0, buys = 0;
  std::string name;      // UTF-8
  std::string text;      // what it does, UTF-8
  bool obstruction = false;
};

// Frame families; obstructions are actions drawn in their own colour.
enum class CardKind { Resource, Victory, Action, Obstruction };

// Which frame a card wears.
CardKind KindOf(const CardInfo& card);

// The 16 cards, read from the card table; a missing file or row gives "Card N" with a
// type guessed from the id's fixed role, so the faces can always be drawn.
std::vector<CardInfo> LoadCards(const std::string& path);
