// The script checker, run as its users run it: the built program on folders of scripts.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "support/TestEnvironment.h"

namespace {

// Runs the built checker as a separate process and compares its standard output and exit status
// with what a folder of small scripts and tables should give. Most tests enter a temporary data
// folder, write their files, then run "check" or "dump" with relative paths, so the folder must be
// entered before anything is written or run. Tests that compare the whole output first write the
// scripts the game starts by itself, since a missing one is reported too. Status 0 means nothing
// was found, 1 that something was, and 2 that the arguments could not be used.
struct ToolRun {
  int status = -1;
  std::string out;
};

// Runs the built checker with args from the working directory.
ToolRun VelmoraScript(const std::string& args) {
  ToolRun run;
  // The shell splits args at spaces, so a test passes several arguments in one string. Standard
  // error is dropped: only standard output is compared. The child inherits this process's working
  // directory, which is what relative paths in args are resolved against.
  const std::string command = std::string(VELMORA_BINARY_DIR) + "/velmora-script " + args + " 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  char buffer[4096];
  // The pipe is read to its end before pclose, which waits for the child: a child with more output
  // than the pipe holds would otherwise not get to finish writing. Appending by count keeps every
  // byte and needs no terminator in the buffer.
  for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.out.append(buffer, n);
  const int status = pclose(pipe);
  // pclose returns a wait status, not an exit code. An abnormal end gives -1, which no exit code
  // can equal, so it cannot pass for one of the expected results.
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

TEST(VelmoraScript, ShippedScriptsCheckClean) {
  const ToolRun run = VelmoraScript(std::string("check ") + VELMORA_DATA_DIR + "/script");
  // Warnings are printed to the same output as errors, so an empty string rules out both.
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.status, 0);
}

TEST(VelmoraScript, ChecksTheGamesArchiveWithNothingUnpacked) {
  // An installed game's data: data.dat alone, found as the game finds it.
  std::filesystem::current_path(testsupport::NewFolder("installed"));
  std::filesystem::copy_file(std::string(VELMORA_BINARY_DIR) + "/data.dat", "data.dat");
  // No folder is named: the checker has to find data.dat in the working directory by itself.
  const ToolRun run = VelmoraScript("check");
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.status, 0);
  // A mistake in a member is named by the archive's path.
  testsupport::WriteFile("data/script/explain.txt", "[jump target=*nowhere]\r\n");
  std::filesystem::create_directories("data/graphic");
  const ToolRun loose = VelmoraScript("check");
  EXPECT_EQ(loose.status, 1);
  EXPECT_NE(loose.out.find("data/script/explain.txt:1:1: error: "), std::string::npos) << loose.out;
}

// The scripts the game starts by itself, each ending at once.
void WriteRequiredScripts() {
  // Tests that expect an exact or empty output need all five, because each one absent adds a line
  // of its own. A lone [end] gives the checker nothing to report.
  for (const char* name : {"prolouge.txt", "explain.txt", "reward.txt", "memory_01.txt", "memory_02.txt"})
    testsupport::WriteFile(std::string("data/script/") + name, "[end]\r\n");
}

TEST(VelmoraScript, ReportsMissingScriptsTheGameStarts) {
  testsupport::EnterTempDataDir();
  WriteRequiredScripts();
  std::filesystem::remove("data/script/prolouge.txt");
  std::filesystem::remove("data/script/reward.txt");
  // The file had to be removed first, as a directory cannot be created over it. A folder under the
  // script's name gets a message of its own, different from that of a missing file.
  std::filesystem::create_directory("data/script/reward.txt");
  std::filesystem::remove("data/script/memory_02.txt");
  const ToolRun run = VelmoraScript("check data/script");
  EXPECT_EQ(run.status, 1);
  // A script that cannot be read has no position, so 1:1 stands in for it. The two scripts left in
  // place, explain.txt and memory_01.txt, are not mentioned.
  EXPECT_EQ(run.out,
            "data/script/prolouge.txt:1:1: error: missing: the game plays this script\n"
            "data/script/reward.txt:1:1: error: a folder stands where the game reads this script\n"
            "data/script/memory_02.txt:1:1: error: missing: the game plays this script\n");
}

