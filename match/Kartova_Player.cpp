#include "match/Kartova_Player.h"

#include <string>

#include "cards/Kartova_AI_CPU.h"
#include "cards/Kartova_AI_Lookahead.h"
#include "cards/Kartova_AI_User.h"
#include "match/CharacterName.h"
#include "match/RivalPace.h"
#include "platform/Kit.h"
#include "system/Input.h"
#include "system/SystemContext.h"

namespace {
constexpr int kTurnBannerMs = 600;
}  // namespace

Kartova_Player::Kartova_Player(const int characterId, const int level, const std::optional<uint32_t> seed) {
  SetController(characterId, level, seed);
}

void Kartova_Player::SetController(const int characterId, const int level, const std::optional<uint32_t> seed) {
  this->characterId = characterId;
  this->level = level;
  controller.reset();
  if (characterId == 0) {
    controller = std::make_unique<Kartova_AI_User>();
    isHuman = true;
  } else {
    // Each rival's chances are its own, drawn from the kit's generator as the match is set.
    controllerSeed = seed.value_or(static_cast<uint32_t>(GetRand(32767)) << 15 ^ static_cast<uint32_t>(GetRand(32767)));
    if (level == LookaheadPolicy::kLevel) controller = std::make_unique<Kartova_AI_Lookahead>(characterId, controllerSeed);
    else controller = std::make_unique<Kartova_AI_CPU>(characterId, level, controllerSeed);
    isHuman = false;
  }
  // A rival's panel says how strong it plays.
  levelLabel.SetText(isHuman ? std::string() : LevelName(level));
  levelLabel.colour = GetColor(246, 238, 218);
  levelLabel.plateAlpha = 200;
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
  handLabel.colour = CharacterColour(characterId);
  playAreaHint.SetText("使った札・買った札");
  playAreaHint.align = Kartova_Label::Align::Centre;
  playAreaHint.anchor = {335, 425};
  playAreaHint.plateAlpha = 0;
  playAreaHint.colour = GetColor(170, 160, 136);
  thinkingMark.SetText("考え中…");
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
  // Its right end by the panel's, clear of the window's edge whatever the figure; the digit
  // tiles end to its left.
  pendingLabel.align = Kartova_Label::Align::Right;
  pendingLabel.anchor = {position.x + kPanelWidth - 8, position.y + 17};
  levelLabel.anchor = {position.x + 10, position.y + 10};
}

void Kartova_Player::ShowPendingPoints(const int points) {
  if (points == pendingPoints) return;
  pendingPoints = points;
  // Built only when the figure changes, so an idle frame makes no text.
  std::string text;
  if (points > 0) {
    text = "+";
    text += std::to_string(points);
  }
  pendingLabel.SetText(text);
  pendingLabel.colour = GetColor(255, 226, 120);
  pendingLabel.plateAlpha = 190;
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
  levelLabel.Draw();
  vpScore.Draw();
  pendingLabel.Draw();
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
    if (playArea.Empty()) playAreaHint.Draw();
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
  DrawThinking();
  return 0;
}

void Kartova_Player::DrawThinking() {
  if (!controller || !controller->Thinking()) {
    thinkingSince = -1;
    return;
  }
  // Most decisions take a few frames: a mark shown for those would only flicker, so it waits
  // until the thinking is long enough to be noticed.
  constexpr int kShowAfterMs = 150;
  const int now = NowMs();
  if (thinkingSince < 0) thinkingSince = now;
  WakeWithin(0);  // the answer is taken on the first frame after it comes, so frames go on
  if (now - thinkingSince < kShowAfterMs) return;
  // A slow pulse, so the mark reads as "busy" and not as a notice.
  constexpr int kPulseMs = 1200;
  const int phase = now % kPulseMs;
  thinkingMark.alpha = 140 + 115 * (phase < kPulseMs / 2 ? phase : kPulseMs - phase) / (kPulseMs / 2);
  // Inside its own frame's corner: above it lies the panel of the seat before.
  thinkingMark.anchor = {frame.pos.x + 6, frame.pos.y + 6};
  thinkingMark.Draw();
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
