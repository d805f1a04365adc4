#include "cards/Kartova_Card.h"

#include "system/SystemContext.h"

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
