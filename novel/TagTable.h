// The script language's tags: one table from tag name to the attributes it reads and the engine
// operation that runs it. The engine dispatches through it and the script checker reads it, so
// both always agree on what a tag accepts. The table names each operation, not the engine's code,
// so the store and the checkers read it without the engine.
#pragma once

#include <span>
#include <string_view>

#include <cstdint>

#include "novel/TagArgs.h"

// What the engine does for a tag; its handlers are a table in this order.
enum class TagOp : uint8_t {
  NewLine, Wait, Erase, Stop, End, Nothing, Image, Message, Current, Link, EndLink, Jump,
  MouseRight, Sound, Flag, If,
  Count
};

struct TagSpec {
  std::string_view name;
  std::span<const AttributeSpec> attributes;
  TagOp op = TagOp::Nothing;
};

// Every tag the engine knows, in table order.
std::span<const TagSpec> AllTags();
// The tag of that name (byte-exact), or nullptr: unknown tags do nothing.
const TagSpec* FindTag(std::string_view name);
