#pragma once

#include <memory>

#include "rules/CardRecord.h"
#include "cards/Kartova_Graph.h"

// One card on the table. Which picture it shows (face or back) is set by whatever moves it.
class Kartova_Card : public Kartova_Graph {
 public:
  // A card of cardId with its record from the card table (only the id when the table lacks it).
  explicit Kartova_Card(int cardId);
  // A new card of the same id at this card's place, showing the same picture, plain drawer.
  std::unique_ptr<Kartova_Card> Clone() const;
  // Shows the face or the back picture.
  void ShowFace() { Show(faceHandle); }
  void ShowBack() { Show(backHandle); }
  // The picture, shaded over when dimmed and framed in gold when it may be chosen; -1 when
  // there is no picture.
  int Draw() override;

  CardRecord record;
  int faceHandle = 0;
  int backHandle = 0;
  bool dimmed = false;  // out of reach this phase (a supply card the player cannot afford)
  bool highlighted = false;  // one of the cards a waiting choice may take
};
