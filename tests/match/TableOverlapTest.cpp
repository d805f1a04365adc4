// What lies over the table never covers what it must not: the record panels beside the faces of
// the selection screen hold the largest records inside themselves and clear of every face, and a
// card's pop-up covers the match menu's button rather than the other way round.
#include <gtest/gtest.h>

#include <cstring>

#include "match/CharacterName.h"
#include "match/Kartova_Observer_Buy.h"
#include "match/Kartova_Observer_Set.h"
#include "match/MatchMenu.h"
#include "match/RivalRecordPanel.h"
#include "match/Scene_Kartova.h"
#include "match/TablePanel.h"
#include "platform/Kit.h"
#include "platform/TestDriver.h"
#include "support/TableFixture.h"
#include "system/SystemContext.h"

namespace {

using testsupport::TableFixture;

TableBox BoxOf(const Kartova_Graph& g) {
  return {static_cast<int>(g.pos.x), static_cast<int>(g.pos.y), static_cast<int>(g.size.x), static_cast<int>(g.size.y)};
}

int Width(const char* text, const int fontSize) {
  return GetDrawStringWidthToHandle(text, static_cast<int>(std::strlen(text)), table_panel::Font(fontSize));
}

TEST(TableOverlap, RecordPanelsHoldTheLargestRecordsClearOfEveryFace) {
  TableFixture t;
  Kartova_Observer_Set set(t.board.get());
  t.Frame();
  set.Update();
  ASSERT_EQ(set.faces.size(), 5u);
  // The largest record the panel shows, and every level's name.
  EXPECT_LE(Width("9999勝9999敗", RivalRecordPanel::kRecordFontSize), RivalRecordPanel::kTextWidth);
  for (int level = 0; level < MatchRecord::kLevels; ++level)
    EXPECT_LE(Width(LevelName(level), RivalRecordPanel::kRecordFontSize), RivalRecordPanel::kTextWidth);
  const TableBox screen{0, 0, 800, 600};
  // The slots of the chosen rivals, on the right.
  const TableBox slots{532, 0, 268, 600};
  for (size_t i = 0; i < set.faces.size(); ++i) {
    const TableBox box = RivalRecordPanel::BoxBy(set.faces[i]->picture);
    SCOPED_TRACE(i);
    EXPECT_TRUE(box.x >= screen.x && box.y >= screen.y && box.x + box.w <= screen.w && box.y + box.h <= screen.h);
    EXPECT_FALSE(box.Overlaps(slots));
    for (size_t j = 0; j < set.faces.size(); ++j) {
      EXPECT_FALSE(box.Overlaps(BoxOf(set.faces[j]->picture))) << "face " << j;
      if (j != i) {
        EXPECT_FALSE(box.Overlaps(RivalRecordPanel::BoxBy(set.faces[j]->picture))) << "panel " << j;
      }
    }
  }
}

// The points bought this turn stand beside the points' digit tiles and inside the window, at
// every seat, however many they are.
TEST(TableOverlap, ThePendingPointsStayBetweenTheTilesAndTheWindowsEdge) {
  TableFixture t;
  t.Deal({{1, 0}, {2, 0}, {3, 0}});
  for (int seat = 0; seat < t.board->players.Count(); ++seat) {
    Kartova_Player& p = *t.board->players.players[static_cast<size_t>(seat)];
    p.position = {500, static_cast<float>(150 * seat)};
    p.LayoutCompact();
    for (const int points : {1, 12, 99}) {
      p.ShowPendingPoints(points);
      const int right = static_cast<int>(p.pendingLabel.anchor.x) + Kartova_Label::kPad;
      const int left = static_cast<int>(p.pendingLabel.anchor.x) - p.pendingLabel.Width() - Kartova_Label::kPad;
      const int tilesEnd = static_cast<int>(p.vpScore.pos.x + static_cast<float>(p.vpScore.digits) *
                                                                   (p.vpScore.size.x + static_cast<float>(p.vpScore.digitGap)));
      EXPECT_LE(right, 800) << seat << " " << points;
      EXPECT_GE(left, tilesEnd) << seat << " " << points;
    }
  }
}

// A card's pop-up over the menu button: the button is drawn with the table, before the pop-up.
TEST(TableOverlap, ACardsPopUpCoversTheMenuButton) {
  TableFixture t;
  Scene_Kartova scene;
  const auto frame = [&] {
    t.Frame();
    scene.Update();
  };
  for (int i = 0; i < 4; ++i) frame();
  // A match of the human alone, up to its buy phase.
  testdriver::SetMouse(100, 540);
  testdriver::SetKey(testsupport::kEnter, true);
  frame();
  testdriver::SetKey(testsupport::kEnter, false);
  testdriver::SetKey(testsupport::kLeftCtrl, true);
  for (int i = 0; i < 600 && dynamic_cast<Kartova_Observer_Buy*>(scene.Phase()) == nullptr; ++i) frame();
  testdriver::SetKey(testsupport::kLeftCtrl, false);
  ASSERT_NE(dynamic_cast<Kartova_Observer_Buy*>(scene.Phase()), nullptr);
  // Rest the cursor on a supply card whose pop-up reaches down past the button.
  const Kartova_Card* card = scene.Board()->supply.At(10);
  ASSERT_NE(card, nullptr);
  testdriver::SetMouse(static_cast<int>(card->pos.x + 5), static_cast<int>(card->pos.y + 5));
  for (int i = 0; i < 40; ++i) frame();
  const int pop = SystemContext::Instance().graphics.Get("cg_cp", card->record.id);
  int popAt = -1, buttonAt = -1;
  const std::vector<testdriver::DrawRecord>& draws = testdriver::Draws();
  for (size_t i = 0; i < draws.size(); ++i) {
    if (draws[i].kind == testdriver::DrawRecord::Kind::Graph && draws[i].handle == pop) popAt = static_cast<int>(i);
    if (draws[i].kind == testdriver::DrawRecord::Kind::Text && draws[i].text == "メニュー") buttonAt = static_cast<int>(i);
  }
  ASSERT_GE(popAt, 0);
  ASSERT_GE(buttonAt, 0);
  EXPECT_LT(buttonAt, popAt);
}

}  // namespace