TEST(VelmoraScript, ReportsEachKindOfMistakeWithItsLine) {
  testsupport::EnterTempDataDir();
  WriteRequiredScripts();
  // One byte is enough for the picture and the music: the check is that the file exists, not that
  // it can be decoded.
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
  // Each of the 600 letters is 15 pixels wide: 50 make 750 and fit in 760, and the 51st reaches
  // 765, hence column 51. The text stands after [end], so it is measured although the story does
  // not get there, and b.txt gets no warning about running past its end.
  testsupport::WriteFile("data/script/b.txt", "*there\r\n[end]\r\n" + std::string(600, 'a') + "\r\n");
  const ToolRun run = VelmoraScript("check data/script");
  EXPECT_EQ(run.status, 1);
  // The whole report is compared, which also fixes its order: by file, then line, then column. Two
  // mistakes in the same tag share its place, as at 1:17. The music "tune" is found in
  // data/sound/BGM, while the effect of the same name is looked for in data/sound.
  EXPECT_EQ(run.out,
            "data/script/a.txt:1:1: error: unknown tag [imag]\n"
            "data/script/a.txt:1:17: error: [image] has no attribute storag\n"
            "data/script/a.txt:1:17: error: [image] attribute layer has no value\n"
            "data/script/a.txt:2:1: error: [jump] target nowhere is not a label of data/script/a.txt\n"
            "data/script/a.txt:3:1: error: [jump] storage data/script/none.txt is no script of this folder\n"
            "data/script/a.txt:4:1: error: bytes that are not valid Shift-JIS: 0x85 0x40\n"
            "data/script/a.txt:4:40: error: [image] picture: no such file data/graphic/gone.png\n"
            "data/script/a.txt:5:21: error: [sound] effect tune: no such file data/sound/tune.ogg\n"
            "data/script/a.txt:5:48: warning: [if] has no [endif] after it: when false it skips to the end\n"
            "data/script/a.txt:6:1: warning: label *lab is never jumped or linked to\n"
            "data/script/a.txt:7:1: warning: the script can run past its last command without [end] (from *lab); its "
            "host would wait for ever\n"
            "data/script/b.txt:3:1: warning: line of 600 bytes is longer than 511: the game cuts it every 511 bytes\n"
            "data/script/b.txt:3:51: warning: text reaches 765 pixels in window 0, which has room for 760: the window "
            "breaks the line by itself here\n");
}

TEST(VelmoraScript, FindsStoriesThatRunOffTheirEnd) {
  struct Case {
    // True when some path through the script passes its last command. A loop that never ends, as
    // in the last case, does not count as running off; a label that nothing in the script names
    // still counts as a place the story may start from.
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
    // Only this one warning is looked for. Some of these scripts earn others, such as *choice,
    // which nothing jumps to.
    EXPECT_EQ(run.out.find("without [end]") != std::string::npos, c.runsOff) << c.script << "\n" << run.out;
  }
}

// Each command with the file line it starts on, in UTF-8 by default and in the file's own bytes
// on request; a UTF-8 source (as kept in content/) is read as the build converts it.
TEST(VelmoraScript, DumpsTokensWithTheirLinesAndBytesEscaped) {
  testsupport::EnterTempDataDir();
  // "ソ" is 83 5C: its second byte is a backslash's code, yet it is written whole. In this file
  // a literal is Shift-JIS, so the UTF-8 expected is spelt in bytes.
  testsupport::WriteFile("t.txt", "[image storage=\"a\tb\\c\rソ\"][]*\r\nline\none&&x\r\n*lab|two");
  const std::string lines[] = {"t.txt:1: T\timage\tstorage\ta\\tb\\\\c\\r", "\nt.txt:1: T\nt.txt:1: L\n"
                               "t.txt:2: X\tline\\none\nt.txt:4: L\tlab\ttwo\n"};
  const ToolRun utf8 = VelmoraScript("dump t.txt");
  EXPECT_EQ(utf8.status, 0);
  EXPECT_EQ(utf8.out, lines[0] + "\xE3\x82\xBD" + lines[1]);
  EXPECT_EQ(VelmoraScript("dump --encoding sjis t.txt").out, lines[0] + "ソ" + lines[1]);
  testsupport::WriteFile("u.txt", "\xE3\x82\xBD[r]\n*a\n");
  EXPECT_EQ(VelmoraScript("dump u.txt").out, "u.txt:1: X\t\xE3\x82\xBD\nu.txt:1: T\tr\nu.txt:2: L\ta\n");
}

