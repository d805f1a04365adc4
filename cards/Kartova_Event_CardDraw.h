#pragma once

#include "cards/Kartova_CompositeEvent.h"

class Kartova_Board;
class Kartova_Player;

// Draws cards for a player: from the deck into the hand, face up, sliding; when the deck runs
// out the discard pile slides face down into the deck and is shuffled first. A resource card
// adds its resources as it is drawn. Holds its queue until the last slide is over.
class Kartova_Event_CardDraw : public Kartova_CompositeEvent<Kartova_Event_CardDraw> {
 public:
  Kartova_Event_CardDraw(Kartova_Player* player, int count, Kartova_Board* board);

  Kartova_Board* board;    // not owned
  Kartova_Player* player;  // not owned
  int remaining;

 private:
  void DrawCards();
  void Reshuffle();
  void ShuffleDeck();
  void Finished() { Done(); }
};
