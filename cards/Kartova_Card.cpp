#include "cards/Kartova_Card.h"

#include "platform/Kit.h"
#include "system/SystemContext.h"

namespace {
constexpr int kDimAlpha = 140;
}  // namespace

Kartova_Card::Kartova_Card(const int cardId) {
  const SystemContext& c = SystemContext::Instance();
  record.id = cardId;
  if (const CardRecord* found = c.cards.Find(cardId)) record = *found;
  faceHandle = c.graphics.Get("cg_c", record.id);
  backHandle = c.graphics.Get("cg_cb", -1);
}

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
  if (drawn != 0 || !dimmed || !visible) return drawn;
  SetDrawBlendMode(DX_BLENDMODE_ALPHA, kDimAlpha);
  DrawBox(static_cast<int>(pos.x), static_cast<int>(pos.y), static_cast<int>(pos.x + size.x),
          static_cast<int>(pos.y + size.y), GetColor(0, 0, 0), TRUE);
  SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
  return drawn;
}
