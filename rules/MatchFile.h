// A match model as a small versioned text, so that a match can be kept and taken up again.
#pragma once

#include <string>

#include "rules/MatchModel.h"

class MatchFile {
 public:
  // The first line of every kept match; a text of another version is refused.
  static constexpr const char* kHeader = "velmora-match 1";

  // The whole state of the rules, generators included (not the happenings).
  static std::string Write(const MatchModel& match);
  // Reads text into out, played with cards; an empty string, or why the text is not a match
  // this game can continue (out is then left alone).
  static std::string Read(const std::string& text, const CardSet& cards, MatchModel& out);
};
