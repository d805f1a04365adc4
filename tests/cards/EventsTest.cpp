// The event queue and the card events, run frame by frame on the test clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards/EventQueue.h"
#include "cards/Kartova_Event_CardDraw.h"
#include "cards/Kartova_Event_CardMove.h"
#include "cards/Kartova_Event_CardPos.h"
#include "platform/TestDriver.h"
#include "support/TableFixture.h"
#include "system/Input.h"

namespace {

using testsupport::Ids;
using testsupport::TableFixture;

// An event that notes its updates; it holds or passes and finishes after a number of frames.
struct NotedEvent : Kartova_EventBase {
  NotedEvent(std::string n, const int r, const int f, std::vector<std::string>& l)
      : name(std::move(n)), result(r), framesLeft(f), log(l) {}
  int Update() override {
    log.push_back(name);
    if (--framesLeft <= 0) finished = true;
    return result;
  }
  void OnFinish() override { log.push_back(name + " done"); }
  bool IsFinished() const override { return finished; }
  void SetResult(const int r) override { result = r; }
  std::string name;
  int result, framesLeft;
  std::vector<std::string>& log;
  bool finished = false;
};

TEST(EventQueue, APassingEventRunsAlongsideAndAHoldingOneMakesTheRestWait) {
  std::vector<std::string> log;
  EventQueue q;
  q.Push(nullptr);  // ignored
  q.Push(std::make_unique<NotedEvent>("pass", 1, 3, log));
  q.Push(std::make_unique<NotedEvent>("hold", 0, 2, log));
  q.Push(std::make_unique<NotedEvent>("third", 1, 1, log));
  std::vector<int> results;
  for (int frame = 0; frame < 5; ++frame) results.push_back(q.Run());
  const std::vector<std::string> expected = {
      "pass", "hold",                                  // frame 1
      "pass", "hold",                                  // frame 2: hold finishes
      "pass", "hold done", "third",                    // frame 3: removed at the start of the run
      "pass done", "third",                            // frame 4: the event after a removed one
                                                       // runs without being asked if it finished
      "third done",                                    // frame 5
  };
  EXPECT_EQ(log, expected);
  EXPECT_EQ(results, (std::vector<int>{0, 0, 1, 1, 1}));
}

TEST(CardMove, SlidesFromWhereItStoodAndLandsOnItsTarget) {
  TableFixture t;
  Kartova_Card card(0);
  card.ShowFace();
  card.pos = {100, 100};  // where it stands when the slide is made
  auto move = std::make_unique<Kartova_Event_CardMove>(&card, 100, 0);
  Kartova_Event_CardMove* m = move.get();
  card.pos = {200, 300};  // the zone's layout moved it
  EventQueue q;
  q.Push(std::move(move));
  t.Frame();
  EXPECT_EQ(q.Run(), 0);
  EXPECT_EQ(card.pos, (Vec2{100, 100}));  // never drawn at its target early
  t.Frame(50);
  q.Run();
  EXPECT_EQ(card.pos, (Vec2{150, 200}));
  t.board->Draw();
  card.Draw();
  ASSERT_FALSE(testdriver::Draws().empty());
  EXPECT_TRUE(testdriver::Draws().back().subPixel);
  t.Frame(50);
  q.Run();
  EXPECT_TRUE(m->IsFinished());
  t.Frame();
  EXPECT_EQ(q.Run(), 1);  // removed at the start of the next run, landing the card
  EXPECT_EQ(card.pos, (Vec2{200, 300}));
  card.Draw();
  EXPECT_FALSE(testdriver::Draws().back().subPixel);
}

TEST(CardMove, CtrlFinishesEverySlideAndClearLandsThem) {
  TableFixture t;
  Kartova_Card a(0), b(1);
  EventQueue q;
  a.pos = b.pos = {0, 0};
  q.Push(std::make_unique<Kartova_Event_CardMove>(&a, 300, 1));
  q.Push(std::make_unique<Kartova_Event_CardMove>(&b, 300, 0));
  a.pos = {10, 10};
  b.pos = {20, 20};
  testdriver::SetKey(testsupport::kLeftCtrl, true);
  t.Frame();
  q.Run();
  testdriver::SetKey(testsupport::kLeftCtrl, false);
  EXPECT_EQ(a.pos, (Vec2{10, 10}));  // both finished on their first frame, at their targets
  EXPECT_EQ(b.pos, (Vec2{20, 20}));
  t.Frame();
  EXPECT_EQ(q.Run(), 0);  // a goes; b, run once more after it, still holds for this frame
  t.Frame();
  EXPECT_EQ(q.Run(), 1);
  EXPECT_EQ(a.pos, (Vec2{10, 10}));
  EXPECT_EQ(b.pos, (Vec2{20, 20}));

  q.Push(std::make_unique<Kartova_Event_CardMove>(&a, 300, 0));
  a.pos = {90, 90};
  t.Frame();
  q.Run();  // mid-slide: back at its start
  EXPECT_EQ(a.pos, (Vec2{10, 10}));
  q.Clear();  // a phase that goes lands its cards
  EXPECT_EQ(a.pos, (Vec2{90, 90}));
}

class CardDrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    t.Deal();
    p = t.board->players.players[0].get();
  }
  // The rules end the buy phase with an empty hand and draw the next one; the draw is shown to
  // its end. The frames it took.
  int RunDraw() {
    t.Sync(Ask::kBuy);
    t.board->model.EndBuys();
    Happening h;
    for (int i = 0; i < 3; ++i) t.board->TakeHappening(h);  // the buy phase's end and the new hand's counters
    EventQueue q;
    q.Push(std::make_unique<Kartova_Event_CardDraw>(p, t.board.get()));
    int frames = 0;
    do {
      t.Frame();
      ++frames;
    } while (q.Run() != 1 && frames < 500);
    return frames;
  }
  std::vector<std::pair<std::string, int>> Sounds() const {
    std::vector<std::pair<std::string, int>> s;
    for (const auto& r : testdriver::Sounds())
      if (r.kind == testdriver::SoundRecord::Kind::Play) s.emplace_back(r.path, r.atMs);
    return s;
  }
  TableFixture t;
  Kartova_Player* p = nullptr;
};

