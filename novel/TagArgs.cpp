/*
 * Turns a tag's tokens into typed values, one slot per attribute in the order of the specs. The
 * constructor fills every slot from its fallback, then lets written values replace them through
 * the same Take. The getters look a slot up by name and do no parsing. Words are kept as views and
 * the specs as a span, so the tokens and the attribute table must outlive the object.
 */
#include "novel/TagArgs.h"

#include <algorithm>

#include "rules/IntField.h"

namespace {

// "r,g,b": a part that is missing or not a number stays 0. False when the first part is not a
// number, which leaves the attribute as it was.
bool ReadColour(const std::string_view text, std::array<int, 3>& out) {
  // Parsed into a local array so that a failure leaves out untouched; "5,,7" gives 5, 0, 7.
  std::array<int, 3> parts{};
  size_t start = 0;
  for (size_t part = 0; part < parts.size() && start <= text.size(); ++part) {
    const size_t comma = text.find(',', start);
    const std::string_view piece = text.substr(start, comma == std::string_view::npos ? text.npos : comma - start);
    if (!ReadIntField(piece, parts[part]) && part == 0) return false;
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  out = parts;
  return true;
}

}  // namespace

TagArgs::TagArgs(const std::vector<std::string>& tokens, const std::span<const AttributeSpec> attributes)
    : specs(attributes.first(std::min(attributes.size(), kMaxAttributes))) {
  // Fallbacks are read by the same rules as written values, then the written values go over them.
  for (size_t a = 0; a < specs.size(); ++a) Take(a, specs[a].fallback);
  // Token 0 is the tag's own name, so the scan begins at 1.
  for (size_t t = 1; t < tokens.size(); ++t) {
    size_t a = 0;
    while (a < specs.size() && tokens[t] != specs[a].name) ++a;
    if (a == specs.size()) {
      NoteFault(AttributeFault::Unknown, t);
      continue;
    }
    if (t + 1 >= tokens.size()) {
      NoteFault(AttributeFault::NoValue, t);
      break;
    }
    // The next token is the value even when it spells an attribute name: in "layer view", "view"
    // is layer's value.
    ++t;
    if (!Take(a, tokens[t])) NoteFault(AttributeFault::BadNumber, t);
  }
}

void TagArgs::NoteFault(const AttributeFault what, const size_t token) {
  // Later faults are dropped, so the kept token index belongs to the earliest one.
  if (fault != AttributeFault::None) return;
  fault = what;
  faultToken = token;
}

bool TagArgs::Take(const size_t index, const std::string_view value) {
  Value& v = values[index];
  // Stored before any parsing, so Word gives the text as written even when the number could not be
  // read and keeps its earlier value.
  v.word = value;
  switch (specs[index].kind) {
    case AttributeKind::Word:
      return true;
    case AttributeKind::Layer:
      if (value == "base") {
        v.number = 0;
        return true;
      }
      return ReadIntField(value, v.number);
    case AttributeKind::Number:
      return ReadIntField(value, v.number);
    case AttributeKind::Switch:
      // An empty fallback is not "false", so a switch starts on.
      v.on = v.on && value != "false";
      return true;
    case AttributeKind::Colour:
      if (!ReadColour(value, v.colour)) return false;
      v.number = v.colour[0];
      return true;
  }
  return true;
}

const TagArgs::Value* TagArgs::Find(const std::string_view name) const {
  for (size_t a = 0; a < specs.size(); ++a)
    if (specs[a].name == name) return &values[a];
  return nullptr;
}

std::string_view TagArgs::Word(const std::string_view name) const {
  const Value* v = Find(name);
  return v != nullptr ? v->word : std::string_view();
}

int TagArgs::Number(const std::string_view name) const {
  const Value* v = Find(name);
  return v != nullptr ? v->number : 0;
}

bool TagArgs::On(const std::string_view name) const {
  const Value* v = Find(name);
  return v == nullptr || v->on;
}

std::array<int, 3> TagArgs::Colour(const std::string_view name) const {
  const Value* v = Find(name);
  return v != nullptr ? v->colour : std::array<int, 3>{};
}
