/*
 * Holds the script language's tags as constant data. Each row joins a name to an attribute list
 * and an operation, and FindTag searches the rows in order. Tags that read the same attributes
 * share one list, so changing a list changes every tag that uses it.
 */
#include "novel/TagTable.h"

#include <iterator>

namespace {

using K = AttributeKind;

// Five attributes fill kMaxAttributes; TagArgs cuts off a longer list, so a sixth needs that
// constant raised.
constexpr AttributeSpec kImage[] = {
    {"storage", K::Word, ""}, {"layer", K::Layer, "0"}, {"key", K::Colour, "0,0,0"},
    {"view", K::Switch, ""},  {"pos", K::Word, ""},
};
// The layer is a Number here, so "base" is not read as 0 as it is for an image.
constexpr AttributeSpec kWindow[] = {{"layer", K::Number, "0"}, {"view", K::Switch, ""}};
constexpr AttributeSpec kTarget[] = {{"target", K::Word, ""}, {"storage", K::Word, ""}};
constexpr AttributeSpec kMouseRight[] = {
    {"val", K::Word, "jump"}, {"target", K::Word, ""}, {"storage", K::Word, ""}, {"flag", K::Switch, ""}};
constexpr AttributeSpec kSound[] = {{"storage", K::Word, ""}, {"knd", K::Word, "BGM"}, {"time", K::Number, "0"}};
constexpr AttributeSpec kFlag[] = {{"target", K::Word, ""}, {"val", K::Number, "0"}};

}  // namespace

std::span<const TagSpec> AllTags() {
  using O = TagOp;
  // Static storage keeps the returned span, and the pointers FindTag gives out, valid for the
  // whole run.
  static constexpr TagSpec kTags[] = {
      {"r", {}, O::NewLine},
      {"l", {}, O::Wait},
      {"p", {}, O::Wait},
      {"er", {}, O::Erase},
      {"s", {}, O::Stop},
      {"end", {}, O::End},
      {"hidemessage", {}, O::Nothing},
      {"image", kImage, O::Image},
      {"message", kWindow, O::Message},
      {"current", kWindow, O::Current},
      {"link", kTarget, O::Link},
      {"endlink", {}, O::EndLink},
      {"jump", kTarget, O::Jump},
      {"mouse_right", kMouseRight, O::MouseRight},
      {"sound", kSound, O::Sound},
      {"flag", kFlag, O::Flag},
      {"if", kFlag, O::If},
      {"endif", {}, O::Nothing},
  };
  // The table is keyed by name and FindTag takes the first row: a second row of a name would
  // never run.
  static_assert(
      [] {
        // Runs at compile time, comparing each pair of rows once, so a repeated name stops the
        // build.
        for (size_t i = 0; i < std::size(kTags); ++i)
          for (size_t j = i + 1; j < std::size(kTags); ++j)
            if (kTags[i].name == kTags[j].name) return false;
        return true;
      }(),
      "one row for each tag name");
  return kTags;
}

const TagSpec* FindTag(const std::string_view name) {
  for (const TagSpec& tag : AllTags())
    if (tag.name == name) return &tag;
  return nullptr;
}
