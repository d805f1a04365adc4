/*
 * Reads the comma-separated card table into a vector whose index equals the card id. LoadCards
 * first fills every entry with defaults, then lets accepted rows overwrite them, so callers can
 * index by id even when rows are absent. KindOf sorts an entry into its frame family.
 */
#include "CardCatalog.h"

#include "TextFile.h"

#include <cstdlib>

namespace {

constexpr int kCardCount = 16;

// Ids whose effect hurts a rival: their faces, pop-ups and cut-ins share the obstruction look.
bool IsObstruction(const int id) { return id == 12 || id == 13 || id == 15; }

}  // namespace

CardKind KindOf(const CardInfo& card) {
  // Tested before the type, because an obstruction also carries one: id 12 defaults to type 2 yet
  // yields Obstruction.
  if (card.obstruction) return CardKind::Obstruction;
  if (card.type == 0) return CardKind::Resource;
  if (card.type == 1) return CardKind::Victory;
  return CardKind::Action;
}

std::vector<CardInfo> LoadCards(const std::string& path) {
  std::vector<CardInfo> cards(kCardCount);
  for (int id = 0; id < kCardCount; ++id) {
    CardInfo& c = cards[id];
    c.id = id;
    c.type = id < 3 ? 0 : id < 6 ? 1 : 2;
    c.name = "Card " + std::to_string(id);
    c.obstruction = IsObstruction(id);
  }
  std::vector<bool> seen(kCardCount, false);
  for (const std::string& line : ReadLines(path)) {
    if (line.rfind("//", 0) == 0) continue;
    const auto fields = Split(line, ',');
    if (fields.size() < 9) continue;
    int v[9];
    for (int i = 0; i < 9; ++i) v[i] = std::atoi(fields[i].c_str());
    if (v[0] < 0 || v[0] >= kCardCount || seen[v[0]]) continue;  // the first line for an id wins, as in the game
    seen[v[0]] = true;
    CardInfo& c = cards[v[0]];
    c.type = v[1];
    c.cost = v[3];
    c.resource = v[4];
    c.victory = v[5];
    c.draw = v[6];
    c.actions = v[7];
    c.buys = v[8];
    if (fields.size() > 9 && !Trim(fields[9]).empty()) c.name = Trim(fields[9]);
    std::string text;
    // The text may itself contain commas, so the fields from 10 on are joined again: "a" and "b"
    // become "a,b".
    for (std::size_t i = 10; i < fields.size(); ++i) text += (i > 10 ? "," : "") + fields[i];
    c.text = Trim(text);
  }
  return cards;
}
