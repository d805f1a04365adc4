#pragma once

#include <utility>
#include <vector>

class Kartova_Card;
class Kartova_Player;
class MatchModel;

// A player's decision maker, asked once per frame until it decides; it never blocks. Mode 1
// asks it to decide its own way (the human: by mouse), mode 0 for an automatic choice. Results:
// 0 no decision yet (out none) or a decision (out set); 1 pass or nothing to choose; 2 cancel
// (the human's buy only). out is cleared at the start of every call. The candidates are the
// table's cards (or players) of the options the rules offer, in the rules' order.
class Kartova_AI_Base {
 public:
  virtual ~Kartova_AI_Base() = default;
  // The match the controller may read to decide (not owned); the start phase hands it over.
  virtual void Watch(const MatchModel* match) { (void)match; }
  // Every seat's character and level, in seat order (character 0 is the human); the start
  // phase hands them over with the match.
  virtual void Meet(const std::vector<std::pair<int, int>>& seats) { (void)seats; }
  // Takes the decision match waits for as it was taken when the match was first played, so that
  // what the controller remembers and its chances stand as they did; a match taken up again is
  // played over so before the table goes on.
  virtual void Rehearse(const MatchModel& match) { (void)match; }
  // Whether a decision is being thought out away from the frame (the table shows a mark).
  virtual bool Thinking() const { return false; }
  // Which action card to play.
  virtual int ChooseAction(const std::vector<Kartova_Card*>& candidates, int mode, Kartova_Card** out) = 0;
  // Which supply card to buy.
  virtual int ChooseBuy(const std::vector<Kartova_Card*>& candidates, int mode, Kartova_Card** out) = 0;
  // Which resource card to upgrade.
  virtual int ChooseUpgrade(const std::vector<Kartova_Card*>& candidates, int mode, Kartova_Card** out) = 0;
  // Which player to obstruct.
  virtual int ChooseTarget(const std::vector<Kartova_Player*>& candidates, int mode, Kartova_Player** out) = 0;
};
