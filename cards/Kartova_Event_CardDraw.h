#pragma once

#include "cards/Kartova_CompositeEvent.h"

class Kartova_Board;
class Kartova_Player;

// Shows a draw of the rules for a player: cards from the deck into the hand, face up, sliding;
// when the deck ran out the discard pile slides face down into the deck and is shuffled first.
// A resource card shows its resources as it is drawn. Holds its queue until the last slide is
// over; takes the draw's happenings as it shows them, up to the end of the draw.
class Kartova_Event_CardDraw : public Kartova_CompositeEvent<Kartova_Event_CardDraw> {
 public:
  Kartova_Event_CardDraw(Kartova_Player* player, Kartova_Board* board);

  Kartova_Board* board;    // not owned
  Kartova_Player* player;  // not owned

 private:
  void DrawCards();
  void Reshuffle();
  void ShuffleDeck();
  void Finished() { Done(); }
};
