/*
 * Gathers match results into running totals and prints them as text, CSV or JSON. Begin opens the
 * output, Add counts a match and prints its own lines where the format calls for them, and End
 * prints the summary from the totals, so they must be called in that order. Wins are kept twice,
 * by seat and by player, because the players may be turned through the seats; Add maps one to the
 * other. The printed shares and intervals are taken over the matches played, finished or not.
 */
#include "SimReport.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// The two-sided 95% point of the normal distribution, used by WilsonInterval.
constexpr double kZ95 = 1.959963984540054;
// Pointers to the members of CardUse, so that Add can sum its figures in one loop; a new figure
// must be listed here to be counted.
constexpr int CardUse::*kFigures[] = {&CardUse::bought, &CardUse::played, &CardUse::upgraded};

// Items joined by a separator. Appended piece by piece: a separator + item temporary inserted
// at the front makes GCC 12's optimiser report a false overlap (-Wrestrict) in Release builds.
template <typename Items, typename Label>
std::string JoinedBy(const Items& items, const char* separator, Label label) {
  // The separator goes ahead of each item but the first, so no items give an empty string and one
  // item stands alone.
  std::string text;
  for (size_t i = 0; i < items.size(); ++i) {
    if (i > 0) text += separator;
    text += label(items[i]);
  }
  return text;
}

// The label takes an int, so this suits vectors and arrays of small numbers alike.
template <typename T>
std::string Joined(const T& values, const char* separator = ",") {
  return JoinedBy(values, separator, [](const int v) { return std::to_string(v); });
}

// The same C:L,C:L form that --players reads, so a printed seating can be given back to it.
std::string SeatingText(const std::vector<SeatChoice>& seating) { return JoinedBy(seating, ",", SeatLabel); }

// In percent: 3 of 8 is 37.5. The 100.0 comes first so that the division is not done in integers,
// and a whole of 0 gives 0 instead of dividing by it.
double Share(const int part, const int whole) { return whole == 0 ? 0.0 : 100.0 * part / whole; }

struct RoundFigures {
  double mean = 0, sd = 0;
  int min = 0, max = 0;
};

// The deviation divides by the count itself, not by one less: rounds 10 and 14 have mean 12,
// squares 4 + 4, and so sd 2. No rounds leave all figures 0, and the early return also keeps
// minmax_element from handing back an end iterator to read.
RoundFigures Figures(const std::vector<int>& rounds) {
  RoundFigures f;
  if (rounds.empty()) return f;
  double sum = 0;
  for (const int r : rounds) sum += r;
  f.mean = sum / static_cast<double>(rounds.size());
  double squares = 0;
  for (const int r : rounds) squares += (r - f.mean) * (r - f.mean);
  f.sd = std::sqrt(squares / static_cast<double>(rounds.size()));
  const auto [low, high] = std::minmax_element(rounds.begin(), rounds.end());
  f.min = *low;
  f.max = *high;
  return f;
}

}  // namespace

// The Wilson score interval, as fractions of 1. It stays useful at the edges, where p * (1 - p) is
// 0: 10 wins of 10 still give a low end of about 0.72. For 5 of 10 the centre is 0.5 and the half
// width about 0.263, so 0.237 to 0.763. With no matches nothing is known, hence 0 to 1.
Interval WilsonInterval(const int wins, const int total) {
  if (total == 0) return {0, 1};
  const double n = total;
  const double p = wins / n;
  const double z2 = kZ95 * kZ95;
  const double centre = (p + z2 / (2 * n)) / (1 + z2 / n);
  const double half = kZ95 * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n)) / (1 + z2 / n);
  // The clamps take off rounding errors that could push an end just past 0 or 1.
  return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

SimReport::SimReport(const SimOptions& o, std::FILE* output)
    : options(o),
      out(output),
      winsBySeat(o.players.size(), 0),
      winsByPlayer(o.players.size(), 0),
      usesByPlayer(o.players.size(), CardUses{}) {}

