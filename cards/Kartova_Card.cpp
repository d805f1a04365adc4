/*
 * Builds a card from its id and paints it in layers: the picture, then the pulsing frame when
 * highlighted, then the shade when dimmed. Both picture handles are fetched once, at construction,
 * so turning a card over only switches handles. A card that is hidden or whose picture fails to
 * draw gets neither frame nor shade.
 */
#include "cards/Kartova_Card.h"

#include "platform/Kit.h"
#include "system/Input.h"
#include "system/SystemContext.h"

namespace {
constexpr int kDimAlpha = 140;
}  // namespace

Kartova_Card::Kartova_Card(const int cardId) {
  const SystemContext& c = SystemContext::Instance();
  // Set before the lookup, so an id the table lacks still reaches the picture request below.
  record.id = cardId;
  if (const CardRecord* found = c.cards.Find(cardId)) record = *found;
  faceHandle = c.graphics.Get("cg_c", record.id);
  backHandle = c.graphics.Get("cg_cb", -1);
}

// The constructor looks the record up afresh, and dimmed and highlighted stay false in the copy.
std::unique_ptr<Kartova_Card> Kartova_Card::Clone() const {
  auto copy = std::make_unique<Kartova_Card>(record.id);
  copy->handle = handle;
  copy->pos = pos;
  copy->size = size;
  copy->hitLow = hitLow;
  copy->hitHigh = hitHigh;
  copy->visible = visible;
  return copy;
}

int Kartova_Card::Draw() {
  const int drawn = Kartova_Graph::Draw();
  if (drawn != 0 || !visible) return drawn;
  if (highlighted) {
    // A pale gold frame four pixels wide, pulsing, outlined dark so it stands out even round
    // the gold-edged resource cards, without hiding their faces.
    const int x1 = static_cast<int>(pos.x), y1 = static_cast<int>(pos.y);
    const int x2 = static_cast<int>(pos.x + size.x), y2 = static_cast<int>(pos.y + size.y);
    // Runs from 150 to 359 every 840 ms and is folded at 255 below: 300 becomes 210, so the
    // opacity climbs, then sinks back to 151 without a jump.
    const int pulse = 150 + (NowMs() / 4) % 210;
    DrawBox(x1 - 5, y1 - 5, x2 + 5, y2 + 5, GetColor(40, 22, 6), FALSE);
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, pulse > 255 ? 510 - pulse : pulse);
    for (int i = 1; i <= 4; ++i) DrawBox(x1 - i, y1 - i, x2 + i, y2 + i, GetColor(255, 246, 190), FALSE);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
  }
  if (!dimmed) return drawn;
  SetDrawBlendMode(DX_BLENDMODE_ALPHA, kDimAlpha);
  DrawBox(static_cast<int>(pos.x), static_cast<int>(pos.y), static_cast<int>(pos.x + size.x),
          static_cast<int>(pos.y + size.y), GetColor(0, 0, 0), TRUE);
  SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
  return drawn;
}
