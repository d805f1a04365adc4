// The attribute scan shared by every tag: the tokens after a tag's name read against the
// attributes that tag knows.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// How an attribute's value is read.
enum class AttributeKind {
  Word,    // the value as written; a later value replaces an earlier one
  Number,  // a decimal integer; a value that does not begin with one changes nothing
  Layer,   // as Number, and the word "base" means 0
  Switch,  // on unless "false"; once "false", a later value of the same tag cannot undo it
  Colour,  // "red,green,blue"; missing parts are 0, a value that does not begin with a number changes nothing
};

// One attribute a tag knows, with the value it has when the tag does not give it.
struct AttributeSpec {
  std::string_view name;
  AttributeKind kind = AttributeKind::Word;
  std::string_view fallback;
};

// The most attributes any tag has.
constexpr size_t kMaxAttributes = 5;

// The first thing in a tag's tokens that the attribute scan had to pass over or could not read.
enum class AttributeFault {
  None,
  Unknown,    // a token that names no attribute of the tag (skipped)
  NoValue,    // an attribute name that is the last token
  BadNumber,  // a Number, Layer or Colour value that does not begin with a number
};

class TagArgs {
 public:
  // Scans tokens (the tag name first) left to right: a token naming one of attributes takes the
  // token after it as its value; any other token, and a name with nothing after it, is skipped.
  TagArgs(const std::vector<std::string>& tokens, std::span<const AttributeSpec> attributes);

  // The attribute's value as written (or its fallback); empty for a name the tag does not know.
  std::string_view Word(std::string_view name) const;
  // The attribute read as a Number, Layer or Colour's red part; 0 for an unknown name.
  int Number(std::string_view name) const;
  // The attribute read as a Switch; true for an unknown name.
  bool On(std::string_view name) const;
  // The attribute read as a Colour.
  std::array<int, 3> Colour(std::string_view name) const;
  // The first fault the scan met, and the index of its token; None and 0 when the tag is sound.
  AttributeFault Fault() const { return fault; }
  size_t FaultToken() const { return faultToken; }

 private:
  struct Value {
    std::string_view word;
    int number = 0;
    bool on = true;
    std::array<int, 3> colour{};
  };
  // false when a value of a numeric kind does not begin with a number
  bool Take(size_t index, std::string_view value);
  void NoteFault(AttributeFault what, size_t token);
  const Value* Find(std::string_view name) const;

  std::span<const AttributeSpec> specs;
  std::array<Value, kMaxAttributes> values{};
  AttributeFault fault = AttributeFault::None;
  size_t faultToken = 0;
};
