#include "cards/Kartova_CardEffect_ObstructAll.h"

Kartova_Player* Kartova_CardEffect_ObstructAll::After(const Kartova_Player* p) const {
  const auto& all = board->players.players;
  for (size_t i = 0; i < all.size(); ++i)
    if (all[i].get() == p) return all[(i + 1) % all.size()].get();
  return nullptr;
}

void Kartova_CardEffect_ObstructAll::Start() {
  ShowCutin(12);
  cutin->layersOn = false;  // this cut-in never shows its layers
  TakeBegin();
  victim = After(owner);
  if (victim == nullptr || victim == owner) {
    // Alone at the table: "every other player" is nobody.
    RemoveCutin();
    step = &Kartova_CardEffect_ObstructAll::Finished;
    return;
  }
  ShowVictim(victim);
  step = &Kartova_CardEffect_ObstructAll::Discard;
}

void Kartova_CardEffect_ObstructAll::Discard() {
  // A victim with nothing to discard ends the effect: the players after it are spared.
  if (TakeFromVictim() != nullptr) step = &Kartova_CardEffect_ObstructAll::NextVictim;
}

void Kartova_CardEffect_ObstructAll::NextVictim() {
  Kartova_Player* const done = victim;
  victim = After(done);
  lost = 0;
  if (victim == owner) {
    RestoreDisplay(done);
    step = &Kartova_CardEffect_ObstructAll::Finished;
    return;
  }
  Compact(done);
  ShowVictim(victim);
  step = &Kartova_CardEffect_ObstructAll::Discard;
}