// The checks for writers, one small script each: what is found, where, and how severe.
TEST(VelmoraScript, ChecksWhatWritersMiss) {
  const struct {
    const char* check;
    const char* script;  // UTF-8, LF: a source as writers keep it
    // Part of the expected report, so a script may cause further messages without failing its
    // case.
    const char* says;
  } cases[] = {
      {"unclosed tag", "a[r\n[end]\n", "t.txt:1:2: error: [r is not closed with ] on its line"},
      {"unclosed quote", "[image storage=\"x.png]\n[end]\n", "t.txt:1:1: error: [image] has a quote that is not closed"},
      {"label nothing names", "*orphan\n[end]\n", "t.txt:1:1: warning: label *orphan is never jumped or linked to"},
      {"label written twice", "[jump target=a]\n*a\n[end]\n*a\n", "t.txt:4:1: warning: label *a comes again"},
      {"missing picture", "[image storage=data/graphic/none.png]\n[end]\n",
       "t.txt:1:1: error: [image] picture: no such file data/graphic/none.png"},
      {"missing music", "[sound storage=none]\n[end]\n", "t.txt:1:1: error: [sound] music none: no such file"},
      // 26 full-width characters of 30 pixels: 780 in the bottom window's 760.
      {"text wider than its window",
       "\xE3\x81\x82\xE3\x81\x82\xE3\x81\x82\xE3\x81\x82\xE3\x81\x82\xE3\x81\x82\xE3\x81\x82\xE3\x81\x82"
       "\xE3\x81\x82\xE3\x81\x82\xE3\x81\x82\xE3\x81\x82\xE3\x81\x82\xE3\x81\x82\xE3\x81\x82\xE3\x81\x82"
       "\xE3\x81\x82\xE3\x81\x82\xE3\x81\x82\xE3\x81\x82\xE3\x81\x82\xE3\x81\x82\xE3\x81\x82\xE3\x81\x82"
       "\xE3\x81\x82\xE3\x81\x82[r]\n[end]\n",
       "t.txt:1:26: warning: text reaches 780 pixels in window 0, which has room for 760"},
      // The same text split by [r] fits, and the tall window 1 is narrower.
      {"text in the tall window", "[current layer=1]aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa[r]\n[end]\n",
       "warning: text reaches 495 pixels in window 1, which has room for 490"},
  };
  for (const auto& c : cases) {
    // A new folder for each case keeps one script's labels and files from affecting the next.
    testsupport::EnterTempDataDir();
    WriteRequiredScripts();
    testsupport::WriteFile("data/script/t.txt", c.script);
    const ToolRun run = VelmoraScript("check data/script");
    // Warnings alone also give status 1, as with the orphan label. In the width cases the column
    // is that of the character that crosses the edge: 25 wide characters make 750 and fit in 760,
    // the 26th makes 780. In window 1, 32 letters make 480 and the 33rd makes 495, over its 490.
    EXPECT_EQ(run.status, 1) << c.check;
    EXPECT_NE(run.out.find(c.says), std::string::npos) << c.check << ":\n" << run.out;
  }
  // A fitting line, each label reached, every file there: nothing to say.
  testsupport::EnterTempDataDir();
  WriteRequiredScripts();
  testsupport::WriteFile("data/script/t.txt", "[link target=a]go[endlink][s]\n*a\nfits[r]\n[end]\n");
  EXPECT_EQ(VelmoraScript("check data/script").out, "");
}

