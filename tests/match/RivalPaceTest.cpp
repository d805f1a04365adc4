// The rivals' speed setting: a rival's card slides take the share of their time it gives; the
// human's own slides keep their pace whatever it says.
#include <gtest/gtest.h>

#include <memory>

#include "cards/EventQueue.h"
#include "cards/Kartova_Card.h"
#include "cards/Kartova_Event_CardMove.h"
#include "match/RivalPace.h"
#include "support/TableFixture.h"
#include "system/SystemContext.h"

namespace {

// Frames of 10 ms until a 100 ms slide made now has finished.
int FramesToFinish(testsupport::TableFixture& t) {
  Kartova_Card card(0);
  card.pos = {0, 0};
  auto move = std::make_unique<Kartova_Event_CardMove>(&card, 100, 0);
  const Kartova_Event_CardMove* m = move.get();
  card.pos = {100, 0};
  EventQueue q;
  q.Push(std::move(move));
  int frames = 0;
  for (; frames < 50 && !m->IsFinished(); ++frames) {
    t.Frame(10);
    q.Run();
  }
  return frames;
}

TEST(RivalPace, RivalsSlidesTakeTheirSettingsShareAndTheHumansKeepTheirs) {
  testsupport::TableFixture t;
  Settings& settings = SystemContext::Instance().settings;
  const struct {
    RivalSpeed speed;
    bool rivalTurn;
    int frames;
  } cases[] = {
      {RivalSpeed::Normal, true, 11},  {RivalSpeed::Fast, true, 5},     {RivalSpeed::Instant, true, 1},
      {RivalSpeed::Instant, false, 11}, {RivalSpeed::Fast, false, 11},
  };
  for (const auto& c : cases) {
    settings.rivalSpeed = c.speed;
    rivalpace::SetRivalTurn(c.rivalTurn);
    EXPECT_EQ(FramesToFinish(t), c.frames) << static_cast<int>(c.speed) << " rival turn " << c.rivalTurn;
  }
  rivalpace::SetRivalTurn(false);
}

}  // namespace
