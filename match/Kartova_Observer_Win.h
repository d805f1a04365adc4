#pragma once

#include <memory>

#include "cards/Kartova_Label.h"
#include "match/Kartova_Observer.h"

// The result: a win picture when the human won, a lose picture otherwise, for a little over two
// seconds or until a confirm; then it waits for a confirm or cancel, saying so. A lost match
// names its winner over the picture.
class Kartova_Observer_Win : public Kartova_Observer<Kartova_Observer_Win> {
 public:
  explicit Kartova_Observer_Win(Kartova_Board* board) : Kartova_Observer(board, &Kartova_Observer_Win::ShowResult) {}
  // Takes the result picture off the overlays if it is still shown.
  ~Kartova_Observer_Win() override;
  int NextScene() override { return 7; }

  int ShowResult();
  int HoldResult();
  int AwaitInput();

  std::unique_ptr<Kartova_Graph> resultPicture;
  int waitStartMs = 0;
  Kartova_Label winnerLabel{28};
  Kartova_Label nextHint{22};
};
