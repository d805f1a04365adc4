// libFuzzer target for the script line parser and the attribute scan: any bytes, read as a
// script file is read, must parse without fault into well-formed commands, and every tag's
// tokens must scan against attributes of every kind.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "novel/ScriptLines.h"
#include "novel/ScriptParser.h"
#include "novel/TagArgs.h"
#include "rules/IntField.h"

namespace {

// Every kind of attribute, under names the game's tags use, so that fuzzed tokens reach each
// reading rule (the game's table itself lives with the engine, which needs the kit).
constexpr AttributeSpec kEveryKind[] = {
    {"storage", AttributeKind::Word, ""},
    {"layer", AttributeKind::Layer, "0"},
    {"key", AttributeKind::Colour, "0,0,0"},
    {"view", AttributeKind::Switch, ""},
    {"val", AttributeKind::Number, "0"},
};
constexpr AttributeSpec kMore[] = {{"target", AttributeKind::Word, ""}, {"time", AttributeKind::Number, "0"}};

void Require(const bool holds) {
  if (!holds) std::abort();
}

void CheckCommand(const Command& c) {
  if (c.kind == CommandKind::Text) {
    // A text run is one token, never empty, never starting a tag or a label.
    Require(c.tokens.size() == 1 && !c.tokens[0].empty());
    Require(c.tokens[0][0] != '[' && c.tokens[0][0] != '*');
    return;
  }
  for (const std::string& token : c.tokens) Require(!token.empty());
  if (c.kind != CommandKind::Tag) return;
  for (const auto specs : {std::span<const AttributeSpec>(kEveryKind), std::span<const AttributeSpec>(kMore)}) {
    const TagArgs args(c.tokens, specs);
    for (const AttributeSpec& a : specs) {
      // Read every value so that each reading rule runs; the sum only keeps the reads alive.
      volatile unsigned sink = static_cast<unsigned>(args.Number(a.name)) + args.Word(a.name).size() +
                               (args.On(a.name) ? 1u : 0u) + static_cast<unsigned>(args.Colour(a.name)[2]);
      (void)sink;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, const size_t size) {
  const std::string file(reinterpret_cast<const char*>(data), size);
  size_t total = 0;
  for (const ScriptLine& line : SplitScriptLines(file)) {
    Require(line.bytes.size() <= static_cast<size_t>(kScriptLineBuffer - 1));
    total += line.bytes.size();
    std::vector<Command> commands;
    ParseScriptLine(line.bytes, commands);
    for (const Command& c : commands) CheckCommand(c);
  }
  Require(total <= file.size());
  // Values read as numbers on their own, whatever their bytes.
  int n = 0;
  ReadIntField(file, n);
  return 0;
}
