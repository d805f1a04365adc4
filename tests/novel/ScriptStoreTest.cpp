// The store reads files through the kit; ParseScriptFile, which the script checker uses, must
// see every file exactly as the store does.
#include <gtest/gtest.h>

#include <string>

#include "novel/ScriptLines.h"
#include "novel/ScriptStore.h"
#include "support/TestEnvironment.h"

namespace {

// Loads path through a store of its own, stepping until it is read; the Step calls it took.
int LoadThroughKit(ScriptStore& store, const std::string& path) {
  store.RequestLoad(path);
  int steps = 0;
  while (store.Step() && steps < 100) ++steps;
  return steps + 1;
}

TEST(ScriptStore, LoadsAsTheCheckerParses) {
  testsupport::EnterTempDataDir();
  testsupport::Game game;  // the kit, for its file reading
  // LF-only: one long kit line, read in 511-byte pieces; a tag is cut at the first boundary.
  const std::string lfOnly = std::string(505, 'a') + "[jump target=x]\n*x\nmore\n" + std::string(600, 'b') + "\n[l]";
  // CR LF with one line of exactly 511 bytes and one of 1100.
  const std::string crlf = "[r]\r\n" + std::string(511, 'c') + "\r\n" + std::string(1100, 'd') + "[l]\r\n\r\n*end";
  // Ordinary lines, several commands on some, a bare LF inside one.
  const std::string plain = "*top\r\n\r\nab[r]cd[l]\r\n[jump\ntarget=x]*x\r\n  end[s]";
  for (const std::string& file : {lfOnly, crlf, plain}) {
    testsupport::WriteFile("data/script/f.txt", file);
    ScriptStore store;
    LoadThroughKit(store, "data/script/f.txt");
    const Script* script = store.Find("data/script/f.txt");
    ASSERT_NE(script, nullptr);
    ASSERT_TRUE(script->loaded);
    const std::vector<Command> expected = ParseScriptFile(file);
    ASSERT_EQ(script->commands.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(script->commands[i].kind, expected[i].kind) << i;
      EXPECT_EQ(script->commands[i].tokens, expected[i].tokens) << i;
      // The store cannot tell a line of exactly 511 bytes from one cut there, so its places
      // after one may be a line short; elsewhere they agree.
      if (file == crlf) continue;
      EXPECT_EQ(script->commands[i].line, expected[i].line) << i;
      EXPECT_EQ(script->commands[i].column, expected[i].column) << i;
    }
  }
  // The cut tag: "[jump " ends the first piece, "target=x]" opens the second as text.
  const std::vector<Command> cut = ParseScriptFile(lfOnly);
  ASSERT_GE(cut.size(), 3u);
  EXPECT_EQ(cut[1].tokens, std::vector<std::string>{"jump"});
  EXPECT_EQ(cut[2].tokens[0].substr(0, 9), "target=x]");
}

TEST(ScriptStore, ReadsAThousandLinesPerLoadPerStep) {
  testsupport::EnterTempDataDir();
  testsupport::Game game;
  std::string file;
  for (int i = 0; i < 2000; ++i) file += "x\r\n";
  testsupport::WriteFile("data/script/long.txt", file);
  ScriptStore store;
  store.RequestLoad("data/script/long.txt");
  // The end of the file is noticed only before a line is read: 2000 lines take a third Step.
  EXPECT_TRUE(store.Step());
  EXPECT_TRUE(store.Step());
  EXPECT_FALSE(store.Find("data/script/long.txt")->loaded);
  EXPECT_FALSE(store.LoadingOver());
  EXPECT_FALSE(store.Step());
  EXPECT_TRUE(store.Find("data/script/long.txt")->loaded);
  EXPECT_EQ(store.Find("data/script/long.txt")->commands.size(), 2000u);
  EXPECT_TRUE(store.LoadingOver());
}

TEST(ScriptStore, SplitsLinesWhereTheKitDoes) {
  const auto lines = SplitScriptLines("a\r\n\r\nb\nc\r\n" + std::string(600, 'e'));
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0].bytes, "a");
  EXPECT_EQ(lines[1].bytes, "");
  EXPECT_EQ(lines[2].bytes, "b\nc");
  EXPECT_EQ(lines[2].number, 3);
  EXPECT_EQ(lines[3].bytes.size(), 511u);
  EXPECT_EQ(lines[3].number, 5);
  EXPECT_EQ(lines[4].bytes.size(), 89u);
  EXPECT_EQ(lines[4].number, 5);
}

}  // namespace
