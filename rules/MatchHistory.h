// A match as its seed and its decisions, in a small versioned text: played again from the seed,
// the decisions lead to the same match, happening for happening. A kept match is one.
#pragma once

#include <cstddef>
#include <string>

#include "rules/MatchModel.h"

class MatchHistory {
 public:
  // The first line of every history; a text of another version is refused.
  static constexpr const char* kHeader = "velmora-history 1";
  // Far above any match's decisions; a longer history is refused.
  static constexpr size_t kMostDecisions = 200000;

  // How many of the match's decisions lead to the last point at which it waited for an action
  // or a purchase: an obstruction's victim or an upgrade still to be chosen is chosen again
  // after the card is played again.
  static size_t RestPoint(const MatchModel& match);
  // The match's seed, seats and its first count decisions.
  static std::string Write(const MatchModel& match, size_t count);
  // Plays the history in text again with cards into out (recording, so its happenings are
  // those of the whole match); an empty string, or why the text is not a match this game can
  // play again (out is then left alone).
  static std::string Read(const std::string& text, const CardSet& cards, MatchModel& out);
  // The decision's word in a history ("a3", "B"), and back; false when word is none.
  static std::string Word(const Decision& decision);
  static bool FromWord(const std::string& word, Decision& out);
};
