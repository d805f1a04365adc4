/*
 * Describes the simulator's options to CLI11, parses the command line with them and turns the seat
 * texts into SeatChoice values. Most options write straight into SimOptions, while --players and
 * --start stay text until parsing has succeeded. ReadSeat serves twice: as the check during
 * parsing, where its message becomes the refusal, and afterwards as the converter, when its answer
 * is already known to be good. Whatever depends on two options together, such as the seat limit
 * without --search, is judged after parsing.
 */
#include "SimOptions.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <map>

#include "rules/MatchModel.h"

namespace {

// Larger than a match's seat limit, so --players accepts this many at first and the limit for
// plain matches is applied after parsing.
constexpr int kMaxField = 8;  // rivals a search's plan may meet

constexpr const char* kDescription =
    "Plays matches of computer players through the card game, headless, and prints who won.";
constexpr const char* kFooter =
    "Exit status: 0 done; 1 a match broke a card invariant or stopped making progress (the\n"
    "message names the match seed and the turn); 2 bad arguments or data.";

// "c:l" with c 1 to 99 and l 0 to 99, or an empty string and a reason.
std::string ReadSeat(const std::string& item, SeatChoice& seat) {
  // "3:2" splits at the first colon into character 3 and level 2; in "3:2:1" the second part is
  // "2:1", which is refused for its colon.
  const size_t colon = item.find(':');
  const auto whole = [](const std::string& text, const int high, int& value) {
    // The length is held to two digits before std::stoi runs, so it can neither overflow nor meet
    // a sign or a space. A leading zero passes: "07" is 7.
    if (text.empty() || text.size() > 2 || text.find_first_not_of("0123456789") != std::string::npos) return false;
    value = std::stoi(text);
    return value <= high;
  };
  // The missing colon must be tested first, as the substr calls count on a real position.
  // Character 0 passes the range test of whole and so needs a refusal of its own, while level 0 is
  // allowed.
  if (colon == std::string::npos || !whole(item.substr(0, colon), 99, seat.characterId) || seat.characterId == 0 ||
      !whole(item.substr(colon + 1), 99, seat.level))
    return "'" + item + "' is not character:level (character 1 to 99, level 0 to 99)";
  return "";
}

}  // namespace

// Writes the form ReadSeat takes, without leading zeros: a seat given as "01:2" is shown as "1:2".
std::string SeatLabel(const SeatChoice& seat) {
  return std::to_string(seat.characterId) + ":" + std::to_string(seat.level);
}

