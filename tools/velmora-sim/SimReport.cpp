#include "SimReport.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Items joined by commas. Appended piece by piece: a "," + item temporary inserted at the front
// makes GCC 12's optimiser report a false overlap (-Wrestrict) in Release builds.
template <typename T, typename Label>
std::string CommaJoined(const std::vector<T>& items, Label label) {
  std::string text;
  for (size_t i = 0; i < items.size(); ++i) {
    if (i > 0) text += ',';
    text += label(items[i]);
  }
  return text;
}

std::string Joined(const std::vector<int>& values) {
  return CommaJoined(values, [](const int v) { return std::to_string(v); });
}

std::string SeatingText(const std::vector<SeatChoice>& seating) { return CommaJoined(seating, SeatLabel); }

double Share(const int part, const int whole) { return whole == 0 ? 0.0 : 100.0 * part / whole; }

}  // namespace

SimReport::SimReport(const SimOptions& o)
    : options(o), winsBySeat(o.players.size(), 0), winsByPlayer(o.players.size(), 0) {}

void SimReport::Add(const MatchResult& result, const int turn) {
  ++played;
  if (!result.finished) {
    ++unfinished;
    return;
  }
  const size_t n = options.players.size();
  const size_t seat = static_cast<size_t>(result.winnerSeat);
  ++winsBySeat[seat];
  ++winsByPlayer[(seat + static_cast<size_t>(turn)) % n];
  rounds.push_back(result.rounds);
}

void SimReport::PrintLine(std::FILE* out, const MatchResult& result) {
  const std::string winner = result.finished ? std::to_string(result.winnerSeat) : "-";
  std::fprintf(out, "seed %u players %s winner %s rounds %d vp %s cards %s\n", result.seed,
               SeatingText(result.seating).c_str(), winner.c_str(), result.rounds,
               Joined(result.victoryPoints).c_str(), Joined(result.cardsOwned).c_str());
}

void SimReport::PrintSummary(std::FILE* out) const {
  std::fprintf(out, "%d matches, first seed %u, players %s%s, round limit %d\n", played, options.seed,
               SeatingText(options.players).c_str(), options.rotate ? " turned through the seats" : "",
               options.roundLimit);
  const int finished = played - unfinished;
  if (options.rotate) {
    std::fprintf(out, "%-7s %-6s %6s %7s\n", "player", "c:l", "wins", "share");
    for (size_t i = 0; i < options.players.size(); ++i)
      std::fprintf(out, "%-7zu %-6s %6d %6.1f%%\n", i, SeatLabel(options.players[i]).c_str(), winsByPlayer[i],
                   Share(winsByPlayer[i], played));
    std::fprintf(out, "%-7s %6s %7s\n", "seat", "wins", "share");
    for (size_t seat = 0; seat < winsBySeat.size(); ++seat)
      std::fprintf(out, "%-7zu %6d %6.1f%%\n", seat, winsBySeat[seat], Share(winsBySeat[seat], played));
  } else {
    std::fprintf(out, "%-7s %-6s %6s %7s\n", "seat", "c:l", "wins", "share");
    for (size_t seat = 0; seat < winsBySeat.size(); ++seat)
      std::fprintf(out, "%-7zu %-6s %6d %6.1f%%\n", seat, SeatLabel(options.players[seat]).c_str(), winsBySeat[seat],
                   Share(winsBySeat[seat], played));
  }
  if (finished > 0) {
    double sum = 0;
    for (const int r : rounds) sum += r;
    const double mean = sum / finished;
    double squares = 0;
    for (const int r : rounds) squares += (r - mean) * (r - mean);
    const auto [low, high] = std::minmax_element(rounds.begin(), rounds.end());
    std::fprintf(out, "rounds: mean %.2f, sd %.2f, min %d, max %d\n", mean, std::sqrt(squares / finished), *low, *high);
  } else {
    std::fprintf(out, "rounds: no match finished\n");
  }
  std::fprintf(out, "unfinished: %d of %d (no winner after %d rounds)\n", unfinished, played, options.roundLimit);
}
