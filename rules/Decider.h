// Whatever decides for a seat on the match model alone: a rival's policy, or one that looks ahead.
#pragma once

#include "rules/MatchModel.h"

class Decider {
 public:
  // What one decision did, for those who count.
  struct Taken {
    Ask ask = Ask::kNothing;
    int card = -1;  // the card played, bought or traded; -1 for none
  };
  virtual ~Decider() = default;
  // Decides what match waits for, for the current seat, and applies it.
  virtual Taken Act(MatchModel& match) = 0;
};
