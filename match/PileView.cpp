/*
 * Shows a panel beside the deck or discard pile under the mouse. Update finds the pile, its owner
 * and its counts, and Draw works from those stored results alone, so Update has to run first in
 * each frame. A null owner means there is nothing to draw.
 */
#include "match/PileView.h"

#include "match/CharacterName.h"
#include "match/TablePanel.h"
#include "platform/Kit.h"
#include "system/FocusRing.h"
#include "system/Input.h"
#include "system/SystemContext.h"

namespace {

// The two piles' card places on the table (as the zones lay them out) and a card's size.
struct Pile {
  ZoneLayout zone;
  int x, y;
};
constexpr Pile kPiles[] = {{kZoneDeck, 110, 500}, {kZoneDiscard, 110, 390}};
constexpr int kCardW = 54, kCardH = 86;

constexpr int kPanelX = 170, kPanelW = 236, kLineHeight = 19;

}  // namespace

void PileView::Update(const Kartova_Board& board, const bool available) {
  // Clearing the owner first makes every early return hide the panel. The total and counts keep
  // their old values then, so they mean something only while the owner is set.
  owner = nullptr;
  if (!available) return;
  const auto [x, y] = MousePosition();
  // The zones on show: the current player's, or a victim's while an obstruction resolves.
  const Kartova_Player* shown = nullptr;
  // There is no break, so if several players show their zones, the last one in the list is used.
  for (const auto& p : board.players.players)
    if (p->showZones) shown = p.get();
  if (shown == nullptr) return;
  for (const Pile& pile : kPiles) {
    OfferFocus(static_cast<float>(pile.x), static_cast<float>(pile.y), kCardW, kCardH);
    // The right and bottom edges are outside: the deck at (110, 500) takes x 110 to 163 and y 500
    // to 585.
    if (x < pile.x || x >= pile.x + kCardW || y < pile.y || y >= pile.y + kCardH) continue;
    owner = shown;
    zone = pile.zone;
    const Kartova_CardList& cards = zone == kZoneDeck ? shown->deck : shown->discard;
    total = cards.Count();
    counts.fill(0);
    for (const auto& card : cards.Entries())
      if (card->record.id >= 0 && card->record.id < kKinds) ++counts[static_cast<size_t>(card->record.id)];
    return;
  }
}

void PileView::Draw() const {
  if (owner == nullptr) return;
  using namespace table_panel;
  const Pile& pile = kPiles[zone == kZoneDeck ? 0 : 1];
  const char* const what = zone == kZoneDeck ? "山札" : "捨て札";
  int kinds = 0;
  if (ShowsKinds())
    for (const int c : counts) kinds += c > 0 ? 1 : 0;
  // The extra line is the note under a deck that its order is hidden. A human deck of three kinds
  // gives 4 lines and a height of 34 + 4 * 19 + 6 = 116, so the panel runs from y 470 to 586. A
  // rival's panel stays 34 high.
  const int lines = ShowsKinds() ? kinds + (zone == kZoneDeck && total > 0 ? 1 : 0) : 0;
  const int height = 34 + lines * kLineHeight + (lines > 0 ? 6 : 0);
  // The panel's bottom meets the pile's, so it grows upwards over the felt beside it.
  const int y2 = pile.y + kCardH;
  const int y1 = y2 - height;
  Plate(kPanelX, y1, kPanelX + kPanelW, y2, 230);
  DrawFormatStringToHandle(kPanelX + 12, y1 + 9, Brass(), Font(kMedium), "%s%s%s　%d枚", owner->isHuman ? "" : CharacterName(owner->characterId),
                           owner->isHuman ? "" : "の", what, total);
  if (!ShowsKinds()) return;
  int y = y1 + 34;
  SystemContext& context = SystemContext::Instance();
  for (int id = 0; id < kKinds; ++id) {
    const int n = counts[static_cast<size_t>(id)];
    if (n == 0) continue;
    Text(kPanelX + 16, y, Parchment(), Font(kSmall), context.cards.Name(id).c_str());
    DrawFormatStringToHandle(kPanelX + kPanelW - 50, y, Parchment(), Font(kSmall), "×%2d", n);
    y += kLineHeight;
  }
  if (zone == kZoneDeck && total > 0) Text(kPanelX + 16, y, Dim(), Font(kSmall), "（順番は伏せてあります）");
}
