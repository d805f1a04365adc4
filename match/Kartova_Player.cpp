#include "match/Kartova_Player.h"

#include <string>

#include "cards/Kartova_AI_CPU.h"
#include "cards/Kartova_AI_User.h"
#include "match/CharacterName.h"
#include "match/RivalPace.h"
#include "platform/Kit.h"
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
    // Each rival's chances are its own, drawn from the kit's generator as the match is set.
    const uint32_t seed = static_cast<uint32_t>(GetRand(32767)) << 15 ^ static_cast<uint32_t>(GetRand(32767));
    controller = std::make_unique<Kartova_AI_CPU>(characterId, level, seed);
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
  handLabel.SetText(std::string(CharacterName(characterId)) + "の手札");
  handLabel.anchor = {186, 476};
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

void Kartova_Player::ShowCounters(const SeatCounters& c) {
  actions = c.actions;
  buys = c.buys;
  resource = c.resource;
  victoryPoints = c.points;
  cardCount = c.owned;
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
    // A rival's hand, or the player's own hand being obstructed, is named so it is not taken
    // for the player's cards in play.
    if (!isHuman || !showDetail) handLabel.Draw();
  } else {
    handIcons.count = hand.Count();
    handIcons.Draw();
  }
  if (showTurnBanner) turnBanner.Draw();
  TimeTurnBanner();
  return 0;
}

void Kartova_Player::TimeTurnBanner() {
  if (!showTurnBanner) return;
  if (turnBannerStartMs == 0) turnBannerStartMs = NowMs();
  // Shown up to and including the first frame more than 600 ms after its first frame.
  if (NowMs() - turnBannerStartMs > rivalpace::Scaled(kTurnBannerMs) || IsSkip()) {
    turnBannerStartMs = 0;
    showTurnBanner = false;
  } else {
    WakeWithin(turnBannerStartMs + rivalpace::Scaled(kTurnBannerMs) + 1 - NowMs());
  }
}
