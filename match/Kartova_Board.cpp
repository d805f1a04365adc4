#include "match/Kartova_Board.h"

#include <algorithm>
#include <string>

#include "match/CharacterName.h"
#include "match/MatchMenu.h"
#include "system/Hints.h"
#include "match/Kartova_Player.h"
#include "match/RivalBubble.h"
#include "platform/Kit.h"

#include "system/SystemContext.h"

void Kartova_Board::Draw() {
  if (!watched) {
    // Nothing is drawn, but the turn banners' clocks run as drawing runs them: the phases wait
    // for the banners to go. The overlays keep their own clocks and are few.
    if (boardVisible && matchStarted)
      for (const auto& player : players.players) player->TimeTurnBanner();
    for (size_t i = 0; i < overlays.size(); ++i) overlays[i]->Draw();
    return;
  }
  if (boardVisible) {
    background.Draw();
    if (matchStarted) {
      phaseBanner.Draw();
      DrawRivalBanner();
      DrawEndKey();
      supply.Draw();
      players.Draw();
      if (menu != nullptr) menu->DrawButton();
    }
  }
  // Indexing: an overlay never changes the list while it draws, but a copy would allocate.
  for (size_t i = 0; i < overlays.size(); ++i) overlays[i]->Draw();
}

void Kartova_Board::RemoveOverlay(const Kartova_ObjBase* object) {
  overlays.erase(std::remove(overlays.begin(), overlays.end(), object), overlays.end());
}

void Kartova_Board::ResetModel(MatchModel match) {
  model = std::move(match);
  shown = 0;
}

bool Kartova_Board::TakeHappening(Happening& out) {
  const std::vector<Happening>& all = model.Happenings();
  if (shown >= all.size()) return false;
  out = all[shown++];
  if (transcript != nullptr) transcript->push_back(out);
  if (speech != nullptr) speech->See(*this, out);
  // Once everything is shown the list starts again, so a long match keeps it short.
  if (shown == all.size()) {
    model.ClearHappenings();
    shown = 0;
  }
  return true;
}

const Happening* Kartova_Board::PeekHappening() const {
  const std::vector<Happening>& all = model.Happenings();
  return shown < all.size() ? &all[shown] : nullptr;
}

int Kartova_Board::SeatOf(const Kartova_Player* const player) const {
  for (size_t s = 0; s < players.players.size(); ++s)
    if (players.players[s].get() == player) return static_cast<int>(s);
  return -1;
}

void Kartova_Board::SetPhaseBanner(const std::string& key, const int index) {
  phaseBanner.Show(SystemContext::Instance().graphics.Get(key, index));
}

void Kartova_Board::DrawEndKey() {
  const Kartova_Player* const p = players.CurrentPlayer();
  if (p == nullptr || !p->isHuman || phaseBanner.handle == 0) return;
  // Set again only when the device changes, so an idle frame builds no text.
  const char* const text = HintText(Hint::kEndPhase);
  if (text != endKeyText) {
    endKeyText = text;
    endKeyLabel.SetText(text);
    endKeyLabel.colour = GetColor(255, 226, 150);
    endKeyLabel.plateAlpha = 170;
  }
  endKeyLabel.anchor = {phaseBanner.pos.x + phaseBanner.size.x + 8, phaseBanner.pos.y + 8};
  endKeyLabel.Draw();
}

void Kartova_Board::DrawRivalBanner() {
  const Kartova_Player* const p = players.CurrentPlayer();
  if (p == nullptr || p->isHuman || phaseBanner.handle == 0) return;
  // Named once per turn, so an idle frame builds no text.
  if (p->characterId != rivalTurnNamed) {
    rivalTurnNamed = p->characterId;
    rivalTurnLabel.SetText(std::string(CharacterName(p->characterId)) + "の番");
    noClickLabel.SetText("クリック不可");
    for (Kartova_Label* label : {&rivalTurnLabel, &noClickLabel}) {
      label->plateAlpha = 0;
      label->align = Kartova_Label::Align::Centre;
    }
    noClickLabel.colour = GetColor(200, 200, 200);
    rivalTurnLabel.colour = CharacterColour(p->characterId);
  }
  // Opaque: the rival's labels replace the banner's own words rather than sit on them.
  bannerShade.pos = phaseBanner.pos;
  bannerShade.size = phaseBanner.size;
  bannerShade.alpha = 255;
  bannerShade.colour = GetColor(28, 30, 36);
  bannerShade.Draw();
  const float centre = phaseBanner.pos.x + phaseBanner.size.x / 2;
  rivalTurnLabel.anchor = {centre, phaseBanner.pos.y + 1};
  noClickLabel.anchor = {centre, phaseBanner.pos.y + 16};
  rivalTurnLabel.Draw();
  noClickLabel.Draw();
}
