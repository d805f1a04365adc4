#pragma once

#include <memory>

#include "cards/Kartova_Label.h"
#include "match/Kartova_Observer.h"
#include "match/MatchRecord.h"
#include "match/MatchSummary.h"

// The result: a win picture when the human won, held until a confirm with a pulsing hint, a lose
// picture otherwise, for a little over two seconds or until a confirm; then, under the match's summary, it waits for a confirm or cancel,
// saying so. A lost match names its winner over the picture. The match is added to the record
// against each rival as the result is shown.
class Kartova_Observer_Win : public Kartova_Observer<Kartova_Observer_Win> {
 public:
  explicit Kartova_Observer_Win(Kartova_Board* board) : Kartova_Observer(board, &Kartova_Observer_Win::ShowResult) {}
  // Takes the result picture and the summary off the overlays if they are still shown.
  ~Kartova_Observer_Win() override;
  PhaseId NextScene() const override { return PhaseId::Reward; }

  int ShowResult();
  int HoldResult();
  int AwaitInput();
  // The hint breathes between half and full strength from sinceMs on.
  static void Pulse(Kartova_Label& hint, int sinceMs);

  std::unique_ptr<Kartova_Graph> resultPicture;
  int waitStartMs = 0;
  bool holdsForClick = false;  // the result picture goes only with a confirm
  // Read once, when the match is added to it; the summary shows it afterwards.
  MatchRecord record;
  bool recordKept = true;  // false: the record could not be written, and the summary says so
  std::unique_ptr<MatchSummary> summary;
  Kartova_Label winnerLabel{28};
  Kartova_Label nextHint{22};
};