void SimReport::Begin() {
  if (options.format == SimFormat::Csv) {
    std::fprintf(out, "record,seed,seating,rounds,finished,winner_seat,seat,player,rival,points,cards");
    for (int kind = 0; kind < kCardKinds; ++kind) std::fprintf(out, ",owned_%d", kind);
    std::fprintf(out, "\n");
  } else if (options.format == SimFormat::Json) {
    // The array stays open: Add puts the matches into it and PrintJsonSummary closes it.
    std::fprintf(out, "{\"matches\": [");
  }
}

// turn is the number of places the players were turned, so seat s holds player (s + turn) % n.
// With three players and turn 1, seat 0 holds player 1 and seat 2 holds player 0. It must not be
// negative, as it is cast to size_t.
void SimReport::Add(const MatchResult& result, const int turn) {
  ++played;
  const size_t n = options.players.size();
  for (size_t seat = 0; seat < n && seat < result.uses.size(); ++seat)
    for (size_t kind = 0; kind < static_cast<size_t>(kCardKinds); ++kind)
      for (const auto figure : kFigures)
        usesByPlayer[(seat + static_cast<size_t>(turn)) % n][kind].*figure += result.uses[seat][kind].*figure;
  // Tested before winnerSeat is used, since that is -1 without a winner and would become a huge
  // index. Unfinished matches stay out of rounds too, so the round limit does not pull at the
  // mean.
  if (!result.finished) {
    ++unfinished;
  } else {
    const size_t seat = static_cast<size_t>(result.winnerSeat);
    ++winsBySeat[seat];
    ++winsByPlayer[(seat + static_cast<size_t>(turn)) % n];
    rounds.push_back(result.rounds);
  }
  if (options.format == SimFormat::Text && options.verbose) PrintTextLine(result);
  if (options.format == SimFormat::Csv) PrintCsvRows(result, turn);
  if (options.format == SimFormat::Json) PrintJsonMatch(result, turn);
}

void SimReport::End() {
  if (options.format == SimFormat::Text) PrintTextSummary();
  if (options.format == SimFormat::Csv) PrintCsvSummary();
  if (options.format == SimFormat::Json) PrintJsonSummary();
}

void SimReport::PrintTextLine(const MatchResult& result) const {
  const std::string winner = result.finished ? std::to_string(result.winnerSeat) : "-";
  // Dots join the kinds of one seat and spaces part the seats: two seats with three kinds would
  // read "3.0.1 2.1.0".
  const std::string owned =
      JoinedBy(result.ownedByKind, " ", [](const CardsByKind& kinds) { return Joined(kinds, "."); });
  std::fprintf(out, "seed %u players %s winner %s rounds %d vp %s cards %s owned %s\n", result.seed,
               SeatingText(result.seating).c_str(), winner.c_str(), result.rounds, Joined(result.victoryPoints).c_str(),
               Joined(result.cardsOwned).c_str(), owned.c_str());
}

void SimReport::PrintCsvRows(const MatchResult& result, const int turn) const {
  const size_t n = result.seating.size();
  // The second bound matters for a match that broke off before its end figures were filled: it has
  // seats but no points to read.
  for (size_t seat = 0; seat < n && seat < result.victoryPoints.size(); ++seat) {
    std::fprintf(out, "match,%u,%s,%d,%d,%d,%zu,%zu,%s,%d,%d,%s\n", result.seed, SeatingText(result.seating).c_str(),
                 result.rounds, result.finished ? 1 : 0, result.finished ? result.winnerSeat : -1, seat,
                 (seat + static_cast<size_t>(turn)) % n, SeatLabel(result.seating[seat]).c_str(),
                 result.victoryPoints[seat], result.cardsOwned[seat], Joined(result.ownedByKind[seat]).c_str());
  }
}

