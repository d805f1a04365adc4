// The game started on a damaged data folder goes on, and says on standard error, once, why each
// damaged file could not be used.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/FaultReport.h"
#include "save/SaveData.h"
#include "support/TestEnvironment.h"
#include "system/SystemContext.h"

namespace {

// A BMP header claiming w x h pixels, followed by no pixels at all.
std::string BmpHeader(const int w, const int h) {
  // A BMP opens with a 14-byte file header and a 40-byte info header. Starting from zeros leaves
  // the fields not set below, such as compression, at 0.
  std::string b(54, '\0');
  // Writes four bytes, lowest first, as BMP stores its numbers: 30000 is 0x7530 and becomes 30 75
  // 00 00 in hex.
  const auto put = [&](const size_t at, const uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + static_cast<size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  b[0] = 'B';
  b[1] = 'M';
  // The file size the header states: 54 header bytes plus the 16 added at the end.
  put(2, 70);
  // Where the pixel data starts, directly after both headers.
  put(10, 54);
  put(14, 40);
  put(18, static_cast<uint32_t>(w));
  // A negative height marks rows stored top to bottom. The cast keeps its two's complement bits,
  // so -9000 goes in as a signed field would hold it, and the report is expected to give 9000.
  put(22, static_cast<uint32_t>(h));
  // One colour plane and, two bytes on, 24 bits per pixel. Both are 16-bit fields whose high byte
  // stays zero.
  b[26] = 1;
  b[28] = 24;
  // The 16 bytes make the length agree with the stated 70, yet are less than one row of a 64-pixel
  // picture (192 bytes), so that picture is cut short.
  return b + std::string(16, '\0');
}

// Drops every CR, which turns CR LF text into the LF-only table one case needs.
std::string Lf(const std::string& crlf) {
  std::string lf;
  for (const char c : crlf)
    if (c != '\r') lf += c;
  return lf;
}

// A well-formed line for card 0. Put before a bad line it makes that line number 2, and used alone
// it leaves cards 1 to 15 undefined.
const std::string kCard0 = "0,0,0,0,1,0,0,0,0\r\n";

struct Damage {
  const char* name;
  const char* path;  // the file written (a folder when bytes is "/", nothing when "-")
  std::string bytes;
  std::string line;  // the report, from its start; a decoder's own reason follows some
};

void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }

class DamagedData : public ::testing::TestWithParam<Damage> {};

// Each case starts the game in a process of its own (reports are once per run).
TEST_P(DamagedData, ReachesTheTitleAndSaysWhyOnce) {
  const Damage& d = GetParam();
  // Comes first because the paths in the table are relative: the removal and writing below must
  // happen in the temporary folder.
  testsupport::EnterTempDataDir();
  // Clears a file or a whole folder and does nothing when the path is absent, so a "-" case needs
  // no further step.
  std::filesystem::remove_all(d.path);
  // Empty bytes still write a file, one of length zero, which is a different case from the missing
  // file of "-".
  if (d.bytes == "/") std::filesystem::create_directories(d.path);
  else if (d.bytes != "-") testsupport::WriteFile(d.path, d.bytes);
  ::testing::internal::CaptureStderr();
  {
    // Built after the capture begins, so reports made during start-up are caught, and destroyed at
    // the end of this block, before the captured text is read.
    testsupport::Game game;
    EXPECT_EQ(game.Frames(120), 120) << "the game ended on its own";
    // The card table's pictures are read when the card game first lays them out.
    for (int index = 0; index < 16; ++index) SystemContext::Instance().graphics.Get("cg_c", index);
    // Kept inside the capture so that a failure to write save000.sav on the way out is among the
    // reports.
    game.Shutdown();
  }
  // Ends the capture as well as returning the text, so it is called once and the result kept for
  // the checks below.
  const std::string err = ::testing::internal::GetCapturedStderr();
  const std::vector<std::string>& faults = ReportedFaults();
  // Looks for the first report that begins with the expected line; rfind from position 0 can match
  // only at the start. "data/graphic/title.png: cannot decode: " thus matches whatever reason the
  // decoder adds.
  const auto it = std::find_if(faults.begin(), faults.end(),
                               [&](const std::string& f) { return f.rfind(d.line, 0) == 0; });
  // Stops the test here when nothing matched, since the iterator is dereferenced next.
  ASSERT_NE(it, faults.end()) << "not reported: " << d.line << "\nstderr:\n" << err;
  // Printed exactly once, whole, on a line of its own.
  const std::string printed = "velmora: " + *it + "\n";
  // The first and last places found are equal when the line occurs once, but also when it is
  // absent and both are npos. The check after this one rules that out.
  EXPECT_EQ(err.find(printed), err.rfind(printed)) << err;
  EXPECT_NE(err.find(printed), std::string::npos) << err;
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, DamagedData,
    ::testing::Values(
        Damage{"CardTableMissing", "data/data/cd.csv", "-", "cannot open data/data/cd.csv: No such file or directory"},
        Damage{"CardTableFolder", "data/data/cd.csv", "/", "cannot open data/data/cd.csv: Is a directory"},
        Damage{"CardTableShortLine", "data/data/cd.csv", kCard0 + "1,0,0\r\n",
               "data/data/cd.csv:2: fewer than nine numbers; line ignored"},
        Damage{"CardTableHeader", "data/data/cd.csv", "id,type,reserved,cost,resource,victory,a,b,c\r\n" + kCard0,
               "data/data/cd.csv:1: the id is not a number; line ignored"},
        Damage{"CardTableHugeCost", "data/data/cd.csv", "0,0,0,2147483647,1,0,0,0,0\r\n",
               "data/data/cd.csv:1: cost 2147483647 outside 0 to 999; read as 999"},
        Damage{"CardTableNegativeDraw", "data/data/cd.csv", "0,0,0,0,1,0,-2147483648,0,0\r\n",
               "data/data/cd.csv:1: drawCount -2147483648 outside 0 to 999; read as 0"},
        Damage{"CardTableBadType", "data/data/cd.csv", "0,7,0,0,1,0,0,0,0\r\n",
               "data/data/cd.csv:1: type 7 is none of 0 (resource), 1 (victory), 2 (action)"},
        Damage{"CardTableDuplicate", "data/data/cd.csv", kCard0 + "0,0,0,9,9,0,0,0,0\r\n",
               "data/data/cd.csv:2: card 0 defined again; the first line for it is kept"},
        Damage{"CardTableLfOnly", "data/data/cd.csv", Lf("// cards\r\n" + kCard0 + "1,0,0,3,2,0,0,0,0\r\n"),
               "data/data/cd.csv:1: the line ends in LF alone; the table's lines must end in CR LF"},
        Damage{"CardTableMissingCards", "data/data/cd.csv", "// only one card\r\n" + kCard0,
               "data/data/cd.csv:2: no card 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15 in the table; "
               "the match needs cards 0 to 15"},
        Damage{"CardTableEmpty", "data/data/cd.csv", "",
               "data/data/cd.csv:0: no card 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15 in the table"},
        Damage{"RivalTableHugeLevel", "data/data/ai.csv", "1,2147483647,BUY,3,3\r\n",
               "data/data/ai.csv:1: level 2147483647 outside 0 to 99; line ignored"},
        Damage{"RivalTableNegativeCharacter", "data/data/ai.csv", "-1,0,BUY,3,3\r\n",
               "data/data/ai.csv:1: character -1 outside 0 to 99; line ignored"},
        Damage{"RivalTableBadKind", "data/data/ai.csv", "1,0,SELL,3\r\n",
               "data/data/ai.csv:1: \"SELL\" is neither ACT nor BUY; line ignored"},
        Damage{"RivalTableShortLine", "data/data/ai.csv", "1,0,BUY\r\n",
               "data/data/ai.csv:1: fewer than four fields; line ignored"},
        Damage{"ScriptNotShiftJis", "data/script/prolouge.txt", "[cm]\r\nabc\xFF\r\n[end]\r\n",
               "data/script/prolouge.txt:2: not Shift-JIS (byte 0xFF at column 4)"},
        Damage{"ScriptLeadByteAtEnd", "data/script/explain.txt", "abc\x82\r\n",
               "data/script/explain.txt:1: not Shift-JIS (byte 0x82 at column 4)"},
        Damage{"PictureGarbage", "data/graphic/title.png", "not a picture at all",
               "data/graphic/title.png: cannot decode: "},
        Damage{"PictureHuge", "data/graphic/title.png", BmpHeader(30000, 30000),
               "data/graphic/title.png: 30000x30000 pixels, larger than "},
        Damage{"PictureHugeTopDown", "data/graphic/cg_c0.bmp", BmpHeader(16, -9000),
               "data/graphic/cg_c0.bmp: 16x9000 pixels, larger than "},
        Damage{"PictureTooManyPixels", "data/graphic/cg_c3.bmp", BmpHeader(8192, 8192),
               "data/graphic/cg_c3.bmp: 8192x8192 pixels, more than 2097152 in all; not loaded"},
        Damage{"PictureTruncatedBmp", "data/graphic/cg_c1.bmp", BmpHeader(64, 64),
               "data/graphic/cg_c1.bmp: cannot decode: "},
        Damage{"PictureFolder", "data/graphic/cg_c2.bmp", "/", "cannot open data/graphic/cg_c2.bmp: Is a directory"},
        Damage{"SoundGarbage", "data/sound/select.ogg", "OggS but not really", "data/sound/select.ogg: cannot decode: "},
        Damage{"SoundEmpty", "data/sound/card_use.ogg", "", "data/sound/card_use.ogg: cannot decode: "},
        Damage{"SoundMissing", "data/sound/select.ogg", "-", "cannot open data/sound/select.ogg: No such file or directory"},
        Damage{"SaveFolder", "save000.sav", "/", "cannot read save000.sav: Is a directory"},
        Damage{"SaveFolderCannotBeWritten", "save000.sav", "/", "cannot write save000.sav: Is a directory"}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