TEST_F(CardDrawTest, ReshufflesTheDiscardPileWhenTheDeckRunsOut) {
  t.SetZone(*p, kZoneDeck, {1, 3});
  t.SetZone(*p, kZoneDiscard, {0, 0, 2, 4});
  p->resource = 0;
  RunDraw();
  EXPECT_EQ(p->hand.Count(), 5);
  EXPECT_EQ(p->deck.Count(), 1);
  EXPECT_EQ(p->discard.Count(), 0);
  EXPECT_EQ(Ids(p->hand)[0], 1);
  EXPECT_EQ(Ids(p->hand)[1], 3);
  int expectedResource = 0;
  for (const int id : Ids(p->hand)) expectedResource += id <= 2 ? id + 1 : 0;
  EXPECT_EQ(p->resource, expectedResource);  // resource cards count as they are drawn
  for (const auto& c : p->deck.Entries()) EXPECT_EQ(c->handle, c->backHandle);
  for (const auto& c : p->hand.Entries()) EXPECT_EQ(c->handle, c->faceHandle);
  int draws = 0, shuffles = 0;
  for (const auto& [path, at] : Sounds()) {
    draws += path == "data/sound/card_draw.ogg" ? 1 : 0;
    shuffles += path == "data/sound/card_shuffle.ogg" ? 1 : 0;
  }
  EXPECT_EQ(draws, 2 + 4 + 3);  // two drawn, four slid back to the deck, three more drawn
  EXPECT_EQ(shuffles, 1);
}

TEST_F(CardDrawTest, AnEmptyDiscardPileEndsTheDrawEarly) {
  t.SetZone(*p, kZoneDeck, {0, 3});
  t.SetZone(*p, kZoneDiscard, {});
  RunDraw();
  EXPECT_EQ(Ids(p->hand), (std::vector<int>{0, 3}));
  EXPECT_TRUE(p->deck.Empty());
}

TEST_F(CardDrawTest, ThreeCardsSlideTogetherWithSoundsFiftyMillisecondsApart) {
  t.SetZone(*p, kZoneDeck, {3, 3, 3});
  const int t0 = NowMs();
  const int frames = RunDraw();
  // The 320 ms slide holds the queue; the draw finishes on a later frame.
  EXPECT_GE(frames * 16, 320);
  EXPECT_LE(frames * 16, 320 + 6 * 16);
  std::vector<int> starts;
  for (const auto& [path, at] : Sounds())
    if (path == "data/sound/card_draw.ogg") starts.push_back(at - t0);
  ASSERT_EQ(starts.size(), 3u);
  // Delays of 0, 50 and 100 ms, each starting on the first frame past it.
  EXPECT_EQ(starts[1] - starts[0], 48);
  EXPECT_EQ(starts[2] - starts[0], 96);
}

}  // namespace
