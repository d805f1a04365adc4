// The script checker, run as its users run it: the built program on folders of scripts.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "support/TestEnvironment.h"

namespace {

struct ToolRun {
  int status = -1;
  std::string out;
};

// Runs the built checker with args from the working directory.
ToolRun VelmoraScript(const std::string& args) {
  ToolRun run;
  const std::string command = std::string(VELMORA_BINARY_DIR) + "/velmora-script " + args + " 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  char buffer[4096];
  for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.out.append(buffer, n);
  const int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

TEST(VelmoraScript, ShippedScriptsCheckClean) {
  const ToolRun run = VelmoraScript(std::string("check ") + VELMORA_DATA_DIR + "/script");
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.status, 0);
}

// The scripts the game starts by itself, each ending at once.
void WriteRequiredScripts() {
  for (const char* name : {"prolouge.txt", "explain.txt", "reward.txt", "memory_01.txt", "memory_02.txt"})
    testsupport::WriteFile(std::string("data/script/") + name, "[end]\r\n");
}

TEST(VelmoraScript, ReportsMissingScriptsTheGameStarts) {
  testsupport::EnterTempDataDir();
  WriteRequiredScripts();
  std::filesystem::remove("data/script/prolouge.txt");
  std::filesystem::remove("data/script/reward.txt");
  std::filesystem::create_directory("data/script/reward.txt");
  std::filesystem::remove("data/script/memory_02.txt");
  const ToolRun run = VelmoraScript("check data/script");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out,
            "data/script/prolouge.txt:1: missing: the game plays this script\n"
            "data/script/reward.txt:1: a folder stands where the game reads this script\n"
            "data/script/memory_02.txt:1: missing: the game plays this script\n");
}

TEST(VelmoraScript, ReportsEachKindOfMistakeWithItsLine) {
  testsupport::EnterTempDataDir();
  WriteRequiredScripts();
  testsupport::WriteFile("data/graphic/here.png", "x");
  testsupport::WriteFile("data/sound/BGM/tune.ogg", "x");
  testsupport::WriteFile("data/script/a.txt",
                         "[imag storage=x][image storag=data/graphic/here.png layer]\r\n"
                         "[jump target=nowhere][link target=there storage=data/script/b.txt]\r\n"
                         "[jump storage=data/script/none.txt]\r\n"
                         "\x85\x40 [image storage=data/graphic/here.png][image storage=data/graphic/gone.png]\r\n"
                         "[sound storage=tune][sound storage=tune knd=SE][if target=a val=1]\r\n"
                         "*lab\r\n"
                         "text\r\n");
  testsupport::WriteFile("data/script/b.txt", "*there\r\n[end]\r\n" + std::string(600, 'a') + "\r\n");
  const ToolRun run = VelmoraScript("check data/script");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out,
            "data/script/a.txt:1: unknown tag [imag]\n"
            "data/script/a.txt:1: [image] has no attribute storag\n"
            "data/script/a.txt:1: [image] attribute layer has no value\n"
            "data/script/a.txt:2: [jump] target nowhere is not a label of data/script/a.txt\n"
            "data/script/a.txt:3: [jump] storage data/script/none.txt is no script of this folder\n"
            "data/script/a.txt:4: bytes that are not valid Shift-JIS: 0x85 0x40\n"
            "data/script/a.txt:4: [image] picture: no such file data/graphic/gone.png\n"
            "data/script/a.txt:5: [sound] effect tune: no such file data/sound/tune.ogg\n"
            "data/script/a.txt:5: [if] has no [endif] after it: when false it skips to the end\n"
            "data/script/a.txt:7: the script can run past its last command without [end] (from *lab); its host "
            "would wait for ever\n"
            "data/script/b.txt:3: line of 600 bytes is longer than 511: the game cuts it every 511 bytes\n");
}

TEST(VelmoraScript, FindsStoriesThatRunOffTheirEnd) {
  struct Case {
    const char* script;
    bool runsOff;
  } const cases[] = {
      {"a[l]\r\n[end]", false},
      {"[if target=x val=1]\r\n[end]\r\n[endif]", true},              // false: past the endif to the end
      {"[link target=b]go[endlink][s]\r\n*b\r\n[jump target=c]\r\n*c\r\n[end]", false},
      {"[s]\r\n*choice\r\nbye", true},                                 // a label a choice may lead to
      {"*top\r\n[jump target=top]", false},
  };
  testsupport::EnterTempDataDir();
  WriteRequiredScripts();
  for (const Case& c : cases) {
    testsupport::WriteFile("data/script/t.txt", c.script);
    const ToolRun run = VelmoraScript("check data/script");
    EXPECT_EQ(run.out.find("without [end]") != std::string::npos, c.runsOff) << c.script << "\n" << run.out;
  }
}

TEST(VelmoraScript, DumpsTokensWithTheirBytesEscaped) {
  testsupport::EnterTempDataDir();
  // "ソ" is 83 5C: its second byte is a backslash's code, yet it is written whole.
  testsupport::WriteFile("t.txt", "[image storage=\"a\tb\\c\rソ\"][]*\r\nline\none&&x\r\n*lab|two");
  const ToolRun run = VelmoraScript("dump t.txt");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out,
            "T\timage\tstorage\ta\\tb\\\\c\\rソ\n"
            "T\n"
            "L\n"
            "X\tline\\none\n"
            "L\tlab\ttwo\n");
}

TEST(VelmoraScript, BadArgumentsExitWithTwo) {
  for (const char* args : {"", "dump", "dump no-such-file.txt", "check /no/such/folder", "lint x", "check a b"})
    EXPECT_EQ(VelmoraScript(args).status, 2) << args;
}

}  // namespace
