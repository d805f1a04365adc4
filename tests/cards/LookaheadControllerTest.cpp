// The look-ahead rival at the table: it thinks away from the frame and answers when done.
#include <gtest/gtest.h>

#include <time.h>

#include <memory>
#include <vector>

#include "cards/Kartova_AI_Lookahead.h"
#include "cards/Kartova_Card.h"
#include "support/TableFixture.h"
#include "system/SystemContext.h"

namespace {

// Asks until the controller answers (a few seconds at most); the answer and the calls it took.
struct Answer {
  int result = 0;
  Kartova_Card* card = nullptr;
  int calls = 0;
};

Answer AskUntilDecided(Kartova_AI_Lookahead& rival, const std::vector<Kartova_Card*>& candidates) {
  Answer a;
  for (; a.calls < 5000; ++a.calls) {
    a.result = rival.ChooseBuy(candidates, 1, &a.card);
    if (a.result != 0 || a.card != nullptr) break;
    const timespec millisecond{0, 1000000};
    nanosleep(&millisecond, nullptr);
  }
  return a;
}

TEST(LookaheadController, ThinksAwayFromTheFrameAndAnswersTheSameForTheSameSeed) {
  testsupport::TableFixture t;
  t.Deal({{2, 3}});
  const CardSet kinds = SystemContext::Instance().cards.Kinds();
  MatchModel match(kinds, 2, 11);
  match.Start();
  while (match.Awaiting() == Ask::kAction) match.EndActions();
  ASSERT_EQ(match.Awaiting(), Ask::kBuy);
  std::vector<int> options;
  match.BuyOptions(options);
  ASSERT_GT(options.size(), 1u);
  std::vector<std::unique_ptr<Kartova_Card>> cards;
  std::vector<Kartova_Card*> candidates;
  for (const int id : options) candidates.push_back(cards.emplace_back(std::make_unique<Kartova_Card>(id)).get());

  std::vector<Answer> answers;
  for (int run = 0; run < 2; ++run) {
    Kartova_AI_Lookahead rival(2, 77);
    rival.Watch(&match);
    rival.Meet({{0, 0}, {2, 3}});
    Kartova_Card* out = nullptr;
    // The first call starts the thought and answers "not yet": the frame goes on.
    EXPECT_EQ(rival.ChooseBuy(candidates, 1, &out), 0);
    EXPECT_EQ(out, nullptr);
    EXPECT_TRUE(rival.Thinking());
    answers.push_back(AskUntilDecided(rival, candidates));
    EXPECT_FALSE(rival.Thinking());
    EXPECT_TRUE(answers.back().result == 1 || answers.back().card != nullptr);
  }
  EXPECT_EQ(answers[0].result, answers[1].result);
  EXPECT_EQ(answers[0].card, answers[1].card);
  // The seat's player at level 3 gets this controller.
  EXPECT_NE(dynamic_cast<Kartova_AI_Lookahead*>(t.board->players.players[1]->controller.get()), nullptr);
}

}  // namespace
