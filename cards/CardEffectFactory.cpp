/*
 * Turns a played card's id into its effect event by searching a small table from the top. Each row
 * pairs an id with its extra sound and a function that builds the effect, so a new effect needs
 * only its header and a row here.
 */
#include "cards/CardEffectFactory.h"

#include "cards/Kartova_CardEffect_DisVicDraw.h"
#include "cards/Kartova_CardEffect_ObstructAll.h"
#include "cards/Kartova_CardEffect_ObstructOne.h"
#include "cards/Kartova_CardEffect_ObstructResDraw.h"
#include "cards/Kartova_CardEffect_RankDraw.h"
#include "cards/Kartova_CardEffect_ResUp.h"
#include "rules/MatchModel.h"

namespace {

// Gives every effect's constructor the same function type, since a constructor's own address
// cannot be taken and the table needs a plain pointer.
template <typename Effect>
std::unique_ptr<Kartova_EventBase> Make(Kartova_Board* board, Kartova_Player* player) {
  return std::make_unique<Effect>(board, player);
}

// One row per card with an effect: the sound it adds (none for "") and how the effect is made.
struct EffectRow {
  int cardId;
  const char* sound;
  std::unique_ptr<Kartova_EventBase> (*make)(Kartova_Board*, Kartova_Player*);
};
constexpr EffectRow kEffects[] = {
    {MatchModel::kRankDraw, "", Make<Kartova_CardEffect_RankDraw>},
    {MatchModel::kSwapVictories, "", Make<Kartova_CardEffect_DisVicDraw>},
    {MatchModel::kUpgrade, "", Make<Kartova_CardEffect_ResUp>},
    {MatchModel::kObstructAll, "card_effect_s", Make<Kartova_CardEffect_ObstructAll>},
    {MatchModel::kObstructOne, "card_effect_p", Make<Kartova_CardEffect_ObstructOne>},
    {MatchModel::kObstructResource, "card_effect_b", Make<Kartova_CardEffect_ObstructResDraw>},
};

}  // namespace

std::unique_ptr<Kartova_EventBase> CreateCardEffect(Kartova_Board* board, const int cardId, Kartova_Player* player) {
  // Played before the search, so a card without an effect sounds too.
  board->sound.PlaySE("card_use", 0);
  for (const EffectRow& row : kEffects) {
    if (row.cardId != cardId) continue;
    if (*row.sound != '\0') board->sound.PlaySE(row.sound, 10);
    return row.make(board, player);
  }
  return nullptr;
}
