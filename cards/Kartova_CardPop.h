#pragma once

#include "cards/Kartova_Graph.h"
#include "cards/Kartova_ObjDraw_Deco_Trans.h"

class Kartova_Board;
class Kartova_Card;
class Kartova_CardList;

// The enlarged picture of the card the cursor rests on, shown after a dwell of more than
// 300 ms over the table; when it covers the cursor it fades to half opacity after a second
// dwell. Lives in the board's overlays while shown.
class Kartova_CardPop : public Kartova_Graph {
 public:
  explicit Kartova_CardPop(Kartova_Board* board);
  // Takes itself out of the board's overlays.
  ~Kartova_CardPop() override;
  // One frame of tracking the cursor over the supply, the current hand and play area.
  void Update();
  // Takes the pop-up off the screen (out of the overlays, fade removed).
  void Hide();

  Kartova_Board* board;           // not owned
  const Kartova_Card* target = nullptr;  // not owned
  Kartova_ObjDraw_Deco_Trans* fade = nullptr;  // in this object's chain while fading
  int dwellStartMs = 0;
  int popState = 0;  // 0 waiting, 1 shown under the cursor, 2 shown and settled

 private:
  // True when a card of list is under the cursor (the last one in list order counts).
  bool Track(const Kartova_CardList& list);
  void Show();
  void Fade();
};
