// The script language's tags: one table from tag name to the attributes it reads and the engine
// operation that runs it. The engine dispatches through it and the script checker reads it, so
// both always agree on what a tag accepts.
#pragma once

#include <span>
#include <string_view>

#include "novel/CommandResult.h"
#include "novel/TagArgs.h"

class NovelEngine;

// Runs one tag on an engine; what the runner does next.
using TagHandler = CommandResult (NovelEngine::*)(const TagArgs&);

struct TagSpec {
  std::string_view name;
  std::span<const AttributeSpec> attributes;
  TagHandler handler = nullptr;
};

// Every tag the engine knows, in table order.
std::span<const TagSpec> AllTags();
// The tag of that name (byte-exact), or nullptr: unknown tags do nothing.
const TagSpec* FindTag(std::string_view name);
