// What lies over the table never covers what it must not: the record panels beside the faces of
// the selection screen hold the largest records inside themselves and clear of every face, a
// rival's line hides no name, level or score at any seat count nor the result's words, and a
// card's pop-up covers the match menu's button rather than the other way round.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "match/CharacterName.h"
#include "match/Kartova_Observer_Buy.h"
#include "match/Kartova_Observer_Set.h"
#include "match/MatchMenu.h"
#include "match/RivalBubble.h"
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

// Every rival's line, in as many rows as a line may take, stands on its own face between its
// level and its name, and hides no other panel's name, level or scores, at every seat count; a
// line said as the match ends stands clear of the result's band, whose words it must not hide.
TEST(TableOverlap, RivalLinesHideNoNameLevelScoreNorTheResultsWords) {
  TableFixture t;
  // The widest line the script checker lets through, in full-width glyphs, and one as wide whose
  // closing punctuation falls at each row's end and takes a glyph down with it.
  std::string widest;
  for (int i = 0; i < RivalLines::kTextWidth / RivalLines::kFontSize; ++i) widest += "あ";
  const std::string closing = "ああああああああ、ああああああ、あ";
  ASSERT_LE(Width(closing.c_str(), RivalLines::kFontSize), RivalLines::kTextWidth);
  const int font = table_panel::Font(RivalLines::kFontSize);
  for (const std::string& line : {widest, closing}) {
    const std::vector<std::string> rows = RivalBubble::Rows(line, RivalBubble::kRowWidth, font);
    EXPECT_LE(rows.size(), static_cast<size_t>(RivalBubble::kMostRows));
    for (const std::string& row : rows) EXPECT_LE(Width(row.c_str(), RivalLines::kFontSize), RivalBubble::kRowWidth);
  }
  const std::vector<std::pair<int, int>> rivals = {{1, 3}, {2, 3}, {3, 3}};
  const TableBox screen{0, 0, 800, 600};
  for (size_t seats = 1; seats <= rivals.size(); ++seats) {
    t.board->players.Clear();
    t.Deal({rivals.begin(), rivals.begin() + static_cast<std::ptrdiff_t>(seats)});
    struct Part {
      int seat;
      const char* what;
      TableBox box;
    };
    std::vector<Part> parts;
    for (int seat = 0; seat < t.board->players.Count(); ++seat) {
      Kartova_Player& p = *t.board->players.players[static_cast<size_t>(seat)];
      p.position = {500, static_cast<float>(150 * seat)};
      p.LayoutCompact();
      const TableBox face = BoxOf(p.frame);
      parts.push_back({seat, "name", {face.x, face.y + face.h - 28, face.w, 28}});
      const Kartova_Label& level = p.levelLabel;
      if (level.Width() > 0)
        parts.push_back({seat, "level", {static_cast<int>(level.anchor.x) - Kartova_Label::kPad,
                                         static_cast<int>(level.anchor.y) - Kartova_Label::kPad / 2,
                                         level.Width() + 2 * Kartova_Label::kPad, 12 + Kartova_Label::kPad * 3 / 2}});
      for (const Kartova_Score* score : {&p.vpScore, &p.cardCountScore})
        parts.push_back({seat, "score", {static_cast<int>(score->pos.x), static_cast<int>(score->pos.y),
                                         static_cast<int>(score->size.x + static_cast<float>(score->digitGap)) * score->digits,
                                         static_cast<int>(score->size.y)}});
    }
    for (int seat = 1; seat < t.board->players.Count(); ++seat) {
      const Kartova_Player& p = *t.board->players.players[static_cast<size_t>(seat)];
      for (int rows = 1; rows <= RivalBubble::kMostRows; ++rows) {
        const TableBox plate = RivalBubble::BoxBy(static_cast<int>(p.position.x), static_cast<int>(p.position.y), rows);
        SCOPED_TRACE("rivals " + std::to_string(seats) + ", seat " + std::to_string(seat) + ", rows " + std::to_string(rows));
        const TableBox face = BoxOf(p.frame);
        EXPECT_TRUE(plate.x >= face.x && plate.y >= face.y && plate.x + plate.w <= face.x + face.w &&
                    plate.y + plate.h <= face.y + face.h)
            << "off its own face";
        for (const Part& part : parts) EXPECT_FALSE(plate.Overlaps(part.box)) << part.what << " of seat " << part.seat;
      }
    }
    // At the end, the speaker's name above the widest line.
    const TableBox end = RivalBubble::ResultBoxBy(RivalLines::kTextWidth, 2);
    SCOPED_TRACE("rivals " + std::to_string(seats) + ", the match's end");
    EXPECT_FALSE(end.Overlaps(RivalBubble::kResultBand));
    EXPECT_TRUE(end.x >= screen.x && end.y >= screen.y && end.x + end.w <= screen.w && end.y + end.h <= screen.h);
    for (const Part& part : parts) EXPECT_FALSE(end.Overlaps(part.box)) << part.what << " of seat " << part.seat;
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