TEST(VelmoraScript, ChecksAsJson) {
  testsupport::EnterTempDataDir();
  WriteRequiredScripts();
  // The open quote swallows the bracket, so the target becomes x\y] and one slip gives two
  // findings: the quote, and a label of that name that does not exist. The backslash in the value
  // must be doubled in the JSON, which takes four in the literal below.
  testsupport::WriteFile("data/script/t.txt", "[jump target=\"x\\y]\r\n");
  const ToolRun run = VelmoraScript("check --format json data/script");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out,
            "[\n"
            "  {\"file\": \"data/script/t.txt\", \"line\": 1, \"column\": 1, \"severity\": \"error\", \"message\": "
            "\"[jump] has a quote that is not closed: the rest of the line is read as its value\"},\n"
            "  {\"file\": \"data/script/t.txt\", \"line\": 1, \"column\": 1, \"severity\": \"error\", \"message\": "
            "\"[jump] target x\\\\y] is not a label of data/script/t.txt\"}\n"
            "]\n");
  WriteRequiredScripts();
  std::filesystem::remove("data/script/t.txt");
  // With nothing found the output is an empty array, not an empty string, so a program reading it
  // still gets valid JSON.
  EXPECT_EQ(VelmoraScript("check --format json data/script").out, "[]\n");
}

TEST(VelmoraScript, BadArgumentsExitWithTwo) {
  // In order: no command, a command without its file, a file and a folder that do not exist, an
  // unknown command, and one folder too many. Status 2 keeps these apart from 1, which means that
  // the check ran and found something.
  for (const char* args : {"", "dump", "dump no-such-file.txt", "check /no/such/folder", "lint x", "check a b"})
    EXPECT_EQ(VelmoraScript(args).status, 2) << args;
}