// The comma goes ahead of a match, not after it, because nothing here knows whether another will
// follow. firstJsonMatch remembers whether one is due, which is why this method cannot be const.
void SimReport::PrintJsonMatch(const MatchResult& result, const int turn) {
  std::fprintf(out, "%s\n  {\"seed\": %u, \"rounds\": %d, \"finished\": %s, \"winner_seat\": %d, \"seats\": [",
               firstJsonMatch ? "" : ",", result.seed, result.rounds, result.finished ? "true" : "false",
               result.finished ? result.winnerSeat : -1);
  firstJsonMatch = false;
  const size_t n = result.seating.size();
  for (size_t seat = 0; seat < n && seat < result.victoryPoints.size(); ++seat)
    std::fprintf(out, "%s{\"player\": %zu, \"rival\": \"%s\", \"points\": %d, \"cards\": %d, \"owned\": [%s]}",
                 seat == 0 ? "" : ", ", (seat + static_cast<size_t>(turn)) % n, SeatLabel(result.seating[seat]).c_str(),
                 result.victoryPoints[seat], result.cardsOwned[seat], Joined(result.ownedByKind[seat], ", ").c_str());
  std::fprintf(out, "]}");
}

void SimReport::PrintTextSummary() const {
  std::fprintf(out, "%d matches, first seed %u, players %s%s, round limit %d\n", played, options.seed,
               SeatingText(options.players).c_str(), options.rotate ? " turned through the seats" : "",
               options.roundLimit);
  // The widths match the rows below: the share's 7 columns are the 6 of the number and its percent
  // sign.
  std::fprintf(out, "%-7s %-6s %6s %7s  %s\n", "player", "c:l", "wins", "share", "95% interval");
  for (size_t i = 0; i < options.players.size(); ++i) {
    // Unfinished matches count in played but are nobody's win, so the players' shares can add up
    // to less than 100%.
    const Interval w = WilsonInterval(winsByPlayer[i], played);
    std::fprintf(out, "%-7zu %-6s %6d %6.1f%%  %5.1f%% - %5.1f%%\n", i, SeatLabel(options.players[i]).c_str(),
                 winsByPlayer[i], Share(winsByPlayer[i], played), 100 * w.low, 100 * w.high);
  }
  // The empty second column keeps the seat table in line with the player table above.
  std::fprintf(out, "%-7s %-6s %6s %7s  %s\n", "seat", "", "wins", "share", "95% interval");
  for (size_t seat = 0; seat < winsBySeat.size(); ++seat) {
    const Interval w = WilsonInterval(winsBySeat[seat], played);
    std::fprintf(out, "%-7zu %-6s %6d %6.1f%%  %5.1f%% - %5.1f%%\n", seat, "", winsBySeat[seat],
                 Share(winsBySeat[seat], played), 100 * w.low, 100 * w.high);
  }
  if (!rounds.empty()) {
    const RoundFigures f = Figures(rounds);
    std::fprintf(out, "rounds: mean %.2f, sd %.2f, min %d, max %d\n", f.mean, f.sd, f.min, f.max);
  } else {
    std::fprintf(out, "rounds: no match finished\n");
  }
  std::fprintf(out, "unfinished: %d of %d (no winner after %d rounds)\n", unfinished, played, options.roundLimit);
  std::fprintf(out, "cards per match by player (bought/played/upgraded):\n%-7s", "card");
  // A space and 17 columns make 18, the width of a cell below: two spaces, 5 + 5 + 4 for the
  // figures and two slashes.
  for (size_t i = 0; i < options.players.size(); ++i) std::fprintf(out, " %17s", ("player " + std::to_string(i)).c_str());
  std::fprintf(out, "\n");
  // With no matches the totals are 0, and dividing by 1 prints them as 0.00. Otherwise 30 cards
  // bought over 12 matches show as 2.50.
  const double perMatch = played == 0 ? 1.0 : played;
  for (size_t kind = 0; kind < static_cast<size_t>(kCardKinds); ++kind) {
    std::fprintf(out, "%-7zu", kind);
    for (const CardUses& uses : usesByPlayer)
      std::fprintf(out, "  %5.2f/%5.2f/%4.2f", uses[kind].bought / perMatch, uses[kind].played / perMatch,
                   uses[kind].upgraded / perMatch);
    std::fprintf(out, "\n");
  }
}

