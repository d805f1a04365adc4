// The mark over a rival's panel while it thinks away from the frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "cards/Kartova_AI_CPU.h"
#include "match/Kartova_Player.h"
#include "platform/TestDriver.h"
#include "support/TableFixture.h"

namespace {

// A rival whose thinking the test turns on and off.
class Thinker : public Kartova_AI_CPU {
 public:
  Thinker() : Kartova_AI_CPU(2, 2, 1) {}
  bool Thinking() const override { return thinking; }
  bool thinking = false;
};

TEST(ThinkingMark, ShowsOnlyOnceTheThinkingLastsLongEnoughToBeNoticed) {
  testsupport::TableFixture t;
  t.Deal({{2, 3}});
  Kartova_Player& rival = *t.board->players.players[1];
  auto thinker = std::make_unique<Thinker>();
  Thinker& mind = *thinker;
  rival.controller = std::move(thinker);
  const auto markAfter = [&](const int ms) {
    t.Frame(ms);
    rival.Draw();
    const auto& draws = testdriver::Draws();
    return std::any_of(draws.begin(), draws.end(), [](const testdriver::DrawRecord& d) {
      return d.kind == testdriver::DrawRecord::Kind::Text && d.text == "考え中…";
    });
  };
  EXPECT_FALSE(markAfter(16));
  mind.thinking = true;
  EXPECT_FALSE(markAfter(16));   // a decision of a few frames shows nothing, so nothing flickers
  EXPECT_FALSE(markAfter(100));
  EXPECT_TRUE(markAfter(60));    // 160 ms in
  EXPECT_TRUE(markAfter(500));
  mind.thinking = false;
  EXPECT_FALSE(markAfter(16));
  mind.thinking = true;
  EXPECT_FALSE(markAfter(16));   // the next decision waits again
}

}  // namespace
