/*
 * Owns cards in a linked list and gives them their places on the table. A card changes lists by
 * being taken out as a unique pointer and passed to another list's PushBack; neither step touches
 * its position, so a layout call has to follow. List order decides both the drawing order and the
 * place a layout gives each card.
 */
#include "match/Kartova_CardList.h"

#include <cmath>
#include <iterator>

Kartova_CardList::~Kartova_CardList() { Clear(); }

int Kartova_CardList::Draw() {
  for (const auto& card : entries) card->Draw();
  return 0;
}

void Kartova_CardList::PushBack(std::unique_ptr<Kartova_Card> card) {
  // Dropping null here keeps every entry non-null, which lets the loops dereference cards
  // unchecked.
  if (card != nullptr) entries.push_back(std::move(card));
}

std::unique_ptr<Kartova_Card> Kartova_CardList::PopFront() {
  if (entries.empty()) return nullptr;
  std::unique_ptr<Kartova_Card> card = std::move(entries.front());
  entries.pop_front();
  return card;
}

std::unique_ptr<Kartova_Card> Kartova_CardList::PopBack() {
  if (entries.empty()) return nullptr;
  std::unique_ptr<Kartova_Card> card = std::move(entries.back());
  entries.pop_back();
  return card;
}

Kartova_Card* Kartova_CardList::Front() const { return entries.empty() ? nullptr : entries.front().get(); }

Kartova_Card* Kartova_CardList::Back() const { return entries.empty() ? nullptr : entries.back().get(); }

std::unique_ptr<Kartova_Card> Kartova_CardList::Remove(const Kartova_Card* card) {
  for (auto it = entries.begin(); it != entries.end(); ++it) {
    if (it->get() != card) continue;
    // Moved out before the erase, which would otherwise delete the card.
    std::unique_ptr<Kartova_Card> taken = std::move(*it);
    entries.erase(it);
    return taken;
  }
  return nullptr;
}

// Popped one by one because std::list promises no order of destruction for its own clear.
void Kartova_CardList::Clear() {
  while (!entries.empty()) entries.pop_back();
}

std::unique_ptr<Kartova_Card> Kartova_CardList::TakeAt(const int index) {
  // An index out of range makes At return nullptr, which matches no entry, so Remove returns
  // nullptr too.
  return Remove(At(index));
}

std::unique_ptr<Kartova_Card> Kartova_CardList::TakeKind(const int id) {
  for (const auto& card : entries)
    if (card->record.id == id) return Remove(card.get());
  return nullptr;
}

Kartova_Card* Kartova_CardList::At(const int index) const {
  if (index < 0) return nullptr;
  int k = 0;
  for (const auto& card : entries)
    if (k++ == index) return card.get();
  return nullptr;
}

int Kartova_CardList::IndexOf(const Kartova_Card* const card) const {
  int k = 0;
  for (const auto& entry : entries) {
    if (entry.get() == card) return k;
    ++k;
  }
  return -1;
}

namespace {

// Where each zone lies, by zone number: piles stack every card on one place, rows spread them.
struct ZonePlace {
  int x, y;
  bool row;
};
// Rows must follow the zone numbers; the assertion below checks only how many there are.
constexpr ZonePlace kZonePlaces[] = {{110, 500, false}, {180, 500, true}, {180, 390, true}, {110, 390, false}};
static_assert(std::size(kZonePlaces) == kZoneDiscard + 1, "one place for each zone");

}  // namespace

void Kartova_CardList::LayoutZone(const ZoneLayout layout) {
  if (layout < kZoneDeck || layout > kZoneDiscard) return;
  const ZonePlace& place = kZonePlaces[layout];
  // Five cards step by 60, from x = 180 to 420; six step by 360 / 7 = 51, ending at 435.
  const int n = Count();
  // A long row keeps between x = 180 and 540 by overlapping its cards.
  const int step = place.row ? (n <= 5 ? 60 : 360 / (n + 1)) : 0;
  int k = 0;
  for (const auto& card : entries) card->pos = {static_cast<float>(place.x + k++ * step), static_cast<float>(place.y)};
}

void Kartova_CardList::LayoutSupply() {
  int i = 0;
  for (const auto& card : entries) {
    // Index 3 lands at x = 275, index 11 at (60, 246), starting the second row of five.
    if (i < 3) card->pos = {static_cast<float>(60 + 60 * i), 40};
    else if (i < 6) card->pos = {static_cast<float>(95 + 60 * i), 40};
    else card->pos = {static_cast<float>(60 + 60 * ((i - 6) % 5)), static_cast<float>(150 + 96 * ((i - 6) / 5))};
    card->ShowFace();
    ++i;
  }
}
