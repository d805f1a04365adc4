// The runner: what each command tells it, jumps, and conditional blocks.
#include <gtest/gtest.h>

#include <algorithm>

#include "novel/NovelFixture.h"
#include "platform/FaultReport.h"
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
  EXPECT_EQ(fresh.Jump("", ""), JumpResult::NoScript);                          // no script chosen yet
  EXPECT_EQ(fresh.Jump("", "data/script/missing.txt"), JumpResult::NotLoaded);  // never registered
  EXPECT_EQ(SystemContext::Instance().scripts.Find("data/script/missing.txt"), nullptr);
  EXPECT_EQ(fresh.Jump("", ""), JumpResult::NoScript);  // the failed jump left no script
  testsupport::WriteFile("data/script/late.txt", CrLf({"[s]"}));
  // Registered now, but nothing reads it.
  EXPECT_EQ(fresh.Jump("", "data/script/late.txt"), JumpResult::NotLoaded);
  EXPECT_EQ(fresh.Jump("", "data/script/late.txt"), JumpResult::NotLoaded);
  EXPECT_EQ(fresh.Jump("nowhere", "data/script/a.txt"), JumpResult::Done);
  EXPECT_EQ(fresh.Jump("", ""), JumpResult::Done);  // within the current script
}

// A jump to a label that is not there is reported and ends the story where it stands, instead
// of starting the file over; running past the last command without "end" ends it too.
TEST_F(NovelRunner, AMissingLabelOrTheLastCommandEndsTheStory) {
  struct EndCase {
    const char* name;
    std::vector<std::string> script;
    const char* report;  // nullptr: none expected
  };
  const EndCase cases[] = {
      {"TagJump", {"[flag target=hits val=1]", "[jump target=nope]", "[flag target=after val=1]"},
       "data/script/case0.txt:2: no label \"nope\" in data/script/case0.txt; the story ends here"},
      {"ChoiceToAnotherFile", {"[flag target=hits val=1]", "[jump target=gone storage=data/script/case1.txt]"},
       "data/script/case1.txt:2: no label \"gone\" in data/script/case1.txt; the story ends here"},
      {"NoEnd", {"[flag target=hits val=1]"}, nullptr},
      {"Empty", {}, nullptr},
      {"NoEndifAtTheEnd", {"[flag target=hits val=1]", "[if target=a val=1]", "[flag target=after val=1]"}, nullptr},
  };
  std::vector<std::string> scripts;
  for (const EndCase& c : cases) scripts.push_back(CrLf(c.script));
  StartCases(scripts);
  for (size_t i = 0; i < std::size(cases); ++i) {
    BeginCase(i);
    Frames(3);
    EXPECT_TRUE(Engine().ended) << cases[i].name;
    EXPECT_LE(Flag("hits"), 1) << cases[i].name;  // never ran twice
    EXPECT_EQ(Flag("after"), -1) << cases[i].name;
    if (cases[i].report != nullptr) {
      const auto& faults = ReportedFaults();
      EXPECT_NE(std::find(faults.begin(), faults.end(), cases[i].report), faults.end()) << cases[i].name;
    }
  }
  // A host's jump to a missing label does the same; no script line asked for it.
  BeginCase(2);
  ASSERT_EQ(Engine().Jump("*nowhere", ""), JumpResult::Done);
  Frame();
  EXPECT_TRUE(Engine().ended);
  EXPECT_EQ(Flag("hits"), -1);
  const auto& faults = ReportedFaults();
  EXPECT_NE(std::find(faults.begin(), faults.end(), "data/script/case2.txt: no label \"*nowhere\"; the story ends here"),
            faults.end());
}

// Every fault a running script shows the engine is told once, on one line with the file and
// line, and the engine goes on as it always did.
TEST_F(NovelRunner, ScriptFaultsAreToldWithTheirFileAndLine) {
  struct FaultCase {
    const char* line;  // the script's second line
    const char* report;
  };
  const FaultCase cases[] = {
      {"[imag storage=x]", "data/script/case0.txt:2: unknown tag [imag]; ignored"},
      {"[image storag=x layer=1]", "data/script/case1.txt:2: [image] has no attribute storag; ignored"},
      {"[flag target=hits val]", "data/script/case2.txt:2: [flag] attribute val has no value; ignored"},
      {"[flag target=hits val=one]", "data/script/case3.txt:2: [flag] val=one is not a number; ignored"},
      {"[flag target=x val=2", "data/script/case4.txt:2: [flag has no closing ]"},
      {"[flag target=\"x val=2]", "data/script/case5.txt:2: [flag] has a quote that is not closed"},
      {"[jump target=top storage=data/script/gone.txt]",
       "data/script/case6.txt:2: no script \"data/script/gone.txt\" to jump to; the story ends here"},
      {"[link storage=data/script/case7.txt target=*top]a[endlink][jump target=*top]",
       "data/script/case7.txt:2: no label \"*top\" in data/script/case7.txt; the story ends here"},
  };
  std::vector<std::string> scripts;
  for (const FaultCase& c : cases) scripts.push_back(CrLf({"*top", c.line, "[flag target=after val=1]", "[s]"}));
  StartCases(scripts);
  for (size_t i = 0; i < std::size(cases); ++i) {
    BeginCase(i);
    Frames(3);
    const auto& faults = ReportedFaults();
    EXPECT_NE(std::find(faults.begin(), faults.end(), cases[i].report), faults.end()) << cases[i].line;
  }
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
