#pragma once

#include "match/KeptMatch.h"
#include "match/Kartova_Observer.h"

// Takes up a kept match where it was left: the table, its music and players as the set-up
// leaves them, the match played over from its seed (each rival taking its decisions again, so
// that it remembers and draws its chances as it did; the log and the rivals' lines told anew),
// every zone laid out card for card, then the current player's turn banner and the phase the
// match waits in. A match of the older form, kept as its state, is taken up where its turn
// began. Made by the card game itself, not by the phase table.
class Kartova_Observer_Resume : public Kartova_Observer<Kartova_Observer_Resume> {
 public:
  Kartova_Observer_Resume(Kartova_Board* board, KeptMatch::Kept kept);
  PhaseId NextScene() const override;

  int LayOut();
  // Once the turn banner has gone: the banner of the phase the match waits in.
  int ShowPhase();

 private:
  // Plays the history over at the table's seats: every decision taken again by its controller,
  // then applied; the match it leads to, with the happenings of all of it.
  MatchModel PlayOver() const;
  // Tells the log and the rivals' lines what the match's happenings so far were.
  void TellPast(const MatchModel& match) const;

  KeptMatch::Kept kept;
};
