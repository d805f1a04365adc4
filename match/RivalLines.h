// The rivals' lines at the table, read from their script: one label per rival and moment
// ("Tavo_start"), and per pair that meets ("Kesh_obstructs_Tavo"), each text a line.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "novel/Command.h"
#include "rules/RuleRandom.h"

// The moments of a match a rival speaks at.
enum class RivalMoment : int {
  kStart,       // the match starts
  kObstructs,   // the rival's obstruction reaches someone
  kObstructed,  // the human's obstruction reaches the rival
  kLead,        // the rival takes the lead alone
  kReach,       // someone comes within reach of the winning points
  kFavourite,   // the rival buys its favourite card
  kWin,         // the rival wins
  kLose,        // someone else wins
  kRematch,     // the same rivals meet again
  kCount,
};

// The label words of the moments, in the enum's order.
inline constexpr std::array<std::string_view, static_cast<size_t>(RivalMoment::kCount)> kRivalMomentWords = {
    "start", "obstructs", "obstructed", "lead", "reach", "favourite", "win", "lose", "rematch"};

// The script keys of characters 1 to 5, the rivals, in id order.
inline constexpr std::array<std::string_view, 5> kRivalKeys = {"Tavo", "Orla", "Kesh", "Lune", "Ivro"};

class RivalLines {
 public:
  static constexpr const char* kScript = "data/script/rival_lines.txt";
  // A line is drawn on one row of its bubble, in a gothic font of kFontSize pixels, and must fit
  // kTextWidth pixels.
  static constexpr int kFontSize = 16;
  static constexpr int kTextWidth = 272;

  // The lines of a parsed script: the text runs under each label, tags dropped.
  static RivalLines FromCommands(const std::vector<Command>& commands);
  // The lines of a script file's bytes (Shift-JIS, CR LF or LF line ends).
  static RivalLines FromText(const std::string& text);

  // The label of a rival's (character 1 to 5) moment; with other (a character, or -1), the pair's.
  static std::string Label(int character, RivalMoment moment, int other = -1);

  // A line for the character at the moment (the pair's own lines first when other has some),
  // never the one the same label gave last unless it has only one; nullptr when there is none.
  const std::string* Pick(int character, RivalMoment moment, int other, ChanceGenerator& chance);

  // The lines under a label, or nullptr.
  const std::vector<std::string>* Find(const std::string& label) const;
  const std::map<std::string, std::vector<std::string>>& All() const { return lines; }

 private:
  std::map<std::string, std::vector<std::string>> lines;
  std::map<std::string, int> lastPicked;
};
