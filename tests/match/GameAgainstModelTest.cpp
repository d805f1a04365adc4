// One set of rules: a match played through the table's phases, frame by frame, shows exactly the
// happenings the match model records when the same rivals play it alone from the same seed.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cards/Kartova_AI_CPU.h"
#include "match/PhaseFactory.h"
#include "platform/TestDriver.h"
#include "rules/RivalPolicy.h"
#include "support/TableFixture.h"
#include "system/SystemContext.h"

namespace {

using Seats = std::vector<std::pair<int, int>>;  // (character, level), seat 0 first

constexpr int kRoundLimit = 60;

std::string Built(const std::string& name) {
  std::ifstream in(std::string(VELMORA_DATA_DIR) + "/data/" + name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

uint32_t SeatSeed(const uint32_t seed, const size_t seat) { return MixSeed(seed + 977u * static_cast<uint32_t>(seat)); }

AiProfile ProfileOf(const std::pair<int, int>& seat) {
  const AiProfile* p = SystemContext::Instance().ai.Find(seat.first * 100 + seat.second);
  return p != nullptr ? *p : AiProfile{};
}

// The match on the rules alone.
std::vector<Happening> OnTheModel(const CardSet& cards, const Seats& seats, const uint32_t seed) {
  MatchModel m(cards, static_cast<int>(seats.size()), seed);
  std::vector<RivalPolicy> rivals;
  for (size_t s = 0; s < seats.size(); ++s) rivals.emplace_back(ProfileOf(seats[s]), SeatSeed(seed, s));
  m.Start();
  while (m.Phase() != MatchPhase::kOver && m.Turn() <= kRoundLimit) rivals[static_cast<size_t>(m.Current())].Act(m);
  return m.Happenings();
}

// The match through the table's phases, every seat (the human's too) a computer rival, slides
// and banners hurried by a held Ctrl; what the table showed, in order.
std::vector<Happening> OnTheTable(testsupport::TableFixture& t, const Seats& seats, const uint32_t seed) {
  Kartova_Board& board = *t.board;
  board.opponents.assign(seats.begin() + 1, seats.end());
  board.seed = seed;
  board.watched = false;
  board.matchStarted = true;
  std::vector<Happening> shown;
  board.transcript = &shown;
  testdriver::SetKey(testsupport::kLeftCtrl, true);
  std::unique_ptr<PhaseBase> phase = CreatePhase(PhaseId::Start, t.board);
  bool seated = false;
  for (int frame = 0; frame < 200000; ++frame) {
    // A held key reads as up one frame in 256: the other Ctrl covers that frame.
    testdriver::SetKey(testsupport::kRightCtrl, frame % 256 >= 128);
    t.Frame();
    const int r = phase->Update();
    board.Draw();
    // The start phase makes the players in its first step and hands them the match in a later one.
    if (!seated && board.players.Count() > 0) {
      for (size_t s = 0; s < seats.size(); ++s)
        board.players.players[s]->controller =
            std::make_unique<Kartova_AI_CPU>(seats[s].first, seats[s].second, SeatSeed(seed, s));
      seated = true;
    }
    if (board.model.Turn() > kRoundLimit) break;
    if (r != 1) continue;
    const PhaseId next = phase->NextScene();
    if (next == PhaseId::Win) break;
    phase = CreatePhase(next, t.board);
  }
  board.transcript = nullptr;
  return shown;
}

std::string Describe(const Happening& h) {
  std::ostringstream s;
  s << "kind " << static_cast<int>(h.kind) << " seat " << int{h.seat} << " card " << h.card << " index " << h.index
    << " amount " << h.amount << " other " << int{h.other};
  return s.str();
}

TEST(GameAgainstModel, EverySeatMixAndLevelShowsTheSameHappeningsCardForCard) {
  testsupport::TableFixture t(Built("cd.csv"), Built("ai.csv"));
  const CardSet cards = SystemContext::Instance().cards.Kinds();
  const Seats mixes[] = {{{1, 0}, {2, 0}}, {{3, 1}, {4, 1}}, {{5, 2}, {1, 2}},
                         {{2, 0}, {3, 0}, {4, 0}}, {{5, 1}, {1, 1}, {2, 1}}, {{3, 2}, {4, 2}, {5, 2}},
                         {{1, 0}, {2, 0}, {3, 0}, {4, 0}}, {{5, 1}, {4, 1}, {3, 1}, {2, 1}},
                         {{1, 2}, {2, 2}, {3, 2}, {4, 2}}};
  uint32_t seed = 1000;
  for (const Seats& seats : mixes) {
    ++seed;
    const std::vector<Happening> model = OnTheModel(cards, seats, seed);
    const std::vector<Happening> table = OnTheTable(t, seats, seed);
    // A match that was won is shown to its end; one stopped at the round limit, up to where the
    // table had come.
    ASSERT_GT(table.size(), 100u) << "seed " << seed;
    ASSERT_LE(table.size(), model.size()) << "seed " << seed;
    if (t.board->model.Phase() == MatchPhase::kOver) {
      EXPECT_EQ(table.size(), model.size()) << "seed " << seed;
    }
    for (size_t i = 0; i < table.size(); ++i) {
      ASSERT_TRUE(table[i] == model[i]) << "seed " << seed << ", happening " << i << ": the table showed "
                                        << Describe(table[i]) << ", the model recorded " << Describe(model[i]);
    }
    // The next match of the loop starts from a table cleared as a rematch clears it.
    t.board->supply.Clear();
    t.board->players.Clear();
  }
}

}  // namespace
