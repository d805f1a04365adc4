#include "match/Kartova_CardList.h"

#include <cmath>
#include <iterator>
#include <vector>

#include "match/ShuffleRandom.h"

Kartova_CardList::~Kartova_CardList() { Clear(); }

int Kartova_CardList::Draw() {
  for (const auto& card : entries) card->Draw();
  return 0;
}

void Kartova_CardList::PushBack(std::unique_ptr<Kartova_Card> card) {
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
    std::unique_ptr<Kartova_Card> taken = std::move(*it);
    entries.erase(it);
    return taken;
  }
  return nullptr;
}

void Kartova_CardList::Clear() {
  while (!entries.empty()) entries.pop_back();
}

void Kartova_CardList::Shuffle() {
  const int n = Count();
  if (n < 2) return;
  std::vector<std::unique_ptr<Kartova_Card>> a;
  a.reserve(static_cast<size_t>(n));
  for (auto& card : entries) a.push_back(std::move(card));
  entries.clear();
  for (int i = 1; i < n; ++i) {
    const int k = i + 1;
    const int r = ShuffleRandom::Next();
    // r = 32767 gives k, which the modulo turns into 0.
    const int j = static_cast<int>(std::trunc(static_cast<double>(r) / 32767.0 * k)) % k;
    std::swap(a[static_cast<size_t>(i)], a[static_cast<size_t>(j)]);
  }
  for (auto& card : a) entries.push_back(std::move(card));
}

namespace {

// Where each zone lies, by zone number: piles stack every card on one place, rows spread them.
struct ZonePlace {
  int x, y;
  bool row;
};
constexpr ZonePlace kZonePlaces[] = {{110, 500, false}, {180, 500, true}, {180, 390, true}, {110, 390, false}};
static_assert(std::size(kZonePlaces) == kZoneDiscard + 1, "one place for each zone");

}  // namespace

void Kartova_CardList::LayoutZone(const ZoneLayout layout) {
  if (layout < kZoneDeck || layout > kZoneDiscard) return;
  const ZonePlace& place = kZonePlaces[layout];
  const int n = Count();
  // A long row keeps between x = 180 and 540 by overlapping its cards.
  const int step = place.row ? (n <= 5 ? 60 : 360 / (n + 1)) : 0;
  int k = 0;
  for (const auto& card : entries) card->pos = {static_cast<float>(place.x + k++ * step), static_cast<float>(place.y)};
}

void Kartova_CardList::LayoutSupply() {
  int i = 0;
  for (const auto& card : entries) {
    if (i < 3) card->pos = {static_cast<float>(60 + 60 * i), 40};
    else if (i < 6) card->pos = {static_cast<float>(95 + 60 * i), 40};
    else card->pos = {static_cast<float>(60 + 60 * ((i - 6) % 5)), static_cast<float>(150 + 96 * ((i - 6) / 5))};
    card->ShowFace();
    ++i;
  }
}
