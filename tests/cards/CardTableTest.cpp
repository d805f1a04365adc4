// The card table file: lines as the loader reads them, through the real kit file operations.
#include <gtest/gtest.h>

#include <string>

#include "cards/AiTable.h"
#include "cards/CardTable.h"
#include "platform/Kit.h"
#include "support/IdleScene.h"
#include "support/TestEnvironment.h"
#include "system/SystemContext.h"

namespace {

// Loads a card table file completely through the loader step of the context.
void LoadTables(const std::string& cards, const std::string& ai) {
  testsupport::WriteFile("data/data/cd.csv", cards);
  testsupport::WriteFile("data/data/ai.csv", ai);
  SystemContext& c = SystemContext::Instance();
  c.cards.Begin();
  c.ai.Begin();
  while (c.StepLoaders() == 1) {
  }
}

TEST(CardTable, ReadsLinesAsTheGameWritesThem) {
  testsupport::EnterTempDataDir();
  testsupport::Game game(testsupport::MakeIdleScene);
  LoadTables(
      "0,0,0,0,1,0,0,0,0\r\n"          // card 0: a resource card of cost 0 worth 1
      "1,,0,0,3,2,,0,0,0,0\r\n"        // doubled commas: empty fields produce nothing
      "2,0,0,6,3,0,0,0,0,金のしずく,説明\r\n"  // a name and text after the nine numbers
      "// 3,1,0,2,0,1,0,0,0\r\n"       // a comment
      " // 4,1,0,5,0,3,0,0,0\r\n"      // not a comment, but too few numbers
      "5,1,0,8,0,6,0,0,0\r\n"
      "5,1,0,1,0,1,0,0,0\r\n"          // a second line for id 5 is ignored
      "6,2,0,2,0,0,1,2,0\r\n"
      "7,2,0,3,2,0,0,0\r\n"            // eight numbers: ignored
      "8,2,0,4abc,0,0,0,0,0\r\n",      // trailing characters after a number are ignored
      "");
  const CardTable& t = SystemContext::Instance().cards;
  struct Expect {
    int id;
    bool present;
    CardRecord record;
  };
  const Expect expected[] = {
      {0, true, {0, 0, 0, 1, 0, 0, 0, 0}}, {1, true, {1, 0, 3, 2, 0, 0, 0, 0}},
      {2, true, {2, 0, 6, 3, 0, 0, 0, 0}}, {3, false, {}},
      {4, false, {}},                          {5, true, {5, 1, 8, 0, 6, 0, 0, 0}},
      {6, true, {6, 2, 2, 0, 0, 1, 2, 0}}, {7, false, {}},
      {8, true, {8, 2, 4, 0, 0, 0, 0, 0}},
  };
  for (const Expect& e : expected) {
    const CardRecord* r = t.Find(e.id);
    ASSERT_EQ(r != nullptr, e.present) << e.id;
    if (r == nullptr) continue;
    const int got[8] = {r->id, r->type, r->cost, r->resource, r->victory, r->drawCount, r->actionCount, r->buyCount};
    const int want[8] = {e.record.id,       e.record.type,     e.record.cost,
                         e.record.resource, e.record.victory,  e.record.drawCount,
                         e.record.actionCount, e.record.buyCount};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(got[i], want[i]) << "card " << e.id << " column " << i;
  }
  EXPECT_EQ(t.Handle(), 0);
}

TEST(CardTable, ReadsAHundredLinesPerCall) {
  testsupport::EnterTempDataDir();
  std::string file;
  for (int id = 0; id < 250; ++id) file += std::to_string(id) + ",0,0,0,0,0,0,0,0\r\n";
  testsupport::WriteFile("data/data/cd.csv", file);
  testsupport::Game game(testsupport::MakeIdleScene);
  CardTable& t = SystemContext::Instance().cards;
  t.Begin();
  for (const size_t expected : {100u, 200u}) {
    t.ReadLines();
    EXPECT_EQ(t.Records().size(), expected);
    EXPECT_NE(t.Handle(), 0);
  }
  t.ReadLines();  // 50 lines, then the end of the file closes it
  EXPECT_EQ(t.Records().size(), 250u);
  EXPECT_EQ(t.Handle(), 0);
}

TEST(AiTable, LaterLinesReplaceOneListAndBadLinesAreIgnored) {
  testsupport::EnterTempDataDir();
  testsupport::Game game(testsupport::MakeIdleScene);
  LoadTables("",
             "1,0,ACT,12,6\r\n"
             "1,0,BUY,5,1,1\r\n"
             "1,0,BUY,4,4\r\n"      // replaces the first shopping list, keeps the action list
             "1,0,SELL,3\r\n"       // unknown kind
             "1,0,BUY\r\n"          // no ids
             "// 1,0,ACT,9\r\n"
             "2,1,ACT,13\r\n");
  const AiTable& t = SystemContext::Instance().ai;
  ASSERT_NE(t.Find(100), nullptr);
  EXPECT_EQ(t.Find(100)->actList, (std::vector<int>{12, 6}));
  EXPECT_EQ(t.Find(100)->buyList, (std::vector<int>{4, 4}));
  ASSERT_NE(t.Find(201), nullptr);
  EXPECT_TRUE(t.Find(201)->buyList.empty());
  EXPECT_EQ(t.Find(300), nullptr);
}

}  // namespace
