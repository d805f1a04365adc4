// Finds the moments a rival speaks at in the happenings of a match, and keeps the lines rare:
// one at a time, and each rival quiet for a few turns after speaking (longer when the player
// asked for fewer lines). The match's end and start always speak unless lines are off.
#pragma once

#include <optional>
#include <vector>

#include "match/RivalLines.h"
#include "rules/Happening.h"
#include "system/Settings.h"

struct RivalCue {
  int seat = -1;       // who speaks: always a rival's seat
  RivalMoment moment = RivalMoment::kStart;
  int otherSeat = -1;  // the seat the moment concerns, or -1
  bool operator==(const RivalCue&) const = default;
};

class RivalMoments {
 public:
  // characterBySeat: the character at each seat (0 the player, 1 to 5 rivals); reachFrom: the
  // points from which a seat is within reach of winning.
  RivalMoments(std::vector<int> characterBySeat, int reachFrom, RivalTalk talk);

  // The line that opens the match (a rematch when the same rivals met last), or nothing.
  std::optional<RivalCue> Begin(bool rematch);
  // The line a happening calls for, or nothing; bubbleShowing holds back all but the match's end.
  std::optional<RivalCue> See(const Happening& h, bool bubbleShowing);

  // The turns a rival stays quiet after speaking, per setting.
  static int QuietTurns(RivalTalk talk);
  // The card kind a rival (character 1 to 5) is glad to buy, or -1.
  static int FavouriteCard(int character);

  int CharacterAt(int seat) const;

 private:
  bool IsRival(int seat) const { return CharacterAt(seat) >= 1; }
  // The rival with the most points, passing over except (-1 passes over nobody).
  int LeadingRival(int except) const;
  std::optional<RivalCue> Speak(RivalCue cue, bool urgent);

  struct Rule;
  static const std::vector<Rule>& Rules();

  std::vector<int> characters;
  std::vector<int> points;
  std::vector<int> spokeAtTurn;
  std::vector<bool> reached;
  int reachFrom;
  RivalTalk talk;
  int turn = 0;
  int leader = -1;  // the seat alone in the lead, or -1
};