// The fields are bound by reference, so a refused command line may leave options partly changed;
// use them only when the result is -1.
int ParseSimOptions(const int argc, const char* const* argv, SimOptions& options) {
  CLI::App app(kDescription, "velmora-sim");
  app.footer(kFooter);
  // One line, like the simulator's other refusals.
  app.failure_message([](const CLI::App*, const CLI::Error& e) {
    return std::string("velmora-sim: ") + e.what() + " (see --help)\n";
  });
  app.get_formatter()->column_width(24);
  // Kept as text because CLI11 has no conversion for a SeatChoice; the loop at the end fills
  // options.players from it.
  std::vector<std::string> seats;
  app.add_option("--players", seats,
                 "one character:level per seat, seat 0 first, 1 to 4 seats, as C:L,C:L...; the game's rivals "
                 "are characters 1 to 5 at levels 0 to 2, 3 looks ahead, --lists may add more; with --search, "
                 "the field of up to 8 rivals the plan meets one at a time")
      ->required()
      ->delimiter(',')
      ->expected(1, kMaxField)
      ->check([](const std::string& item) {
        // The delimiter has split the list by now, so the check sees one C:L item at a time. This
        // seat is thrown away; what counts is the returned text, where an empty one means
        // accepted.
        SeatChoice seat;
        return ReadSeat(item, seat);
      });
  // capture_default_str takes the value the field holds at this moment, so --help follows the
  // defaults in SimOptions.h without a second copy here.
  app.add_option("--matches", options.matches, "matches to play")->capture_default_str()->check(CLI::PositiveNumber);
  app.add_option("--seed", options.seed,
                 "seed of the first match; match i plays with seed S + i, so --seed P --matches 1 replays the "
                 "match whose line shows seed P")
      ->capture_default_str();
  app.add_option("--data", options.dataDir,
                 "where the tables are read: a folder holding the game's data.dat or data/, or a data folder "
                 "itself, built (Shift-JIS, CR LF) or as in content/ (UTF-8, LF); its data/cd.csv and data/ai.csv "
                 "are read (default: the game's data, found as the game finds it: here, beside this program, "
                 "then installed)")
      ->check(CLI::ExistingDirectory);
  app.add_option("--lists", options.listsFile,
                 "extra rival lists for this run, in the rival table's format, read after it: a later line "
                 "replaces an earlier one of the same key and kind")
      ->check(CLI::ExistingFile);
  app.add_option("--rounds", options.roundLimit,
                 "rounds after which a match without a winner stops as unfinished")
      ->capture_default_str()
      ->check(CLI::PositiveNumber);
  app.add_option("--look-rollouts", options.lookRollouts,
                 "copies of the match a level-3 seat plays on for one decision (the game's own budget by "
                 "default); fewer is weaker and faster")
      ->capture_default_str()
      ->check(CLI::Range(1, 100000));
  // No default is captured here, since the field's 0 stands for "as --look-rollouts" and would
  // mislead in --help. The range starts at 1, so a user cannot pass that 0 by hand.
  app.add_option("--search-rollouts", options.searchRollouts,
                 "--search: a level-3 rival's copies a decision while plans are judged (default: as "
                 "--look-rollouts); the best plan is always measured against --look-rollouts")
      ->check(CLI::Range(1, 100000));
  app.add_option("--jobs", options.jobs,
                 "matches played side by side in N threads; the output is the same as with one")
      ->capture_default_str()
      ->check(CLI::Range(1, 64));
  // The transformer swaps the name for its enum value and refuses names that are not in this map,
  // so a new format needs an entry here as well as in SimFormat.
  const std::map<std::string, SimFormat> formats = {
      {"text", SimFormat::Text}, {"csv", SimFormat::Csv}, {"json", SimFormat::Json}};
  app.add_option("--format", options.format,
                 "text: a summary (match lines with --verbose); csv: one row per seat of every match, then "
                 "the summary rows; json: an object with the matches and the summary")
      ->transform(CLI::CheckedTransformer(formats, CLI::ignore_case))
      ->default_str("text");
  // default_str below for --format is written by hand; these flags need none, as a flag left out
  // keeps the field's false.
  app.add_flag("--timing", options.timing,
               "after the summary, the look-ahead seats' decisions: how many, and the median, 95th percentile "
               "and worst of the CPU time each took on its thread");
  app.add_option("--keep-end", options.keepEnd,
                 "writes the first match seat 0 won to FILE as a history of its seed and decisions, stopped "
                 "before the last one (seat 0 ending its winning buy phase): with a rivals line after it, "
                 "a kept match the game takes up one decision from winning")
      ->option_text("FILE");
  app.add_flag("--rotate", options.rotate,
               "match i seats the players turned by i places, so every player takes every seat equally often");
  app.add_flag("--verbose", options.verbose,
               "text format: one line per match with seed, seating, winner seat, rounds, and each seat's "
               "victory points, cards owned and cards owned by kind");
  app.add_flag("--search", options.search,
               "hunt for the fixed plan that beats the --players most often: a hill-climb over shopping "
               "lists, action lists and rule lines, each plan judged over --matches two-seat matches "
               "against every player (seats turned); prints each step that improved the plan, then the best "
               "plan as rival lines and its share on fresh seeds with a 95% interval");
  app.add_option("--steps", options.steps, "--search: hill-climbing steps")->capture_default_str()->check(CLI::Range(1, 10000));
  app.add_option("--confirm", options.confirm, "--search: matches against each player measuring the best plan")
      ->capture_default_str()
      ->check(CLI::PositiveNumber);
  // Lives outside options because an empty text has to mean that no start was given, which leaves
  // options.start as it was.
  std::string start;
  app.add_option("--start", start, "--search: the C:L list to start from (default: money-first)")->check([](const std::string& item) {
    SeatChoice seat;
    return ReadSeat(item, seat);
  });
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // app.exit prints the help or the refusal and gives 0 for --help. CLI11's own error codes are
    // folded into 2, the status the footer promises for bad arguments.
    return app.exit(e) == 0 ? 0 : 2;
  }
  if (!start.empty()) {
    SeatChoice seat;
    // The answer can be dropped: the option's check has already accepted this very text.
    ReadSeat(start, seat);
    options.start = {seat};
  }
  // A match seats at most four; only a search's field, met one rival at a time, may be larger.
  if (!options.search && seats.size() > static_cast<size_t>(MatchModel::kMaxSeats)) {
    // Five to eight players without --search get through CLI11 and are stopped here, with the same
    // prefix and ending as the refusals made by failure_message.
    std::fprintf(stderr, "velmora-sim: --players: at most %d seats in a match (see --help)\n", MatchModel::kMaxSeats);
    return 2;
  }
  // Replaces players the caller's options may already hold, so their count matches the command
  // line.
  options.players.clear();
  for (const std::string& item : seats) {
    SeatChoice seat;
    ReadSeat(item, seat);
    options.players.push_back(seat);
  }
  return -1;
}
