#pragma once

#include "match/Kartova_Observer.h"

// Deals a match: the players in turn order, the supply, ten starting cards each, the first
// hands, and the first player's turn banner.
class Kartova_Observer_Start : public Kartova_Observer<Kartova_Observer_Start> {
 public:
  explicit Kartova_Observer_Start(Kartova_Board* board)
      : Kartova_Observer(board, &Kartova_Observer_Start::CreatePlayers) {}
  PhaseId NextScene() const override { return PhaseId::Act; }

  int CreatePlayers();
  int CreateSupply();
  int DealStartingDecks();
  int DrawFirstHands();
  int ShowTurnBanner();
};
