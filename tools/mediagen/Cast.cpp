#include "Cast.h"

#include "TextFile.h"

#include <algorithm>
#include <cctype>

namespace {

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

Cast::Cast(const std::string& path) {
  static const char* const kEmblems[] = {"star", "crown", "coin", "thorn", "moon", "leaf"};
  for (int id = 0; id < 6; ++id) {
    // Appended, not "P" + std::to_string(id): GCC 12's optimiser reports a false overlap
    // (-Wrestrict) for a literal put in front of a temporary in Release builds.
    std::string placeholder = "P";
    placeholder += std::to_string(id);
    members_.push_back({id, placeholder, placeholder, Rgb{90, 110, 150}, kEmblems[id]});
  }
  for (const std::string& line : ReadLines(path)) {
    if (line.rfind("//", 0) == 0 || Trim(line).empty()) continue;
    const auto fields = Split(line, ',');
    if (fields.size() < 5) continue;
    const int id = std::atoi(fields[0].c_str());
    if (id < 0 || id > 5) continue;
    Character& c = members_[id];
    c.key = Trim(fields[1]);
    c.name = Trim(fields[2]);
    c.colour = ParseHexColour(Trim(fields[3]), c.colour);
    c.emblem = Trim(fields[4]);
  }
}

const Character& Cast::Get(const int id) const {
  return members_[static_cast<std::size_t>(std::clamp(id, 0, 5))];
}

int Cast::Find(const std::string& text) const {
  const std::string lower = Lower(text);
  // Rivals first: the player's display name is a common word and would match too often.
  for (int id = 1; id <= 5; ++id) {
    const Character& c = members_[id];
    if (lower.find(Lower(c.key)) != std::string::npos) return id;
    if (!c.name.empty() && text.find(c.name) != std::string::npos) return id;
  }
  if (lower.find(Lower(members_[0].key)) != std::string::npos) return 0;
  return -1;
}
