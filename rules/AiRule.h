// The optional rule lines of the computer players' table, "character,level,WORD[,argument]":
// each extends what the two lists say for one rival at one level. A line with a word the game
// does not know is ignored (the table checker reports it).
#pragma once

#include <string>

struct AiProfile;

struct AiRuleSpec {
  const char* word;
  bool takesNumber;  // the rule has one whole-number argument, low to high
  int low;
  int high;
  // Sets the rule in the profile.
  void (*apply)(AiProfile& profile, int argument);
};

// The rule of a word, or nullptr when the word names none.
const AiRuleSpec* FindAiRule(const std::string& word);
