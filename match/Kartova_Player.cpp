#include "match/Kartova_Player.h"

#include "cards/Kartova_AI_CPU.h"
#include "cards/Kartova_AI_User.h"
#include "match/RivalPace.h"
#include "system/Input.h"
#include "system/SystemContext.h"

namespace {
constexpr int kTurnBannerMs = 600;
}  // namespace

Kartova_Player::Kartova_Player(const int characterId, const int level) { SetController(characterId, level); }

void Kartova_Player::SetController(const int characterId, const int level) {
  this->characterId = characterId;
  this->level = level;
  controller.reset();
  if (characterId == 0) {
    controller = std::make_unique<Kartova_AI_User>();
    isHuman = true;
  } else {
    controller = std::make_unique<Kartova_AI_CPU>(characterId, level);
    isHuman = false;
  }
  SetupPictures(characterId);
}

void Kartova_Player::SetupPictures(const int characterId) {
  const GraphicsRegistry& registry = SystemContext::Instance().graphics;
  frame.Show(registry.Get("cg_fm", characterId));
  detailPanel.Show(registry.Get("cg_fc", characterId));
  turnBanner.Show(registry.Get("cg_ft", characterId));
  detailPanel.pos = {0, 492};
  turnBanner.pos = {110, 370};
  const std::pair<Kartova_Score*, const int*> scores[] = {{&vpScore, &victoryPoints},
                                                          {&cardCountScore, &cardCount},
                                                          {&resourceScore, &resource},
                                                          {&actionsScore, &actions},
                                                          {&buysScore, &buys}};
  for (const auto& [score, counter] : scores) {
    score->value = counter;
    score->SetDigitImages("ic_s");
    score->digits = 2;
    score->digitGap = 2;
  }
  resourceScore.pos = {50, 367};
  actionsScore.pos = {50, 408};
  buysScore.pos = {50, 449};
}

void Kartova_Player::LayoutCompact() {
  frame.pos = {position.x + 4, position.y + 4};
  handIcons.pos = {position.x + 156, position.y + 105};
  vpScore.pos = {position.x + 231, position.y + 14};
  cardCountScore.pos = {position.x + 231, position.y + 55};
}

Kartova_CardList& Kartova_Player::Zone(const ZoneLayout layout) {
  Kartova_CardList* const zones[] = {&deck, &hand, &playArea, &discard};
  return *zones[layout];
}

int Kartova_Player::Draw() {
  frame.Draw();
  vpScore.Draw();
  cardCountScore.Draw();
  if (showDetail) {
    detailPanel.Draw();
    resourceScore.Draw();
    actionsScore.Draw();
    buysScore.Draw();
  }
  if (showZones) {
    deck.Draw();
    hand.Draw();
    playArea.Draw();
    discard.Draw();
  } else {
    handIcons.count = hand.Count();
    handIcons.Draw();
  }
  if (showTurnBanner) {
    turnBanner.Draw();
    if (turnBannerStartMs == 0) turnBannerStartMs = NowMs();
    // Drawn up to and including the first frame more than 600 ms after its first frame.
    if (NowMs() - turnBannerStartMs > rivalpace::Scaled(kTurnBannerMs) || IsSkip()) {
      turnBannerStartMs = 0;
      showTurnBanner = false;
    }
  }
  return 0;
}
