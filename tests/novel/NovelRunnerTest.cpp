// The runner: what each command tells it, jumps, and conditional blocks.
#include <gtest/gtest.h>

#include "novel/NovelFixture.h"
#include "system/SystemContext.h"

namespace noveltest {
namespace {

class NovelRunner : public NovelTest {};

struct ResultCase {
  const char* command;  // followed by a probe flag
  int framesToProbe;    // frames until the probe runs, with Ctrl held; 0: never
};

// Continue runs the probe in the same frame, Yield on the next; a wait or new text keeps its
// window busy one frame more; Hold never lets it run.
TEST_F(NovelRunner, EachCommandContinuesYieldsOrHolds) {
  const ResultCase cases[] = {
      {"[r]", 1},
      {"[er]", 1},
      {"[hidemessage]", 1},
      {"[image layer=3 view=false]", 1},
      {"[message layer=1]", 1},
      {"[current layer=1 view=false]", 1},
      {"[link target=x][endlink]", 1},
      {"[mouse_right val=hide]", 1},
      {"[sound storage=nothing knd=SE]", 1},
      {"[flag target=other val=2]", 1},
      {"[if target=absent val=-1][endif]", 1},
      {"[unknown attr=1][]*label", 1},
      {"[jump target=next]\r\n*next", 2},
      {"[l]", 3},
      {"[p]", 3},
      {"text", 3},
      {"[s]", 0},
      {"[end]", 0},
  };
  std::vector<std::string> scripts;
  for (const ResultCase& c : cases) scripts.push_back(CrLf({c.command, "[flag target=probe val=1]", "[s]"}));
  StartCases(scripts);
  for (size_t i = 0; i < std::size(cases); ++i) {
    BeginCase(i);
    testdriver::SetKey(testsupport::kLeftCtrl, true);
    int frames = 0;
    while (Flag("probe") != 1 && frames < 6) {
      Frame();
      ++frames;
    }
    EXPECT_EQ(Flag("probe") == 1 ? frames : 0, cases[i].framesToProbe) << cases[i].command;
  }
}

TEST_F(NovelRunner, EndSetsEndedAndKeepsHolding) {
  Start(CrLf({"[end]", "[flag target=after val=1]"}));
  Frame();
  EXPECT_TRUE(Engine().ended);
  Engine().ended = false;
  Frames(3);
  EXPECT_TRUE(Engine().ended);
  EXPECT_EQ(Flag("after"), -1);
}

TEST_F(NovelRunner, JumpReportsWhetherItCouldPosition) {
  StartGame({{"a.txt", CrLf({"[s]"})}});
  NovelEngine fresh;  // a new engine has no script
  EXPECT_EQ(fresh.Jump("", ""), -1);                           // no script chosen yet
  EXPECT_EQ(fresh.Jump("", "data/script/missing.txt"), 2);     // cannot be opened: never registered
  EXPECT_EQ(SystemContext::Instance().scripts.Find("data/script/missing.txt"), nullptr);
  EXPECT_EQ(fresh.Jump("", ""), -1);                           // the failed jump left no script
  testsupport::WriteFile("data/script/late.txt", CrLf({"[s]"}));
  EXPECT_EQ(fresh.Jump("", "data/script/late.txt"), 2);        // registered now, but nothing reads it
  EXPECT_EQ(fresh.Jump("", "data/script/late.txt"), 2);
  EXPECT_EQ(fresh.Jump("nowhere", "data/script/a.txt"), 1);
  EXPECT_EQ(fresh.Jump("", ""), 1);                            // within the current script
}

// A "jump" tag is followed by the runner's advance, so a missing label skips the file's first
// command; a host's jump is not, so the first command runs.
TEST_F(NovelRunner, TagJumpsAdvancePastTheCommandFound) {
  Start(CrLf({
      "[flag target=hits val=1]",
      "[if target=hits val=2]",
      "[flag target=done val=1]",
      "[s]",
      "[endif]",
      "[flag target=hits val=2]",
      "[jump target=nope]",
  }));
  Frames(2);
  EXPECT_EQ(Flag("hits"), 2);
  EXPECT_EQ(Flag("done"), 1);
  // From the top, the first command sets hits back to 1, so the block is skipped this time.
  Engine().SetFlag("done", 0);
  ASSERT_EQ(Engine().Jump("nope", ""), 1);
  Frame();
  EXPECT_EQ(Flag("done"), 0);
  Frame();
  EXPECT_EQ(Flag("done"), 1);
}

TEST_F(NovelRunner, JumpsToTheLabelInAnotherFileAndStaysThere) {
  StartGame({{"from.txt", CrLf({"[jump target=there storage=data/script/to.txt]", "[flag target=a val=1]"})},
             {"to.txt", CrLf({"[flag target=top val=1]", "*there", "[flag target=b val=1]", "[jump target=again]",
                             "*again", "[flag target=c val=1]"})}});
  Begin("from.txt");
  Frames(3);
  EXPECT_EQ(Flag("a"), -1);
  EXPECT_EQ(Flag("top"), -1);
  EXPECT_EQ(Flag("b"), 1);
  EXPECT_EQ(Flag("c"), 1);  // the jump with no storage stayed in to.txt
}

struct IfCase {
  const char* name;
  std::vector<std::string> script;
  std::vector<const char*> set;    // flags that must be 1
  std::vector<const char*> unset;  // flags that must be unset
};

TEST_F(NovelRunner, IfSkipsToTheFirstEndif) {
  const IfCase cases[] = {
      {"EqualRunsTheBlock", {"[flag target=a val=3]", "[if target=a val=3]", "[flag target=x val=1]", "[endif]",
                             "[flag target=after val=1]"}, {"x", "after"}, {}},
      {"UnequalSkipsIt", {"[if target=a val=3]", "[flag target=x val=1]", "[endif]", "[flag target=after val=1]"},
       {"after"}, {"x"}},
      {"AbsentFlagReadsMinusOne", {"[if target=a val=-1]", "[flag target=x val=1]", "[endif]"}, {"x"}, {}},
      {"NestedEndsAtTheInnerEndif",
       {"[if target=a val=1]", "[flag target=x val=1]", "[if target=b val=-1]", "[flag target=y val=1]", "[endif]",
        "[flag target=z val=1]", "[endif]", "[flag target=w val=1]"},
       {"z", "w"}, {"x", "y"}},
      {"NoEndifIdlesAtTheEnd", {"[if target=a val=1]", "[flag target=x val=1]"}, {}, {"x"}},
  };
  std::vector<std::string> scripts;
  for (const IfCase& c : cases) scripts.push_back(CrLf(c.script));
  StartCases(scripts);
  for (size_t i = 0; i < std::size(cases); ++i) {
    BeginCase(i);
    Frames(2);
    for (const char* f : cases[i].set) EXPECT_EQ(Flag(f), 1) << cases[i].name << " " << f;
    for (const char* f : cases[i].unset) EXPECT_EQ(Flag(f), -1) << cases[i].name << " " << f;
  }
}

}  // namespace
}  // namespace noveltest
