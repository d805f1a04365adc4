#include "match/Kartova_Board.h"

#include <algorithm>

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
      supply.Draw();
      players.Draw();
    }
  }
  // Indexing: an overlay never changes the list while it draws, but a copy would allocate.
  for (size_t i = 0; i < overlays.size(); ++i) overlays[i]->Draw();
}

void Kartova_Board::RemoveOverlay(const Kartova_ObjBase* object) {
  overlays.erase(std::remove(overlays.begin(), overlays.end(), object), overlays.end());
}

void Kartova_Board::SetPhaseBanner(const std::string& key, const int index) {
  phaseBanner.Show(SystemContext::Instance().graphics.Get(key, index));
}
