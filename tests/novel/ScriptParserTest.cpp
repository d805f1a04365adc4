// The line parser: one table of lines and the commands they give.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "novel/ScriptParser.h"

namespace {

// Checks ParseScriptLine in two parts: a table compares the kind and tokens of the commands each
// line gives, and a second test compares where commands start and what the line's end left open.
// T, L and X build the expected commands, so a table row reads like the script line it stands for.
// Text stays whole as a single token, while tags and labels hold a list that may be empty.
Command T(std::vector<std::string> tokens) { return {CommandKind::Tag, std::move(tokens)}; }
Command L(std::vector<std::string> tokens) { return {CommandKind::Label, std::move(tokens)}; }
Command X(std::string text) { return {CommandKind::Text, {std::move(text)}}; }

struct LineCase {
  const char* name;
  std::string line;
  std::vector<Command> commands;
};

// gtest finds this by argument lookup when it prints a parameter. Without it a failing case would
// be shown as the raw bytes of the struct instead of its name.
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class ParseLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(ParseLine, GivesItsCommands) {
  std::vector<Command> out;
  ParseScriptLine(GetParam().line, out);
  // The sizes must agree before the loop runs: it indexes the expected list by the position in
  // out, and a longer result would read past its end.
  ASSERT_EQ(out.size(), GetParam().commands.size());
  for (size_t i = 0; i < out.size(); ++i) {
    EXPECT_EQ(out[i].kind, GetParam().commands[i].kind) << "command " << i;
    EXPECT_EQ(out[i].tokens, GetParam().commands[i].tokens) << "command " << i;
  }
}

// "ー" (81 5B) and "ゾ" (83 5D) end in the codes of "[" and "]"; "\x81\x40" is the full-width space.
INSTANTIATE_TEST_SUITE_P(
    Lines, ParseLine,
    ::testing::Values(
        LineCase{"QuotedValueKeepsSpaceEqualsAndBracket",
                 "[image storage=\"a b=]c\" layer=2]text after[l]",
                 {T({"image", "storage", "a b=]c", "layer", "2"}), X("text after"), T({"l"})}},
        LineCase{"EqualsSpacesAndQuotesGiveTheSameTokens", "[jump target = \"x\"\tstorage=y]",
                 {T({"jump", "target", "x", "storage", "y"})}},
        LineCase{"EmptyQuotesGiveNoToken", "[jump target=\"\" storage=data/script/b.txt]",
                 {T({"jump", "target", "storage", "data/script/b.txt"})}},
        LineCase{"WideSpaceSeparates", "[flag\x81\x40target=a\x81\x40val=1]", {T({"flag", "target", "a", "val", "1"})}},
        LineCase{"TrailBytesOfBracketsStayInsideCharacters", "ーゾー[r][flag target=ゾー val=1]",
                 {X("ーゾー"), T({"r"}), T({"flag", "target", "ゾー", "val", "1"})}},
        LineCase{"DoubleAmpersandEndsTheLine", "before&&[r]after", {X("before")}},
        LineCase{"DoubleAmpersandCutsAQuote", "[jump target=\"a&&b\"]", {T({"jump", "target", "a"})}},
        LineCase{"SingleAmpersandIsText", "a&b", {X("a&b")}},
        LineCase{"LabelWordsSplitAtBarAndSpaces", "*menu|title page\x81\x40two[r]",
                 {L({"menu", "title", "page", "two"}), T({"r"})}},
        LineCase{"StarInTextStartsALabel", "abc*def ghi[l]", {X("abc"), L({"def", "ghi"}), T({"l"})}},
        LineCase{"LfSkippedBetweenKeptInTextEndsLabels", "\n[r]\nab\ncd\n*lab\nx",
                 {T({"r"}), X("ab\ncd\n"), L({"lab"}), X("x")}},
        LineCase{"UnclosedTagAndQuoteEndAtLineEnd", "[image storage=\"a b", {T({"image", "storage", "a b"})}},
        LineCase{"EmptyTagsAndLabelsAreKept", "[][ ]*|", {T({}), T({}), L({})}},
        LineCase{"LeadByteAtTheEndStandsAlone", "ab\x82", {X("ab\x82")}},
        LineCase{"EmptyLineGivesNothing", "", {}}),
    [](const ::testing::TestParamInfo<LineCase>& p) { return std::string(p.param.name); });

// Where each command starts, for reports: a bare LF inside a kit line starts a new file line,
// a two-byte character counts as one column; and what the line's end had to close.
TEST(ParseLinePlaces, StampsLineColumnAndWhatWasLeftOpen) {
  std::vector<Command> out;
  ParseScriptLine("ゾー[r]*lab\n  [image storage=\"a b", out, 7);
  ASSERT_EQ(out.size(), 5u);  // the two spaces are text
  const struct {
    int line, column;
    CommandFlaw flaw;
  } expected[] = {{7, 1, CommandFlaw::None}, {7, 3, CommandFlaw::None}, {7, 6, CommandFlaw::None},
                  {8, 1, CommandFlaw::None}, {8, 3, CommandFlaw::UnclosedQuote}};
  for (size_t i = 0; i < out.size(); ++i) {
    EXPECT_EQ(out[i].line, expected[i].line) << i;
    EXPECT_EQ(out[i].column, expected[i].column) << i;
    EXPECT_EQ(out[i].flaw, expected[i].flaw) << i;
  }
  out.clear();
  // With no quote open, the missing bracket itself is the flaw.
  ParseScriptLine("[r", out, 1);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].flaw, CommandFlaw::UnclosedTag);
  out.clear();
  // The place is optional: without a line number both line and column stay 0, even for a command
  // that does have a position in the text.
  ParseScriptLine("[r]", out);  // no line given: no place
  EXPECT_EQ(out[0].line, 0);
  EXPECT_EQ(out[0].column, 0);
}

}  // namespace