void SimReport::PrintCsvSummary() const {
  // The blank line and new header start a table with columns of its own; the same is done for the
  // rounds and the cards below.
  std::fprintf(out, "\nrecord,who,rival,wins,matches,share,low95,high95\n");
  for (size_t i = 0; i < options.players.size(); ++i) {
    const Interval w = WilsonInterval(winsByPlayer[i], played);
    // Share gives percent, so it is divided by 100 to stand as a fraction beside low and high.
    std::fprintf(out, "player,%zu,%s,%d,%d,%.4f,%.4f,%.4f\n", i, SeatLabel(options.players[i]).c_str(), winsByPlayer[i],
                 played, Share(winsByPlayer[i], played) / 100, w.low, w.high);
  }
  for (size_t seat = 0; seat < winsBySeat.size(); ++seat) {
    const Interval w = WilsonInterval(winsBySeat[seat], played);
    std::fprintf(out, "seat,%zu,,%d,%d,%.4f,%.4f,%.4f\n", seat, winsBySeat[seat], played,
                 Share(winsBySeat[seat], played) / 100, w.low, w.high);
  }
  // Unlike the text summary, this row is printed even when no match finished; its figures are then
  // 0, and unfinished equals matches.
  const RoundFigures f = Figures(rounds);
  std::fprintf(out, "\nrecord,mean_rounds,sd_rounds,min_rounds,max_rounds,unfinished,matches\n");
  std::fprintf(out, "rounds,%.2f,%.2f,%d,%d,%d,%d\n", f.mean, f.sd, f.min, f.max, unfinished, played);
  std::fprintf(out, "\nrecord,player,card,bought,played,upgraded\n");
  // Totals over the whole run, not per match as in the text summary.
  for (size_t i = 0; i < usesByPlayer.size(); ++i)
    for (size_t kind = 0; kind < static_cast<size_t>(kCardKinds); ++kind)
      std::fprintf(out, "card,%zu,%zu,%d,%d,%d\n", i, kind, usesByPlayer[i][kind].bought, usesByPlayer[i][kind].played,
                   usesByPlayer[i][kind].upgraded);
}

void SimReport::PrintJsonSummary() const {
  // Closes the array opened in Begin. The line break is left out when no match was printed, which
  // gives an empty "[]".
  std::fprintf(out, "%s],\n \"summary\": {\"matches\": %d, \"first_seed\": %u, \"rotate\": %s, \"round_limit\": %d, "
               "\"unfinished\": %d,\n  \"players\": [",
               firstJsonMatch ? "" : "\n", played, options.seed, options.rotate ? "true" : "false", options.roundLimit,
               unfinished);
  for (size_t i = 0; i < options.players.size(); ++i) {
    const Interval w = WilsonInterval(winsByPlayer[i], played);
    std::fprintf(out, "%s\n   {\"rival\": \"%s\", \"wins\": %d, \"share\": %.4f, \"low95\": %.4f, \"high95\": %.4f, \"cards\": [",
                 i == 0 ? "" : ",", SeatLabel(options.players[i]).c_str(), winsByPlayer[i],
                 Share(winsByPlayer[i], played) / 100, w.low, w.high);
    for (size_t kind = 0; kind < static_cast<size_t>(kCardKinds); ++kind)
      std::fprintf(out, "%s{\"card\": %zu, \"bought\": %d, \"played\": %d, \"upgraded\": %d}", kind == 0 ? "" : ", ",
                   kind, usesByPlayer[i][kind].bought, usesByPlayer[i][kind].played, usesByPlayer[i][kind].upgraded);
    std::fprintf(out, "]}");
  }
  std::fprintf(out, "],\n  \"seats\": [");
  for (size_t seat = 0; seat < winsBySeat.size(); ++seat) {
    const Interval w = WilsonInterval(winsBySeat[seat], played);
    std::fprintf(out, "%s{\"seat\": %zu, \"wins\": %d, \"share\": %.4f, \"low95\": %.4f, \"high95\": %.4f}",
                 seat == 0 ? "" : ", ", seat, winsBySeat[seat], Share(winsBySeat[seat], played) / 100, w.low, w.high);
  }
  const RoundFigures f = Figures(rounds);
  // The three closing braces end the rounds, the summary and the whole object, so nothing may be
  // printed after this.
  std::fprintf(out, "],\n  \"rounds\": {\"mean\": %.2f, \"sd\": %.2f, \"min\": %d, \"max\": %d}}}\n", f.mean, f.sd, f.min,
               f.max);
}