// What a script or a card's own text says a named card gives is held against the card table;
// each contradiction is found at its line, and true claims pass.
TEST(VelmoraScript, CheckFindsRulesTextsThatContradictTheCardTable) {
  std::string cards;
  for (int id = 0; id < 16; ++id) {
    if (id == 0) cards += "0,0,0,0,1,0,0,0,0,銅のしずく,手札にあれば資源＋1\r\n";
    else if (id == 3) cards += "3,1,0,2,0,1,0,0,0,野の花,勝利点1\r\n";
    else if (id == 10) cards += "10,2,0,4,1,0,0,1,0,錬金釜,資源＋2、アクション＋1\r\n";  // says 2, gives 1
    else if (id == 13) cards += "13,2,0,6,0,0,0,0,0,いたずら妖精,選んだ相手1人が手札を3枚捨てる\r\n";
    else cards += std::to_string(id) + ",2,0,4,0,0,1,1,0\r\n";
  }
  testsupport::EnterTempDataDir();
  testsupport::WriteFile("data/data/cd.csv", cards);
  testsupport::WriteFile("data/data/ai.csv", "1,0,ACT,6\r\n1,0,BUY,5\r\n");
  testsupport::WriteFile("data/script/a.txt",
                         "「『いたずら妖精』は資源＋1。」[l][er]\r\n"         // line 1: gives none
                         "しずくの資源は、銅が1。コストは、銅が2よ。[l][er]\r\n"  // line 2: the cost is 0
                         "野の花は1点。『錬金釜』は資源＋1とアクション＋1[l][er]\r\n"  // line 3: true
                         "[end]\r\n");
  const ToolRun run = VelmoraScript("check data/script --no-widths");
  EXPECT_EQ(run.status, 1) << run.out;
  // The scripts the game starts are not written here, so the output can hold other reports.
  // Counting a phrase checks both that a contradiction is found and that it is not reported twice.
  const auto count = [&](const std::string& what) {
    size_t n = 0;
    for (size_t at = run.out.find(what); at != std::string::npos; at = run.out.find(what, at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count("data/script/a.txt:1:1: error: the text says"), 1u) << run.out;
  EXPECT_EQ(count("has 1 resources; the card table (line 14) gives 0"), 1u) << run.out;
  EXPECT_EQ(count("data/script/a.txt:2:1: error: the text says"), 1u) << run.out;
  EXPECT_EQ(count("has 2 cost; the card table (line 1) gives 0"), 1u) << run.out;
  EXPECT_EQ(count("data/script/a.txt:3:"), 0u) << run.out;
  EXPECT_EQ(count("data/data/cd.csv:11:1: error: the text says"), 1u) << run.out;  // 錬金釜's own text
  // The total of three covers the two script lines and card 10's own text. It also shows that the
  // texts of cards 0, 3 and 13 raise no such error.
  EXPECT_EQ(count("error: the text says"), 3u) << run.out;
}

// The card and rival tables beside the script folder: one small fixture per fault, each found
// at its line; the shipped tables (above) check clean.
TEST(VelmoraScript, CheckFindsEachFaultOfTheCardAndRivalTables) {
  std::string cards;
  for (int id = 0; id < 16; ++id) cards += std::to_string(id) + ",2,0,4,0,0,1,1,0\r\n";
  // A rival is named by its first two fields and needs both an ACT and a BUY line. Cases that add
  // rival 1:1 therefore bring both, leaving the intended fault as the only one in the table, while
  // those for 2:1 leave one out on purpose.
  const std::string rivals = "1,0,ACT,6\r\n1,0,BUY,5,1\r\n";
  const struct {
    const char* fault;
    std::string cd, ai;
    const char* says;
  } cases[] = {
      {"id outside 0-15", cards + "16,2,0,4,0,0,1,1,0\r\n", rivals, "data/data/cd.csv:17:1: error: card id 16 is outside 0-15"},
      {"non-numeric field", cards + "3,2,x,4,0,0,1,1,0\r\n", rivals, "data/data/cd.csv:17:1: error: field 3 'x' is not a number"},
      {"non-numeric entry", cards, rivals + "1,1,ACT,6\r\n1,1,BUY,five\r\n", "data/data/ai.csv:4:1: error: entry 'five' is not a number"},
      {"card line over 255", "// " + std::string(260, 'c') + "\r\n" + cards, rivals,
       "data/data/cd.csv:1:1: error: line is 263 bytes long; the game reads the first 255"},
      {"rival line over 255", cards, rivals + "1,1,ACT,6\r\n1,1,BUY,5" + std::string(250, ',') + "\r\n",
       "data/data/ai.csv:4:1: error: line is 259 bytes long"},
      {"key without ACT", cards, rivals + "2,1,BUY,5\r\n", "data/data/ai.csv:3:1: error: rival 2:1 has no ACT line"},
      {"key without BUY", cards, rivals + "2,1,ACT,6\r\n", "data/data/ai.csv:3:1: error: rival 2:1 has no BUY line"},
      {"entry naming no card", cards, rivals + "1,0,BUY,5,17\r\n", "data/data/ai.csv:3:1: error: entry 17 names no card"},
      {"unknown rule line", cards, rivals + "1,0,RUSH\r\n", "data/data/ai.csv:3:1: error: unknown rule line 'RUSH'; the game ignores it"},
      {"rule with a bad argument", cards, rivals + "1,0,GREEN,100\r\n", "data/data/ai.csv:3:1: error: GREEN takes one number from 0 to 99"},
      {"a reader's room of no cards", cards, rivals + "1,0,TERMINALS,0\r\n", "data/data/ai.csv:3:1: error: TERMINALS takes one number from 1 to 99"},
      {"a rule word with an argument it does not take", cards, rivals + "1,0,READ,1\r\n", "data/data/ai.csv:3:1: error: READ takes nothing after it"},
      // The source's name is UTF-8 (the literal's own bytes would be Shift-JIS).
      {"UTF-8 source with a fault", "0,0,0,0,1,0,0,0,0,\xe9\x8a\x85\n99,0,0,0,1,0,0,0,0\n", "1,0,ACT,6\n1,0,BUY,0\n",
       "data/data/cd.csv:2:1: error: card id 99 is outside 0-15"},
  };
  for (const auto& c : cases) {
    testsupport::EnterTempDataDir();
    testsupport::WriteFile("data/script/a.txt", "[end]\r\n");
    testsupport::WriteFile("data/data/cd.csv", c.cd);
    testsupport::WriteFile("data/data/ai.csv", c.ai);
    const ToolRun run = VelmoraScript("check data/script");
    EXPECT_EQ(run.status, 1) << c.fault << ": " << run.out;
    // The message is searched for rather than compared with the whole output, because only a.txt
    // is written and the scripts the game starts are reported as missing too.
    EXPECT_NE(run.out.find(c.says), std::string::npos) << c.fault << ": " << run.out;
  }
  // Good tables with a rule line of each kind check clean.
  testsupport::EnterTempDataDir();
  // The output must be empty this time, so the scripts the game starts have to be there.
  for (const char* script : {"prolouge", "explain", "reward", "memory_01", "memory_02"})
    testsupport::WriteFile(std::string("data/script/") + script + ".txt", "[end]\r\n");
  testsupport::WriteFile("data/data/cd.csv", cards);
  // The same words that fail above with a bad argument pass here with a fitting one: GREEN takes 0
  // to 99, TERMINALS 1 to 99, and READ stands alone.
  testsupport::WriteFile("data/data/ai.csv", rivals + "1,0,FINISH\r\n1,0,GREEN,18\r\n1,0,LEADER\r\n1,0,READ\r\n1,0,RACE,20\r\n1,0,TERMINALS,6\r\n");
  const ToolRun clean = VelmoraScript("check data/script");
  EXPECT_EQ(clean.status, 0) << clean.out;
  EXPECT_EQ(clean.out, "");
}

}  // namespace

TEST(VelmoraScript, CheckKnowsTheRivalsLines) {
  testsupport::EnterTempDataDir();
  WriteRequiredScripts();
  std::string lines = testsupport::ReadFile(std::string(VELMORA_DATA_DIR) + "/script/rival_lines.txt");
  testsupport::WriteFile("data/script/rival_lines.txt", lines);
  // The unchanged copy is checked first, so that whatever the second run finds comes from the two
  // edits below.
  EXPECT_EQ(VelmoraScript("check data/script").out, "") << "the shipped lines, every label read by the table";
  // The line end is part of the search, so a longer label that begins with the same letters cannot
  // match.
  const size_t at = lines.find("*Lune_win\r\n");
  // Without the label, replace would be called with npos and throw; the assertion stops the test
  // with a clear failure instead.
  ASSERT_NE(at, std::string::npos);
  // Old and new label are both nine bytes, so the CR LF after the label stays where it is.
  lines.replace(at, 9, "*Lune_won");
  // 40 half-width characters of 15 pixels in the message font are 320 in the bubble's 16-pixel font.
  lines += "*Ivro_more\r\n" + std::string(40, 'a') + "[l][er]\r\n";
  testsupport::WriteFile("data/script/rival_lines.txt", lines);
  const ToolRun run = VelmoraScript("check data/script");
  EXPECT_EQ(run.status, 1);
  // A label missing from this file is an error, unlike the warning for an unused label in a story
  // script. For the added line, 40 letters at 8 pixels make 320; the bubble's 272 would hold 34.
  EXPECT_NE(run.out.find("error: *Lune_win: missing"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("error: the line is 320 px wide; its bubble holds 272"), std::string::npos) << run.out;
  // The other scripts here hold only [end], so none of them jumps to the lines. Even so, neither
  // the renamed nor the added label may be reported as unused.
  EXPECT_EQ(run.out.find("never jumped"), std::string::npos) << run.out;
}
