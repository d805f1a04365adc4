#include "SimOptions.h"

#include <charconv>
#include <limits>

const char* const kSimUsage =
    "usage: velmora-sim --players C:L[,C:L...] [options]\n"
    "Plays matches of computer players through the card game, headless, and prints who won.\n"
    "\n"
    "  --players C:L,...  one character:level per seat, seat 0 first, 1 to 4 seats;\n"
    "                     character 1 to 5, level 0 to 2\n"
    "  --matches N        matches to play (default 100)\n"
    "  --seed S           seed of the first match; match i plays with seed S + i (default 1),\n"
    "                     so --seed P --matches 1 replays a match whose line shows seed P\n"
    "  --data DIR         the game's data folder (default: data/ in the working directory,\n"
    "                     else beside this program); only its card and rival tables are read\n"
    "  --rounds N         rounds after which a match without a winner stops as unfinished\n"
    "                     (default 200)\n"
    "  --rotate           match i seats the players turned by i places, so every player takes\n"
    "                     every seat equally often; wins are also counted per player\n"
    "  --verbose          one line per match: seed, seating, winner seat, rounds, and each\n"
    "                     seat's victory points and cards owned\n"
    "  --help             this text\n"
    "\n"
    "Exit status: 0 done; 1 a match broke a card invariant or stopped making progress (the\n"
    "message names the match seed and the turn); 2 bad arguments or data.\n";

namespace {

// A whole decimal number within [low, high], or false.
template <typename Int>
bool ReadNumber(const std::string& text, const Int low, const Int high, Int& value) {
  Int parsed = 0;
  const char* const end = text.data() + text.size();
  const auto [rest, error] = std::from_chars(text.data(), end, parsed);
  if (text.empty() || error != std::errc() || rest != end || parsed < low || parsed > high) return false;
  value = parsed;
  return true;
}

std::string ReadPlayers(const std::string& text, std::vector<SeatChoice>& players) {
  players.clear();
  size_t start = 0;
  for (;;) {
    const size_t comma = text.find(',', start);
    const std::string item = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    const size_t colon = item.find(':');
    SeatChoice seat;
    if (colon == std::string::npos || !ReadNumber(item.substr(0, colon), 1, 5, seat.characterId) ||
        !ReadNumber(item.substr(colon + 1), 0, 2, seat.level))
      return "--players: '" + item + "' is not character:level (character 1 to 5, level 0 to 2)";
    players.push_back(seat);
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  if (players.size() > 4) return "--players: at most 4 seats, got " + std::to_string(players.size());
  return "";
}

}  // namespace

std::string SeatLabel(const SeatChoice& seat) {
  return std::to_string(seat.characterId) + ":" + std::to_string(seat.level);
}

std::string ParseSimOptions(const std::vector<std::string>& args, SimOptions& options) {
  constexpr int kIntMax = std::numeric_limits<int>::max();
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& name = args[i];
    if (name == "--help") {
      options.help = true;
      return "";
    }
    if (name == "--verbose" || name == "--rotate") {
      (name == "--verbose" ? options.verbose : options.rotate) = true;
      continue;
    }
    if (name != "--matches" && name != "--seed" && name != "--players" && name != "--data" && name != "--rounds")
      return "unknown argument '" + name + "' (see --help)";
    if (i + 1 == args.size()) return name + " needs a value";
    const std::string& value = args[++i];
    if (name == "--matches" && !ReadNumber(value, 1, kIntMax, options.matches))
      return "--matches: '" + value + "' is not a whole number of at least 1";
    if (name == "--rounds" && !ReadNumber(value, 1, kIntMax, options.roundLimit))
      return "--rounds: '" + value + "' is not a whole number of at least 1";
    if (name == "--seed" && !ReadNumber(value, 0u, std::numeric_limits<uint32_t>::max(), options.seed))
      return "--seed: '" + value + "' is not a whole number from 0 to 4294967295";
    if (name == "--data") {
      if (value.empty()) return "--data needs a folder";
      options.dataDir = value;
    }
    if (name == "--players") {
      const std::string problem = ReadPlayers(value, options.players);
      if (!problem.empty()) return problem;
    }
  }
  if (options.players.empty()) return "--players is missing (see --help)";
  return "";
}
